// A picture stored cropped to its visible part keeps its place in the whole
// picture in a PNG text chunk ("dome-crop": "X Y FULL_W FULL_H"), so that a
// decoder never inflates transparent margins. A file without the chunk is the
// whole picture.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dome {

struct PngCrop {
  int x = 0, y = 0;          // the stored part's top left in the whole picture
  int fullW = 0, fullH = 0;  // the whole picture's size
};

inline constexpr std::string_view kPngCropKey = "dome-crop";

// The PNG file's bytes with the chunk added after its header; empty if they
// are not a PNG.
std::string WithPngCrop(std::string_view png, const PngCrop& crop);
// The chunk of a PNG file's bytes, if it has one before its image data.
std::optional<PngCrop> ReadPngCrop(std::string_view png);

}  // namespace dome
