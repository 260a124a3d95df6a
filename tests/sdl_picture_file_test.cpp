// A picture from --assets is outside input: only a PNG of a size the game can
// draw is decoded; anything else is named and not shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "backends/sdl/picture_cache.h"
#include "backends/sdl/picture_file.h"
#include "backends/sdl/window_icon.h"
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

// The window's icon goes through the same checks, at most 512 pixels a side:
// a tiny file claiming 65535 x 65535 once took 16.8 GB to decode, and an icon
// of 4096 x 4096 made the X server drop the window.
TEST(PictureFile, TheWindowIconIsCheckedAndSmall) {
  namespace fs = std::filesystem;
  const struct {
    const char* name;
    std::string bytes;
    const char* says;
  } cases[] = {
      {"a header claiming 65535 x 65535", PngHeader(65535, 65535), "is 65535 x 65535 pixels"},
      {"4096 x 4096", PngHeader(4096, 4096), "more than a picture may be (512 a side"},
      {"8192 x 2048", PngHeader(8192, 2048), "is 8192 x 2048 pixels"},
      {"no picture", "words", "is not a PNG file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path dir = test::TempDir("icon");
    fs::create_directories(dir / "Icon");
    test::WriteBytes(dir / "Icon/ICON_128.png", c.bytes);
    std::vector<std::string> told;
    auto note = [&](const std::string& file, const std::string& why, bool replaced) {
      told.push_back(file + ": " + why + (replaced ? " (replaced)" : ""));
    };
    // With the built-in pictures behind it, the built-in icon.
    AssetRoots roots{{dir.string(), DOME_ASSET_DIR}};
    SDL_Surface* icon = LoadWindowIcon(roots, note);
    ASSERT_NE(icon, nullptr);
    EXPECT_LE(std::max(icon->w, icon->h), kMaxIconSide);
    SDL_FreeSurface(icon);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find(c.says), std::string::npos) << told[0];
    EXPECT_NE(told[0].find("(replaced)"), std::string::npos) << told[0];
    // Alone, none.
    told.clear();
    EXPECT_EQ(LoadWindowIcon(AssetRoots{{dir.string()}}, note), nullptr);
    EXPECT_EQ(told.size(), 1u);
  }
}

}  // namespace
}  // namespace dome::sdl
