/*
 * Finds the bounding box of the visible pixels, encodes only that part into memory through Cairo,
 * adds its place and the whole size to the PNG bytes and writes them out; a picture whose visible
 * part covers more than nine tenths of its area goes to disk whole.
 */
#include "artgen/cropped_png.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

#include "util/png_crop.h"

namespace art {
namespace {

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

bool WriteCroppedPng(cairo_surface_t* surface, const std::string& path) {
  // Cairo may still hold back drawing, so it is flushed before the pixels are read directly.
  cairo_surface_flush(surface);
  int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  int stride = cairo_image_surface_get_stride(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  dome::VisibleBox box(w, h);
  for (int y = 0; y < h; ++y)
    box.Add(reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride), w, y);
  int x0 = box.x0, y0 = box.y0, x1 = box.x1, y1 = box.y1;
  if (x1 < 0) x0 = y0 = x1 = y1 = 0;  // nothing visible: one clear pixel
  // Both ends are inclusive: columns 10 to 19 make a width of 10.
  int cw = x1 - x0 + 1, ch = y1 - y0 + 1;
  // Nearly whole pictures stay as they are.
  if (static_cast<long>(cw) * ch * 10 > static_cast<long>(w) * h * 9)
    return cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  // This shares the picture's pixels without copying, so it keeps the full stride to step from row
  // to row.
  cairo_surface_t* part = cairo_image_surface_create_for_data(
      data + static_cast<std::ptrdiff_t>(y0) * stride + static_cast<std::ptrdiff_t>(x0) * 4, CAIRO_FORMAT_ARGB32, cw,
      ch, stride);
  std::string png;
  bool ok = cairo_surface_write_to_png_stream(part, Append, &png) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(part);
  std::string file = ok ? dome::WithPngCrop(png, {x0, y0, w, h}) : std::string();
  if (file.empty()) return false;
  std::ofstream out(path, std::ios::binary);
  out.write(file.data(), static_cast<std::streamsize>(file.size()));
  return static_cast<bool>(out);
}

}  // namespace art
