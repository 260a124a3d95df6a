#include "backends/sdl/png_read.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

namespace dome::sdl {

namespace {

struct Source {
  const unsigned char* at;
  std::size_t left;
};

void ReadBytes(png_structp png, png_bytep data, png_size_t n) {
  auto* s = static_cast<Source*>(png_get_io_ptr(png));
  if (n > s->left) png_error(png, "cut short");
  std::memcpy(data, s->at, n);
  s->at += n;
  s->left -= n;
}

// libpng reports a damaged file by jumping back here; nothing that needs a
// destructor lives between the jump and its target.
void Failed(png_structp png, png_const_charp) { std::longjmp(png_jmpbuf(png), 1); }
void Warned(png_structp, png_const_charp) {}

// What the decoder needs to know of a row, as it arrives. The checks that
// have failed are not made again: most pictures show at once that they are
// not one colour, and opaque ones need no place of their visible part.
void Gather(const std::uint32_t* row, int y, int w, bool alpha, PngPixels& out) {
  const std::uint32_t first = out.pixels[0];
  if (out.solid)
    for (int x = 0; x < w && out.solid; ++x) out.solid = row[x] == first;
  if (!alpha) {
    if (y == 0) out.x0 = out.y0 = 0, out.x1 = w - 1;
    out.y1 = y;
    return;
  }
  if (out.opaque)
    for (int x = 0; x < w && out.opaque; ++x) out.opaque = (row[x] >> 24) == 0xff;
  int x0 = 0;
  while (x0 < w && !(row[x0] >> 24)) ++x0;
  if (x0 == w) return;
  int x1 = w - 1;
  while (!(row[x1] >> 24)) --x1;
  if (out.x1 < 0) {
    out.x0 = x0;
    out.x1 = x1;
    out.y0 = y;
  }
  out.x0 = x0 < out.x0 ? x0 : out.x0;
  out.x1 = x1 > out.x1 ? x1 : out.x1;
  out.y1 = y;
}

// The reading itself, apart from any C++ object with a destructor.
PngRead ReadRows(png_structp png, png_infop info, Source* source, PngPixels* out) {
  if (setjmp(png_jmpbuf(png))) return PngRead::Damaged;
  png_set_read_fn(png, source, ReadBytes);
  png_read_info(png, info);
  png_uint_32 w = 0, h = 0;
  int depth = 0, colour = 0, interlace = 0;
  png_get_IHDR(png, info, &w, &h, &depth, &colour, &interlace, nullptr, nullptr);
  if (depth != 8 || interlace != PNG_INTERLACE_NONE ||
      (colour != PNG_COLOR_TYPE_RGB && colour != PNG_COLOR_TYPE_RGB_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS))
    return PngRead::OtherKind;
  // B, G, R, A in memory: ARGB8888 on a little-endian processor.
  png_set_bgr(png);
  if (colour == PNG_COLOR_TYPE_RGB) png_set_filler(png, 0xff, PNG_FILLER_AFTER);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != static_cast<png_size_t>(w) * 4) return PngRead::OtherKind;
  out->w = static_cast<int>(w);
  out->h = static_cast<int>(h);
  out->pixels.resize(static_cast<std::size_t>(w) * h + 2);
  out->pixels[out->pixels.size() - 2] = out->pixels.back() = 0;
  for (png_uint_32 y = 0; y < h; ++y) {
    std::uint32_t* row = out->pixels.data() + static_cast<std::size_t>(y) * w;
    png_read_row(png, reinterpret_cast<png_bytep>(row), nullptr);
    Gather(row, static_cast<int>(y), static_cast<int>(w), colour == PNG_COLOR_TYPE_RGB_ALPHA, *out);
  }
  return PngRead::Read;
}

}  // namespace

PngRead ReadPng(std::string_view bytes, PngPixels& out) {
  static_assert(sizeof(std::uint32_t) == 4);
  out = PngPixels{0, 0, std::move(out.pixels)};
  if (bytes.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) != 0)
    return PngRead::Damaged;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Failed, Warned);
  if (!png) return PngRead::Damaged;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return PngRead::Damaged;
  }
  Source source{reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()};
  PngRead result = ReadRows(png, info, &source, &out);
  png_destroy_read_struct(&png, &info, nullptr);
  return result;
}

}  // namespace dome::sdl
