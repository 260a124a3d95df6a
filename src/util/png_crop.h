// A picture stored cropped to its visible part keeps its place in the whole
// picture in a PNG text chunk ("dome-crop": "X Y FULL_W FULL_H"), so that a
// decoder never inflates transparent margins. A file without the chunk is the
// whole picture.
#pragma once

#include <algorithm>
#include <cstdint>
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

// The box of the visible (not fully transparent) pixels of ARGB rows, row by
// row: the part a cropped picture keeps.
struct VisibleBox {
  int x0, y0, x1 = -1, y1 = -1;  // x1 < 0: none yet
  VisibleBox(int w, int h) : x0(w), y0(h) {}
  void Add(const std::uint32_t* row, int w, int y) {
    for (int x = 0; x < w; ++x)
      if (row[x] >> 24) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = y;
      }
  }
};

}  // namespace dome
