// The desktop drawing, rendered to PNG files the way `shot` does and read back
// pixel by pixel.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "backends/sdl/desktop_ads.h"
#include "backends/sdl/game_area.h"
#include "backends/sdl/painter.h"
#include "backends/sdl/shot.h"

namespace dome::sdl {
namespace {

namespace fs = std::filesystem;

// Channels are ints rather than bytes, so sums such as r + g + b in the placeholder test cannot
// wrap at 255.
struct Rgba {
  int r, g, b, a;
};

// Answers yes to every name, even one with no file behind it; the placeholder test needs this to
// put Room/NOT_THERE on the stage.
class AllPictures : public Pictures {
 public:
  bool Has(std::string_view) const override { return true; }
};

// A temporary asset folder with solid-colour pictures.
class Assets {
 public:
  Assets() {
    // The process id keeps parallel test runs apart, and the counter keeps apart the fixtures
    // within one process.
    dir_ = fs::temp_directory_path() / ("dome_sdl_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
    fs::create_directories(dir_);
  }
  ~Assets() {
    // The error_code overload reports a failed removal instead of throwing, which must not happen
    // in a destructor.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // The path is the picture's name as the stage uses it, with its subfolder but without the
  // extension, which is added here. One flat colour survives any scaling, so a few pixels are
  // enough for a picture that fills the screen.
  void Solid(const std::string& path, int w, int h, Rgba c) {
    fs::create_directories((dir_ / path).parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, Uint8(c.r), Uint8(c.g), Uint8(c.b), Uint8(c.a)));
    IMG_SavePNG(s, (dir_ / (path + ".png")).c_str());
    SDL_FreeSurface(s);
  }
  AssetRoots Roots() const { return AssetRoots{{dir_.string()}}; }
  // Output lies in the asset folder too, so the destructor removes it along with the pictures.
  std::string Out(const std::string& name) const { return (dir_ / name).string(); }

 private:
  static inline int counter_ = 0;
  fs::path dir_;
};

// A rendered frame, read back.
class Image {
 public:
  // A failed load leaves s_ null, and the size and pixel readers dereference it, so tests check
  // ok() first.
  explicit Image(const std::string& path) : s_(IMG_Load(path.c_str())) {
    if (s_) {
      // RGBA32 fixes the byte order in memory as r, g, b, a on every platform, whatever format the
      // PNG loaded as; At() reads the bytes in that order.
      SDL_Surface* c = SDL_ConvertSurfaceFormat(s_, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(s_);
      s_ = c;
    }
  }
  ~Image() {
    if (s_) SDL_FreeSurface(s_);
  }
  bool ok() const { return s_ != nullptr; }
  int w() const { return s_->w; }
  int h() const { return s_->h; }
  // Pixel at reference coordinates of the game area (720 x 1280, origin bottom left).
  Rgba AtRef(float x, float y) const {
    GameArea a = FitGameArea(s_->w, s_->h);
    // The same point serves as both corners, so only the rectangle's position matters. In a 720 x
    // 1280 frame, y 600 becomes row 680, counted from the top.
    PixelRect p = ToPixels(a, x, y, x, y);
    return At(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  Rgba At(int x, int y) const {
    // Reference y 0 maps to row h, one past the last, so the edges are clamped to the nearest real
    // pixel.
    x = std::clamp(x, 0, s_->w - 1);
    y = std::clamp(y, 0, s_->h - 1);
    // Rows are pitch bytes apart, which may be more than w * 4.
    const Uint8* px = static_cast<const Uint8*>(s_->pixels) + y * s_->pitch + x * 4;
    return {px[0], px[1], px[2], px[3]};
  }

 private:
  SDL_Surface* s_;
};

// The tolerance of 3 absorbs rounding in blending and scaling. Alpha is not compared.
void ExpectNear(Rgba got, Rgba want, const std::string& where) {
  EXPECT_NEAR(got.r, want.r, 3) << where;
  EXPECT_NEAR(got.g, want.g, 3) << where;
  EXPECT_NEAR(got.b, want.b, 3) << where;
}

class Drawing : public ::testing::Test {
 protected:
  // Each call overwrites the same frame.png, so a frame must be loaded into an Image before the
  // next one is rendered. EXPECT is used because ASSERT cannot return from a function that has a
  // value to return.
  std::string Render(int w = 720, int h = 1280, const DesktopAds* ads = nullptr) {
    std::string out = assets.Out("frame.png");
    std::string error;
    EXPECT_TRUE(RenderStageToPng(stage, w, h, assets.Roots(), ads, out, error)) << error;
    return out;
  }
  Assets assets;
  // Must stay declared before the stage, which is constructed from it.
  AllPictures pictures;
  Stage stage{pictures};
};

TEST_F(Drawing, LayersInOrderWithTheirTintAlpha) {
  assets.Solid("Room/RED", 72, 88, {255, 0, 0, 255});
  assets.Solid("Room/BLUE", 72, 88, {0, 0, 255, 255});
  assets.Solid("ETC/WHITE", 8, 8, {255, 255, 255, 255});
  // Rectangles are two corners, x0, y0, x1, y1, with y upwards: this one is 880 high, and its
  // upper half starts at 400 + 440 = 840.
  stage.AddHolder("layer0", {0, 400, 720, 1280}).Put("Room/RED");
  stage.AddHolder("layer1", {0, 840, 720, 1280}).Put("Room/BLUE");  // upper half, in front
  Holder& mask = stage.AddHolder("mask", {0, 400, 360, 1280});
  mask.Put("ETC/WHITE");
  // Half of white over red gives 255, 128, 128: the full channel stays and the empty ones rise to
  // half of 255.
  mask.SetTint(0.5f);
  // This holder covers every point sampled below, so any white left from it would lighten all
  // five.
  Holder& gone = stage.AddHolder("gone", {0, 0, 720, 1280});
  gone.Put("ETC/WHITE");
  gone.SetTint(-0.3f);  // below 0: transparent, not wrapped around

  Image img(Render());
  ASSERT_TRUE(img.ok());
  EXPECT_EQ(img.w(), 720);
  EXPECT_EQ(img.h(), 1280);
  ExpectNear(img.AtRef(540, 600), {255, 0, 0, 255}, "layer 0 alone");
  ExpectNear(img.AtRef(540, 1000), {0, 0, 255, 255}, "layer 1 over layer 0");
  ExpectNear(img.AtRef(180, 600), {255, 128, 128, 255}, "half-white mask over red");
  ExpectNear(img.AtRef(180, 1000), {128, 128, 255, 255}, "half-white mask over blue");
  ExpectNear(img.AtRef(360, 200), {0, 0, 0, 255}, "nothing below the picture area");
}

TEST_F(Drawing, GameAreaFillsA916FrameAndIsLetterboxedOtherwise) {
  assets.Solid("ETC/GREEN", 9, 16, {0, 255, 0, 255});
  stage.AddHolder("BASE").Put("ETC/GREEN");
  struct Case {
    int w, h;
    int x, y;  // a pixel to check
    bool green;
  };
  // A 900 x 1280 frame leaves (900 - 720) / 2 = 90 pixels of bar on each side, so x 10 and x 890
  // miss the picture. A 720 x 1500 frame leaves 110 above and below. Positions here are raw frame
  // pixels from the top left.
  const Case cases[] = {
      {720, 1280, 0, 0, true},      // exact 9:16: corners are the picture
      {720, 1280, 719, 1279, true},
      {900, 1280, 10, 640, false},  // too wide: bars left and right
      {900, 1280, 890, 640, false},
      {900, 1280, 450, 5, true},
      {720, 1500, 360, 5, false},   // too tall: bars above and below
      {720, 1500, 360, 750, true},
  };
  for (const Case& c : cases) {
    Image img(Render(c.w, c.h));
    ASSERT_TRUE(img.ok());
    EXPECT_EQ(img.w(), c.w);
    EXPECT_EQ(img.h(), c.h);
    Rgba p = img.At(c.x, c.y);
    EXPECT_EQ(p.g > 200, c.green) << c.w << "x" << c.h << " at " << c.x << "," << c.y;
  }
}

TEST_F(Drawing, MissingPictureIsALabelledPlaceholder) {
  stage.AddHolder("layer0", {0, 400, 720, 1280}).Put("Room/NOT_THERE");
  Image img(Render());
  ASSERT_TRUE(img.ok());
  // Its border is magenta, its face not black, and it carries white label
  // pixels.
  ExpectNear(img.AtRef(1, 640), {255, 0, 255, 255}, "border");
  Rgba face = img.AtRef(100, 402);
  EXPECT_GT(face.r + face.g + face.b, 40);
  int white = 0;
  GameArea a = FitGameArea(720, 1280);
  // The picture's rectangle as pixel rows: reference y 1280 is the top, so the band runs from row
  // 0 to row 879.
  PixelRect band = ToPixels(a, 0, 400, 720, 1280);
  for (int y = int(band.y); y < int(band.y + band.h); ++y)
    for (int x = 0; x < 720; ++x) {
      Rgba p = img.At(x, y);
      if (p.r > 250 && p.g > 250 && p.b > 250) ++white;
    }
  EXPECT_GT(white, 200);
}

TEST_F(Drawing, ButtonsAndItemBoxesDrawFrameThenItem) {
  assets.Solid("ItemBox/FRAME", 10, 10, {200, 200, 200, 255});
  assets.Solid("ItemBox/FRAME_SELECTED", 10, 10, {255, 255, 0, 255});
  assets.Solid("ItemBox/KEY", 10, 10, {0, 128, 0, 255});
  assets.Solid("UI/HOME", 10, 10, {0, 0, 200, 255});
  // The box's centre is about (56, 245), where the item must cover the frame. The point (12, 193)
  // is 3 units in from the corner, where the frame must still show around the smaller item.
  Button& box = stage.AddButton("itemBox1", {9, 190, 104, 300});
  box.MarkItemBox();
  box.SetShown(true);
  box.SetImage("ItemBox/FRAME_SELECTED");
  box.SetItem("KEY", "ItemBox/KEY");
  Button& hidden = stage.AddButton("homeButton", {200, 190, 300, 300});
  hidden.SetImage("UI/HOME");  // not shown: not drawn

  Image img(Render());
  ASSERT_TRUE(img.ok());
  ExpectNear(img.AtRef(56, 245), {0, 128, 0, 255}, "item picture in the middle");
  ExpectNear(img.AtRef(12, 193), {255, 255, 0, 255}, "selected frame at the edge");
  ExpectNear(img.AtRef(250, 245), {0, 0, 0, 255}, "hidden button");
}

TEST_F(Drawing, AdvertisementCardsCoverTheGame) {
  assets.Solid("ETC/GREEN", 9, 16, {0, 255, 0, 255});
  stage.AddHolder("BASE").Put("ETC/GREEN");
  DesktopAds ads(AdsMode::StandIn);
  auto rewarded = ads.CreateRewarded("unit");
  // Loading alone must draw nothing; the card appears only after Show().
  rewarded->Load();
  {
    Image img(Render(720, 1280, &ads));
    ExpectNear(img.AtRef(360, 1200), {0, 255, 0, 255}, "no card yet");
  }
  rewarded->Show();
  Image img(Render(720, 1280, &ads));
  ASSERT_TRUE(img.ok());
  ExpectNear(img.AtRef(20, 20), {25, 40, 90, 255}, "card background");
  ExpectNear(img.AtRef(kAdClose.x0 + 4, kAdClose.y0 + 4), {240, 240, 240, 255}, "close button");
}

TEST_F(Drawing, BannerStripAtTheBottom) {
  assets.Solid("ETC/GREEN", 9, 16, {0, 255, 0, 255});
  stage.AddHolder("BASE").Put("ETC/GREEN");
  DesktopAds ads(AdsMode::StandIn);
  auto banner = ads.CreateBottomBanner("unit");
  // Unlike the rewarded card, the banner is drawn once loaded, with no call to show it. The two
  // samples place the strip's top edge between y 100 and y 120.
  banner->Load();
  Image img(Render(720, 1280, &ads));
  ExpectNear(img.AtRef(5, 100), {250, 235, 120, 255}, "banner strip");
  ExpectNear(img.AtRef(5, 120), {0, 255, 0, 255}, "above the strip");
}

// The runner command through the real executable: the PNG has the script's
// screen size, and a path that cannot be written stops the run.
TEST(Shot, RunnerCommandWritesTheCurrentScreenSize) {
  fs::path dir = fs::temp_directory_path() / ("dome_shot_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::string png = (dir / "title.png").string();
  std::string script = (dir / "s.txt").string();
  // The temporary stream closes at the end of this statement, so the script is fully on disk
  // before the program reads it.
  std::ofstream(script) << "size 360 640\nwait 1\nshot " << png << "\n";
  std::string cmd = std::string(DOME_BINARY) + " --headless " + script + " 2>/dev/null";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  Image img(png);
  ASSERT_TRUE(img.ok());
  EXPECT_EQ(img.w(), 360);
  EXPECT_EQ(img.h(), 640);

  // Reopening truncates the script, so the same command now runs only this shot, into a folder
  // that does not exist.
  std::ofstream(script) << "shot " << (dir / "no" / "such" / "dir.png").string() << "\n";
  int rc = std::system(cmd.c_str());
  // system() returns a wait status, not an exit code: a normal exit is checked first, since a
  // process killed by a signal has no exit code to read.
  EXPECT_TRUE(WIFEXITED(rc));
  EXPECT_EQ(WEXITSTATUS(rc), 2);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace dome::sdl
