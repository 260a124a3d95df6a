// A picture file is outside input (`--assets DIR` can hold anything): before
// it is decoded, its header must name a PNG of a size the game can draw.
#pragma once

#include <string>

namespace dome::sdl {

// Pictures are drawn at most this large; anything bigger is not one of ours.
inline constexpr long kMaxPictureSide = 8192;
inline constexpr long kMaxPicturePixels = 4096L * 4096L;
inline constexpr long long kMaxPictureFileBytes = 64LL << 20;
// The window's icon: window managers take a few hundred pixels a side, and
// the X server drops a window whose icon is much larger.
inline constexpr long kMaxIconSide = 512;

// Why the file cannot be a picture of the game (at most `maxSide` pixels a
// side), in a few words; empty when it may be decoded.
std::string CheckPictureFile(const std::string& file, long maxSide = kMaxPictureSide);

}  // namespace dome::sdl
