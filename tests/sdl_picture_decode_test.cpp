// The art tool's PNG files are read straight into their pixels and scaled by
// the decoder's own copy of SDL's linear stretch, only where a picture shows:
// the result must be, byte for byte, what SDL_image and SDL's stretch of the
// whole picture give.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "backends/sdl/linear_stretch.h"
#include "backends/sdl/picture_decode.h"
#include "support/files.h"
#include "util/png_crop.h"

namespace dome::sdl {
namespace {

namespace fs = std::filesystem;

// For each size pair SDL stretches a whole noise picture into `want`, and the decoder's own code
// rebuilds it one output row at a time. `StretchAxis` tells, for each output position, the first
// source pixel and the weight of the next one, and `StretchRow` mixes two source rows with them.
// The sizes cover growing, shrinking, one-pixel sources and results, and an unchanged size.
TEST(LinearStretch, RowsAndSpansGiveSdlsBytes) {
  std::mt19937 random(7);
  const int sizes[][4] = {{72, 88, 108, 132}, {72, 88, 45, 55}, {1, 1, 5, 7}, {2, 3, 1, 1}, {1, 5, 9, 2},
                          {55, 53, 34, 33},   {3, 3, 300, 2},   {72, 88, 107, 131}, {7, 9, 7, 9}};
  std::vector<std::uint16_t> mixed;
  for (const auto& s : sizes) {
    const int w = s[0], h = s[1], outW = s[2], outH = s[3];
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " to " + std::to_string(outW) + "x" + std::to_string(outH));
    SDL_Surface* in = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // Two spare words after the last pixel stay zero and are not copied to SDL's surface, so a
    // look at the right-hand neighbour of the last pixel still lands inside the vector.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h + 2, 0);
    for (std::size_t i = 0; i + 2 < pixels.size(); ++i) pixels[i] = static_cast<std::uint32_t>(random());
    // One copy serves for all rows because a surface of 32-bit pixels has rows of exactly w * 4
    // bytes, with no padding between them.
    std::memcpy(in->pixels, pixels.data(), static_cast<std::size_t>(w) * h * 4);
    SDL_Surface* want = SDL_CreateRGBSurfaceWithFormat(0, outW, outH, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_EQ(SDL_SoftStretchLinear(in, nullptr, want, nullptr), 0);
    // The taps cover the full output size, so a span is picked by its output columns and needs no
    // taps of its own.
    const StretchTaps columns = StretchAxis(w, outW), rows = StretchAxis(h, outH);
    // The whole width, and a span in the middle.
    for (auto [x0, x1] : {std::pair{0, outW}, std::pair{outW / 3, outW - outW / 4}}) {
      if (x1 <= x0) continue;
      // Holds only the span: `got[0]` is output column x0, which is why the comparison below
      // starts at `line + x0`. A width of 108 gives the middle span 36 to 81, 45 pixels.
      std::vector<std::uint32_t> got(static_cast<std::size_t>(x1 - x0));
      for (int y = 0; y < outH; ++y) {
        const int r = rows.first[static_cast<std::size_t>(y)], f = rows.weight[static_cast<std::size_t>(y)];
        const std::uint32_t* r0 = pixels.data() + static_cast<std::size_t>(r) * w;
        // With weight 0 the row below adds nothing, so r0 stands in for it. On the last source row
        // `r0 + w` would point past the picture.
        StretchRow(r0, f ? r0 + w : r0, f, columns, x0, x1, got.data(), mixed);
        const auto* line = reinterpret_cast<const std::uint32_t*>(static_cast<Uint8*>(want->pixels) + y * want->pitch);
        ASSERT_EQ(std::memcmp(got.data(), line + x0, got.size() * 4), 0) << "row " << y << " from " << x0;
      }
    }
    SDL_FreeSurface(in);
    SDL_FreeSurface(want);
  }
}

// A picture for the cases below: noise where `shown` says, with or without
// alpha, saved as the art tool saves it (RGB when it has no alpha).
std::string Save(const fs::path& file, int w, int h, bool alpha, const std::function<Uint32(int, int)>& pixel) {
  // Pixel values are 0xAARRGGBB. `pixel` is called row by row from the left, so a seeded generator
  // gives the same picture on every run.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] = pixel(x, y);
  // With alpha, `out` is `s` itself; without, it is a second surface whose three bytes a pixel
  // leave no alpha channel to save. Hence the check before freeing, which keeps `s` from being
  // freed twice.
  SDL_Surface* out = alpha ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
  EXPECT_EQ(IMG_SavePNG(out, file.c_str()), 0);
  if (out != s) SDL_FreeSurface(out);
  SDL_FreeSurface(s);
  return file.string();
}

// The file must have been saved already: its bytes are read in full, given the crop, and written
// back over it.
void Mark(const std::string& file, const PngCrop& crop) {
  test::WriteBytes(file, WithPngCrop(test::Bytes(file), crop));
}

::testing::AssertionResult Same(const Decoded& a, const Decoded& b) {
  // The surfaces are dereferenced from here on, so a failed decode on either side has to end the
  // comparison first.
  if (!a.surface || !b.surface) return ::testing::AssertionFailure() << "no surface";
  if (a.surface->w != b.surface->w || a.surface->h != b.surface->h || a.surface->format->format != b.surface->format->format)
    return ::testing::AssertionFailure() << a.surface->w << "x" << a.surface->h << " vs " << b.surface->w << "x" << b.surface->h;
  // Equal pixels are not enough: a cropped picture drawn at another offset, or with another whole
  // size, would show in the wrong place.
  if (a.x != b.x || a.y != b.y || a.fullW != b.fullW || a.fullH != b.fullH)
    return ::testing::AssertionFailure() << "place " << a.x << "," << a.y << " vs " << b.x << "," << b.y;
  if (a.opaque != b.opaque || a.solid != b.solid || a.colour != b.colour)
    return ::testing::AssertionFailure() << "flags " << a.opaque << a.solid << std::hex << a.colour << " vs " << b.opaque
                                         << b.solid << b.colour;
  // Each surface steps by its own pitch and only w * 4 bytes of a row are compared, so padding at
  // the row ends cannot make equal pictures differ.
  for (int y = 0; y < a.surface->h; ++y)
    if (std::memcmp(static_cast<Uint8*>(a.surface->pixels) + y * a.surface->pitch,
                    static_cast<Uint8*>(b.surface->pixels) + y * b.surface->pitch, static_cast<std::size_t>(a.surface->w) * 4))
      return ::testing::AssertionFailure() << "row " << y;
  return ::testing::AssertionSuccess();
}

TEST(PictureDecode, TheDirectPathGivesWhatSdlImageGives) {
  const fs::path dir = test::TempDir("decode");
  std::mt19937 random(11);
  // Keeps 24 random bits as colour and puts the given alpha on top; `noise(0)` is a fully clear
  // pixel that still carries a colour.
  auto noise = [&](Uint32 alpha) { return (static_cast<Uint32>(random()) & 0xffffff) | alpha << 24; };
  auto blob = [&](int x, int y) {  // a shape in the middle, clear (with colour) around it
    bool in = (x - 40) * (x - 40) + (y - 30) * (y - 30) < 200;
    // The circle spans columns 26 to 54 and rows 16 to 44, since 14 * 14 is below 200 and 15 * 15
    // is not. Around it each third diagonal has colour under zero alpha; a linear stretch mixes
    // that colour into neighbouring pixels, so it counts in a byte-for-byte comparison.
    return in ? noise(0xff) : (x + y) % 3 ? 0u : noise(0);
  };
  std::vector<std::string> files = {
      Save(dir / "rgb.png", 80, 60, false, [&](int, int) { return noise(0xff); }),
      Save(dir / "opaque_rgba.png", 80, 60, true, [&](int, int) { return noise(0xff); }),
      Save(dir / "blob.png", 80, 60, true, blob),
      Save(dir / "blob_edge.png", 80, 60, true, [&](int x, int y) { return x < 3 && y < 3 ? noise(0x80) : 0u; }),
      Save(dir / "solid.png", 80, 60, false, [](int, int) { return 0xff336699u; }),
      Save(dir / "clear.png", 80, 60, true, [](int, int) { return 0u; }),
      Save(dir / "clear_colours.png", 80, 60, true, [&](int, int) { return noise(0); }),
      Save(dir / "dot.png", 80, 60, true, [](int x, int y) { return x == 7 && y == 3 ? 0x40ffffffu : 0u; }),
      Save(dir / "one.png", 1, 1, true, [](int, int) { return 0x80ff0000u; }),
  };
  // Parts stored cropped, placed in a larger whole picture, and one that is the whole.
  files.push_back(Save(dir / "part.png", 20, 10, true, [&](int x, int) { return x % 4 ? noise(0xff) : noise(0x30); }));
  // The stored 20 x 10 pixels cover columns 30 to 49 and rows 40 to 49 of a 90 x 70 whole.
  Mark(files.back(), {30, 40, 90, 70});
  files.push_back(Save(dir / "opaque_part.png", 20, 10, false, [&](int, int) { return noise(0xff); }));
  // Here the part touches the left edge of the whole, and its file has no alpha channel.
  Mark(files.back(), {0, 5, 90, 70});
  files.push_back(Save(dir / "whole_part.png", 80, 60, true, blob));
  // The crop names the picture's own size at 0,0, so nothing lies outside the stored part.
  Mark(files.back(), {0, 0, 80, 60});
  for (const std::string& file : files)
    for (float scale : {1.0f, 1.5f, 0.625f, 0.5f, 2.25f, 0.3f}) {
      SCOPED_TRACE(file + " at " + std::to_string(scale));
      Decoded a = DecodePicture(file, scale), b = DecodePictureBySdl(file, scale);
      EXPECT_TRUE(Same(a, b));
      // `EXPECT_TRUE` lets the test go on after a mismatch, so both surfaces are freed here, and
      // either may be null.
      for (Decoded* d : {&a, &b})
        if (d->surface) SDL_FreeSurface(d->surface);
    }
}

// A picture file is outside input: cut short (SDL_image reads such a file
// on past its end for ever) or with bytes changed anywhere, the direct path
// refuses it and says why, or reads what SDL_image reads.
TEST(PictureDecode, ADamagedFileIsRefusedOrReadAsSdlImageReadsIt) {
  const fs::path dir = test::TempDir("decode-damaged");
  std::mt19937 random(5);
  const std::string file = Save(dir / "whole.png", 30, 20, true, [&](int x, int y) {
    return (x + y) % 5 ? (static_cast<Uint32>(random()) | 0xff000000u) : 0u;
  });
  // The crop is added before the damage, so its bytes too can be cut off or changed.
  Mark(file, {2, 3, 40, 30});
  const std::string good = test::Bytes(file);
  struct Damage {
    std::string bytes;
    bool cut;
  };
  std::vector<Damage> damaged;
  // Takes lengths 0, 7, 14 and so on, all below the full size, so each of these files lacks at
  // least its last byte.
  for (std::size_t n = 0; n < good.size(); n += 7) damaged.push_back({good.substr(0, n), true});
  for (int i = 0; i < 300; ++i) {
    std::string bad = good;
    // The new byte may happen to equal the old one, which leaves the file whole; a changed file
    // may therefore be read, while a cut one may not.
    bad[random() % bad.size()] = static_cast<char>(random());
    damaged.push_back({bad, false});
  }
  const std::string path = (dir / "damaged.png").string();
  int refused = 0;
  for (const Damage& damage : damaged) {
    test::WriteBytes(path, damage.bytes);
    for (float scale : {1.0f, 1.5f}) {
      SCOPED_TRACE(std::to_string(damage.bytes.size()) + " bytes at " + std::to_string(scale));
      Decoded a = DecodePicture(path, scale);
      // A refusal has no surface to free, and going on here keeps SDL_image away from the refused
      // file.
      if (!a.surface) {
        EXPECT_FALSE(a.problem.empty()) << "refused without a word";
        ++refused;
        continue;
      }
      EXPECT_FALSE(damage.cut) << "a file cut short was read";
      Decoded b = DecodePictureBySdl(path, scale);  // whole: SDL_image reads it too
      EXPECT_TRUE(Same(a, b));
      for (Decoded* d : {&a, &b})
        if (d->surface) SDL_FreeSurface(d->surface);
    }
  }
  // Counts each scale apart, so one file can add two. The floor keeps the test from passing when
  // hardly any damage is noticed.
  EXPECT_GT(refused, 100);
}

}  // namespace
}  // namespace dome::sdl
