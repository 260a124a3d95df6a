// A picture from --assets is outside input: only a PNG of a size the game can
// draw is decoded; anything else is named and not shown.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "backends/sdl/picture_cache.h"
#include "backends/sdl/picture_file.h"
#include "support/files.h"

namespace dome::sdl {
namespace {

// The start of a PNG file: its signature and an IHDR chunk of this size.
std::string PngHeader(std::uint32_t w, std::uint32_t h) {
  std::string s = "\x89PNG\r\n\x1a\n";
  s += std::string("\0\0\0\x0d", 4) + "IHDR";
  for (std::uint32_t v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xff);
  return s + std::string(17, '\0');
}

TEST(PictureFile, OnlyAPngOfADrawableSizeIsDecoded) {
  namespace fs = std::filesystem;
  fs::path dir = test::TempDir("pictures");
  struct Case {
    const char* name;
    std::string bytes;
    const char* problem;  // empty: may be decoded
  } cases[] = {
      {"ordinary.png", PngHeader(720, 1280), ""},
      {"largest.png", PngHeader(4096, 4096), ""},
      {"huge.png", PngHeader(100000, 100000), "is 100000 x 100000 pixels, more than a picture may be"},
      {"tall.png", PngHeader(16, 9000), "is 16 x 9000 pixels"},
      {"empty-size.png", PngHeader(0, 10), "is 0 x 10 pixels"},
      {"text.png", "not a picture at all, only some words in a file", "is not a PNG file"},
      {"short.png", "\x89PNG", "is not a PNG file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::WriteBytes(dir / c.name, c.bytes);
    const std::string problem = CheckPictureFile((dir / c.name).string());
    if (*c.problem == '\0') {
      EXPECT_EQ(problem, "");
    } else {
      EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
      // The decoder never reads past the header of such a file.
      Decoded d = DecodePicture((dir / c.name).string(), 1.0f);
      EXPECT_EQ(d.surface, nullptr);
      EXPECT_EQ(d.problem, problem);
    }
  }
  EXPECT_EQ(CheckPictureFile((dir / "absent.png").string()), "cannot be read");
  // Every generated picture is one the game can draw.
  EXPECT_EQ(CheckPictureFile(DOME_ASSET_DIR "/Room/1N.png"), "");
}

}  // namespace
}  // namespace dome::sdl
