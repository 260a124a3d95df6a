// `--assets DIR` as a player or artist uses it: a folder that is not there is
// said once and play goes on; a damaged picture in it gives way to the
// built-in picture, with a message naming the file and why. The title is shot
// headless (the window's own decoder and drawing) and compared with a shot
// made without --assets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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
  test::ChildSpec spec;
  spec.args = {DOME_BINARY, "--headless", script.string()};
  spec.args.insert(spec.args.end(), extra.begin(), extra.end());
  Shot s;
  s.run = test::RunChild(spec, dir, tag);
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
  // something that is no picture at all.
  struct Case {
    const char* name;
    std::string bytes;
  };
  std::string real = test::Slurp(fs::path(DOME_ASSET_DIR) / "ETC/SELECTLANGUAGE.png");
  ASSERT_GT(real.size(), 200u);
  const Case cases[] = {
      {"truncated", real.substr(0, real.size() / 3)},
      {"text", "not a picture\n"},
      {"empty", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path assets = dir.path / c.name;
    fs::create_directories(assets / "ETC");
    fs::path bad = assets / "ETC/SELECTLANGUAGE.png";
    std::ofstream(bad, std::ios::binary) << c.bytes;

    Shot s = ShootTitle(dir.path, c.name, {"--assets", assets.string()});
    EXPECT_EQ(s.run.code, 0) << s.run.err;
    EXPECT_TRUE(s.png == plain.png) << "the damaged picture was not replaced by the built-in one";
    EXPECT_EQ(Count(s.run.err, "picture file '" + bad.string() + "' is damaged ("), 1u) << s.run.err;
    EXPECT_NE(s.run.err.find("drawing the built-in picture instead"), std::string::npos) << s.run.err;
    EXPECT_EQ(s.run.err.find("not found"), std::string::npos) << s.run.err;
  }
}

}  // namespace
}  // namespace dome
