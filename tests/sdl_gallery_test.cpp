// The gallery script, played headless with `shot` into a temporary folder:
// every picture it names must be written, at the script's window size, and
// show a real frame rather than an empty or one-colour screen.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Script {
  int width = 720, height = 1280;
  std::vector<std::string> shots;
};

Script ReadScript(const fs::path& path) {
  Script s;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string op;
    words >> op;
    if (op == "size") words >> s.width >> s.height;
    if (op == "shot") {
      std::string file;
      words >> file;
      s.shots.push_back(file);
    }
  }
  return s;
}

// Distinct colours (top bits only, so gradients do not count alone) and the
// share of the most common one.
struct Spread {
  size_t colours = 0;
  double commonest = 1;
};

Spread Measure(SDL_Surface* s) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  std::vector<size_t> count(1 << 12, 0);
  const auto* px = static_cast<const Uint8*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y)
    for (int x = 0; x < rgba->w; ++x) {
      const Uint8* p = px + y * rgba->pitch + x * 4;
      ++count[(p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4)];
    }
  Spread out;
  size_t most = 0;
  for (size_t c : count) {
    out.colours += c > 0;
    most = std::max(most, c);
  }
  out.commonest = double(most) / (double(rgba->w) * rgba->h);
  SDL_FreeSurface(rgba);
  return out;
}

// Each gallery script with the settings it is run with (docs/art.md).
struct GalleryRun {
  const char* script;
  const char* settings;  // empty: the defaults
  size_t fewestShots;
};

TEST(Gallery, EveryShotIsWrittenAtTheWindowSizeAndShowsAFrame) {
  const GalleryRun runs[] = {
      {"tests/scripts/gallery.txt", "tests/scripts/gallery.conf", 20},
      {"tests/scripts/gallery_features.txt", "", 3},
  };
  for (const GalleryRun& run : runs) {
    SCOPED_TRACE(run.script);
    fs::path script = fs::path(DOME_SOURCE_DIR) / run.script;
    Script s = ReadScript(script);
    ASSERT_GE(s.shots.size(), run.fewestShots) << "the gallery names too few pictures";
    EXPECT_EQ(s.width, 450);
    EXPECT_EQ(s.height, 800);

    fs::path dir = fs::temp_directory_path() / ("dome_gallery_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    std::set<fs::path> folders;
    for (const std::string& shot : s.shots) folders.insert((dir / shot).parent_path());
    for (const fs::path& f : folders) fs::create_directories(f);

    std::string settings = *run.settings ? " --settings '" + (fs::path(DOME_SOURCE_DIR) / run.settings).string() + "'" : "";
    std::string cmd = "cd '" + dir.string() + "' && " + DOME_BINARY + " --headless '" + script.string() + "'" +
                      settings + " > output.txt 2> errors.txt";
    int rc = std::system(cmd.c_str());
    std::ifstream errors(dir / "errors.txt");
    std::string errorText((std::istreambuf_iterator<char>(errors)), std::istreambuf_iterator<char>());
    ASSERT_EQ(rc, 0) << errorText;
    // A picture the asset set lacks is reported by the shot; none may be.
    EXPECT_EQ(errorText.find("picture"), std::string::npos) << errorText;

    std::set<std::string> names;
    for (const std::string& shot : s.shots) {
      SCOPED_TRACE(shot);
      EXPECT_TRUE(names.insert(shot).second) << "written twice";
      SDL_Surface* image = IMG_Load((dir / shot).c_str());
      ASSERT_NE(image, nullptr) << IMG_GetError();
      EXPECT_EQ(image->w, s.width);
      EXPECT_EQ(image->h, s.height);
      Spread spread = Measure(image);
      EXPECT_GE(spread.colours, 12u);
      EXPECT_LT(spread.commonest, 0.9);
      SDL_FreeSurface(image);
    }
    fs::remove_all(dir);
  }
}

}  // namespace
