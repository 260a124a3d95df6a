// Decoding a picture file into a surface at its drawing scale.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "backends/sdl/png_read.h"

namespace dome::sdl {

// A decoded picture, ready to become a texture: 32-bit ARGB, already at its
// drawing scale. The owner frees the surface.
struct Decoded {
  SDL_Surface* surface = nullptr;  // null: missing or unreadable
  bool opaque = false;             // every pixel fully opaque
  bool solid = false;              // every pixel this one colour
  Uint32 colour = 0;               // ARGB
  // A picture with transparent margins keeps only the part inside them: the
  // surface sits at (x, y) of the whole picture, which is fullW x fullH.
  int x = 0, y = 0, fullW = 0, fullH = 0;
  std::string problem;  // why a file that is there was not decoded, if it says
};

// What one decode after another reuses instead of asking the system for
// fresh memory (and faulting it in) each time.
struct DecodeBuffers {
  std::string head;  // the file's chunks before its image data
  PngPixels source;  // the picture as read
  std::vector<std::uint32_t> rows[2];
  std::vector<std::uint16_t> mixed;
  // The surface a whole picture is decoded into (every pixel is written):
  // a spare one of that size if the owner keeps some. Empty: a new one.
  std::function<SDL_Surface*(int w, int h, Uint32 format)> newSurface;
};

// Gives back what one large decode (a whole-screen picture, a noise
// picture's image data) grew the buffers to beyond a view picture's: kept,
// every set of them would hold that for the rest of the run.
void TrimBuffers(DecodeBuffers& buffers);

// Decodes a PNG file, converts it to ARGB and scales it by `scale` (pictures
// are drawn at the reference size times the game area's scale). The PNG
// files the art tool writes are read into their pixels directly; any other
// kind goes through SDL_image, with the same result.
Decoded DecodePicture(const std::string& file, float scale, DecodeBuffers* reuse = nullptr);
// Always through SDL_image (what the direct path must match).
Decoded DecodePictureBySdl(const std::string& file, float scale);

}  // namespace dome::sdl
