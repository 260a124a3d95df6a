// The installed program: `cmake --install` into a temporary prefix, then the
// installed binary draws the title from the installed pictures (the same
// frame as the build's), finds them there and not in the build folder, and
// its window starts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/child_process.h"

namespace dome {
namespace {

namespace fs = std::filesystem;

TEST(InstalledTree, StartsAndDrawsTheTitleWithItsPictures) {
  test::TempDir dir("dome-install");
  fs::path prefix = dir.path / "prefix";
  test::ChildLaunch install;
  install.args = {DOME_CMAKE, "--install", DOME_BUILD_DIR, "--prefix", prefix.string()};
  test::ChildResult installed = test::RunChild(install, dir.path, "install");
  ASSERT_EQ(installed.code, 0) << installed.err;

  fs::path bin = prefix / "bin" / "dome-escape";
  fs::path share = prefix / "share" / "dome-escape";
  ASSERT_TRUE(fs::is_regular_file(bin));
  for (const char* file : {"ETC/TITLE.png", "Sound/theme_title.wav", "Icon/ICON_128.png"})
    EXPECT_TRUE(fs::is_regular_file(share / file)) << file;
  for (const char* file : {"share/applications/dome-escape.desktop", "share/metainfo/dome-escape.metainfo.xml",
                           "share/man/man6/dome-escape.6"})
    EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
  for (const char* size : {"16x16", "32x32", "48x48", "64x64", "128x128", "256x256"})
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/icons/hicolor" / size / "apps/dome-escape.png")) << size;
  std::string launcher = test::Slurp(prefix / "share/applications/dome-escape.desktop");
  EXPECT_NE(launcher.find("\nExec=dome-escape\n"), std::string::npos) << launcher;
  EXPECT_NE(launcher.find("\nIcon=dome-escape\n"), std::string::npos) << launcher;

  // The title after the language choice, shot by the build's binary and by the installed one.
  auto shoot = [&](const fs::path& binary, const std::string& tag) {
    fs::path script = dir.path / (tag + ".txt"), png = dir.path / (tag + ".png");
    std::ofstream(script) << "size 360 640\ntap 360 510\nwait 4.5\nshot " << png.string() << "\n";
    test::ChildLaunch s;
    s.args = {binary.string(), "--headless", script.string()};
    test::ChildResult r = test::RunChild(s, dir.path, tag);
    EXPECT_EQ(r.code, 0) << r.err;
    return std::make_pair(r, test::Slurp(png));
  };
  auto [buildRun, buildShot] = shoot(DOME_BINARY, "build");
  auto [installedRun, installedShot] = shoot(bin, "installed");
  ASSERT_FALSE(buildShot.empty());
  EXPECT_TRUE(installedShot == buildShot) << "the installed program draws the title differently";
  EXPECT_EQ(installedRun.err.find("not found"), std::string::npos) << installedRun.err;

  // Its pictures are the installed ones: one taken away is missed, although
  // the build folder still has it.
  fs::remove(share / "ETC/TITLE.png");
  auto [missingRun, missingShot] = shoot(bin, "missing");
  EXPECT_NE(missingRun.err.find("picture \"ETC/TITLE\" not found"), std::string::npos) << missingRun.err;

  // The window build starts from the installed tree too.
  test::ChildLaunch window;
  window.args = {bin.string(), "--store", (dir.path / "save.db").string(), "--exit-after-frames", "5"};
  window.env = {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"},
                {"XDG_CONFIG_HOME", (dir.path / "config").string()}};
  test::ChildResult w = test::RunChild(window, dir.path, "window");
  EXPECT_EQ(w.code, 0) << w.err;
}

}  // namespace
}  // namespace dome
