// `--assets DIR` as a player or artist uses it: a folder that is not there is
// said once and play goes on; a damaged picture in it gives way to the
// built-in picture, with a message naming the file and why. The title is shot
// headless (the window's own decoder and drawing) and compared with a shot
// made without --assets.
#include <SDL.h>
#include <SDL_image.h>
#include <sys/stat.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "util/png_crop.h"
#include "support/child_process.h"

namespace dome {
namespace {

namespace fs = std::filesystem;

struct Shot {
  test::ChildResult run;
  std::string png;
};

Shot ShootTitle(const fs::path& dir, const std::string& tag, const std::vector<std::string>& extra) {
  fs::path script = dir / (tag + ".txt"), png = dir / (tag + ".png");
  std::ofstream(script) << "size 360 640\nwait 0.5\nshot " << png.string() << "\n";
  test::ChildLaunch launch;
  launch.args = {DOME_BINARY, "--headless", script.string()};
  launch.args.insert(launch.args.end(), extra.begin(), extra.end());
  Shot s;
  s.run = test::RunChild(launch, dir, tag);
  s.png = test::Slurp(png);
  return s;
}

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(AssetsFolder, MissingFolderIsSaidOnceAndTheBuiltInPicturesDraw) {
  test::TempDir dir("dome-assets-missing");
  Shot plain = ShootTitle(dir.path, "plain", {});
  ASSERT_EQ(plain.run.code, 0) << plain.run.err;
  ASSERT_FALSE(plain.png.empty());

  std::string nowhere = (dir.path / "no-such-folder").string();
  Shot s = ShootTitle(dir.path, "missing", {"--assets", nowhere});
  EXPECT_EQ(s.run.code, 0) << s.run.err;
  EXPECT_EQ(Count(s.run.err, "the assets folder '" + nowhere + "' does not exist"), 1u) << s.run.err;
  EXPECT_TRUE(s.png == plain.png) << "the title is not drawn with the built-in pictures";
}

TEST(AssetsFolder, DamagedPictureFallsBackToTheBuiltInOneAndIsNamed) {
  test::TempDir dir("dome-assets-damaged");
  Shot plain = ShootTitle(dir.path, "plain", {});
  ASSERT_EQ(plain.run.code, 0) << plain.run.err;

  // The language panel of a first start, replaced by a cut-off PNG and by
  // something that is no picture at all; the copyright line (stored cropped,
  // with its place) cut off, or placed outside its whole picture.
  // Or what stands in its place but is no file: named too, and never waited
  // on (a FIFO) or read without end (a device).
  struct Case {
    const char* name;
    const char* picture;
    std::string bytes;
    void (*make)(const fs::path&) = nullptr;
    const char* says = "";
  };
  std::string real = test::Slurp(fs::path(DOME_ASSET_DIR) / "ETC/SELECTLANGUAGE.png");
  ASSERT_GT(real.size(), 200u);
  std::string cropped = test::Slurp(fs::path(DOME_ASSET_DIR) / "ETC/COPYRIGHT.png");
  std::optional<PngCrop> place = ReadPngCrop(cropped);
  ASSERT_TRUE(place.has_value()) << "the copyright line is stored cropped";
  // The same part, its place moved past the whole picture's right edge.
  SDL_Surface* part = IMG_Load((fs::path(DOME_ASSET_DIR) / "ETC/COPYRIGHT.png").c_str());
  ASSERT_NE(part, nullptr);
  fs::path plainPart = dir.path / "part.png";
  ASSERT_EQ(IMG_SavePNG(part, plainPart.c_str()), 0);
  SDL_FreeSurface(part);
  std::string outside = WithPngCrop(test::Slurp(plainPart), {place->fullW - 1, place->y, place->fullW, place->fullH});
  ASSERT_FALSE(outside.empty());
  const Case cases[] = {
      {"truncated", "ETC/SELECTLANGUAGE", real.substr(0, real.size() / 3)},
      {"text", "ETC/SELECTLANGUAGE", "not a picture\n"},
      {"empty", "ETC/SELECTLANGUAGE", ""},
      {"cropped-truncated", "ETC/COPYRIGHT", cropped.substr(0, cropped.size() / 2)},
      {"cropped-outside", "ETC/COPYRIGHT", outside},
      {"fifo", "ETC/SELECTLANGUAGE", "", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }, "is a FIFO"},
      {"folder", "ETC/SELECTLANGUAGE", "", [](const fs::path& p) { fs::create_directory(p); }, "is a folder"},
      {"device", "ETC/SELECTLANGUAGE", "", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
       "is a device"},
      {"loop", "ETC/SELECTLANGUAGE", "", [](const fs::path& p) { fs::create_symlink(p, p); },
       "is a symbolic link in a loop"},
      {"dangling", "ETC/SELECTLANGUAGE", "",
       [](const fs::path& p) { fs::create_symlink(p.string() + ".gone", p); }, "is a symbolic link to nothing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path assets = dir.path / c.name;
    fs::create_directories(assets / "ETC");
    fs::path bad = assets / (std::string(c.picture) + ".png");
    if (c.make)
      c.make(bad);
    else
      std::ofstream(bad, std::ios::binary) << c.bytes;

    Shot s = ShootTitle(dir.path, c.name, {"--assets", assets.string()});
    EXPECT_EQ(s.run.code, 0) << s.run.err;
    EXPECT_TRUE(s.png == plain.png) << "the damaged picture was not replaced by the built-in one";
    EXPECT_EQ(Count(s.run.err, "picture file '" + bad.string() + "' cannot be drawn (" + c.says), 1u) << s.run.err;
    EXPECT_NE(s.run.err.find("drawing the built-in picture instead"), std::string::npos) << s.run.err;
    EXPECT_EQ(s.run.err.find("not found"), std::string::npos) << s.run.err;
  }
}

// An artist's whole picture (margins and all) for one the build stores
// cropped draws exactly as the cropped one does.
TEST(AssetsFolder, AWholePictureDrawsAsTheStoredCroppedOne) {
  test::TempDir dir("dome-assets-whole");
  Shot plain = ShootTitle(dir.path, "plain", {});
  ASSERT_EQ(plain.run.code, 0) << plain.run.err;
  std::string cropped = test::Slurp(fs::path(DOME_ASSET_DIR) / "ETC/COPYRIGHT.png");
  std::optional<PngCrop> place = ReadPngCrop(cropped);
  ASSERT_TRUE(place.has_value());
  SDL_Surface* part = IMG_Load((fs::path(DOME_ASSET_DIR) / "ETC/COPYRIGHT.png").c_str());
  ASSERT_NE(part, nullptr);
  SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, place->fullW, place->fullH, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_SetSurfaceBlendMode(part, SDL_BLENDMODE_NONE);
  SDL_Rect at{place->x, place->y, part->w, part->h};
  ASSERT_EQ(SDL_BlitSurface(part, nullptr, whole, &at), 0);
  fs::path assets = dir.path / "whole";
  fs::create_directories(assets / "ETC");
  ASSERT_EQ(IMG_SavePNG(whole, (assets / "ETC/COPYRIGHT.png").c_str()), 0);
  SDL_FreeSurface(whole);
  SDL_FreeSurface(part);
  for (const char* size : {"360 640", "1080 1920"}) {
    SCOPED_TRACE(size);
    auto shoot = [&](const std::string& tag, const std::vector<std::string>& extra) {
      fs::path script = dir.path / (tag + ".txt"), png = dir.path / (tag + ".png");
      std::ofstream(script) << "size " << size << "\nwait 0.5\nshot " << png.string() << "\n";
      test::ChildLaunch launch;
      launch.args = {DOME_BINARY, "--headless", script.string()};
      launch.args.insert(launch.args.end(), extra.begin(), extra.end());
      test::ChildResult r = test::RunChild(launch, dir.path, tag);
      EXPECT_EQ(r.code, 0) << r.err;
      EXPECT_EQ(r.err, "");
      return test::Slurp(png);
    };
    std::string built = shoot("built-in", {}), given = shoot("given", {"--assets", assets.string()});
    ASSERT_FALSE(built.empty());
    EXPECT_TRUE(given == built) << "the whole picture draws differently";
  }
}

}  // namespace
}  // namespace dome
