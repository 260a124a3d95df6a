// Reading the PNG files the art tool writes (8-bit RGB or RGBA, not
// interlaced, no colour key) straight into 32-bit pixels, with what the
// decoder needs to know of them gathered as the rows arrive: every chunk
// checked as libpng checks it, the image data inflated by libdeflate in one
// go (a fraction of zlib's time) and its rows unfiltered here. Any other kind
// of PNG, whole to its end, is left to SDL_image.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dome::sdl {

struct PngPixels {
  int w = 0, h = 0;
  // Row after row, ARGB8888 as the processor reads it (alpha 255 without an
  // alpha channel), and two spare pixels after the last: a stretch reads
  // pairs, and may read past the end with no weight.
  std::vector<std::uint32_t> pixels;
  // The file's image data as stored, and the last row as read (reused from
  // read to read).
  std::vector<unsigned char> data, image;
  bool opaque = true;  // every alpha 255
  bool solid = true;   // every pixel the first one
  // The smallest rectangle holding every pixel that is not fully transparent;
  // empty (x1 < x0) when there is none.
  int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
};

enum class PngRead { Read, OtherKind, Damaged };

// Reads the file into `out` (its buffers are reused: no fresh memory once
// they are large enough); `head` gets the file's bytes before its image data,
// `why` what is wrong with a damaged one.
PngRead ReadPng(const std::string& file, PngPixels& out, std::string& head, std::string& why);

}  // namespace dome::sdl
