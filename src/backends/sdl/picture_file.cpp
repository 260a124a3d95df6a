/*
 * Judges a picture by its length on disk and its first 24 bytes, decoding no pixels; the first
 * check that fails returns its reason.
 */
#include "backends/sdl/picture_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace dome::sdl {

std::string CheckPictureFile(const std::string& file, long maxSide) {
  // Opened at its end so that tellg gives the length; the header read must seek back first.
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return "cannot be read";
  const long long size = static_cast<long long>(in.tellg());
  if (size > kMaxPictureFileBytes) return "is larger than " + std::to_string(kMaxPictureFileBytes >> 20) + " MiB";
  // The signature, then the IHDR chunk: length, type, width, height.
  unsigned char head[24] = {};
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return "is not a PNG file";
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return "is not a PNG file";
  auto be32 = [&](int at) {
    return (std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) | (std::uint32_t{head[at + 2]} << 8) |
           std::uint32_t{head[at + 3]};
  };
  const long long w = be32(16), h = be32(20);
  // At the default side of 8192 the square is 67108864, so the cap of 16777216 wins: 8192 x 2048
  // passes, 8192 x 2049 does not.
  const long long pixels = std::min<long long>(kMaxPicturePixels, static_cast<long long>(maxSide) * maxSide);
  // The sides are tested before the product, which keeps w * h small enough for long long.
  if (w < 1 || h < 1 || w > maxSide || h > maxSide || w * h > pixels)
    return "is " + std::to_string(w) + " x " + std::to_string(h) + " pixels, more than a picture may be (" +
           std::to_string(maxSide) + " a side, " + std::to_string(pixels) + " in all)";
  return {};
}

}  // namespace dome::sdl
