// The overlay of cues and hotspot outlines as the desktop draws it: over a
// rendered frame read back pixel by pixel, and through the runner's `shot`
// with the game's own pictures.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "host/overlay.h"
#include "main_dispatch_fixture.h"
#include "backends/sdl/game_area.h"
#include "backends/sdl/shot.h"

namespace dome::sdl {
namespace {

namespace fs = std::filesystem;

// Plain ints, so that Near can subtract two channels without wrapping below zero.
struct Rgb {
  int r = 0, g = 0, b = 0;
};

// Says yes to any name, so the stage takes the made-up pictures of the drawing test without
// looking for files.
class AllPictures : public Pictures {
 public:
  bool Has(std::string_view) const override { return true; }
};

// A folder of its own for each object: the process id keeps parallel runs apart and the counter
// keeps objects within one run apart, as in dome_overlay_4242_0 and dome_overlay_4242_1.
class TempDir {
 public:
  TempDir() {
    static int n = 0;
    dir_ = fs::temp_directory_path() / ("dome_overlay_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
    fs::create_directories(dir_);
  }
  ~TempDir() {
    // The error_code form does not throw on a failed removal; an exception leaving a destructor
    // would end the whole test program.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  // A one-colour PNG at DIR/<path>.png.
  void Solid(const std::string& path, int w, int h, Rgb c) {
    // The name may hold a folder, as "Cue/LOCKED" does, and saving the PNG does not create it.
    fs::create_directories((dir_ / path).parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, Uint8(c.r), Uint8(c.g), Uint8(c.b), 255));
    IMG_SavePNG(s, Path(path + ".png").c_str());
    SDL_FreeSurface(s);
  }
  // Makes this folder the only asset root, so a picture saved as "Cue/LOCKED" is found under that
  // same name.
  AssetRoots Roots() const { return AssetRoots{{dir_.string()}}; }

 private:
  fs::path dir_;
};

// A PNG frame, read at reference coordinates.
class Frame {
 public:
  // Converts to RGBA32, whose bytes lie in memory as red, green, blue, alpha on any machine; At()
  // reads them in that order. If loading fails s_ stays null, so ok() has to be checked before
  // At().
  explicit Frame(const std::string& path) : s_(IMG_Load(path.c_str())) {
    if (s_) {
      SDL_Surface* c = SDL_ConvertSurfaceFormat(s_, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(s_);
      s_ = c;
    }
  }
  ~Frame() {
    if (s_) SDL_FreeSurface(s_);
  }
  bool ok() const { return s_ != nullptr; }
  // Takes game units with y upwards and finds the pixel through the same FitGameArea mapping the
  // game uses. The result is clamped, so a point on the far edge reads the last pixel and not one
  // past it.
  Rgb At(float x, float y) const {
    PixelRect p = ToPixels(FitGameArea(s_->w, s_->h), x, y, x, y);
    int px = std::clamp(static_cast<int>(p.x), 0, s_->w - 1), py = std::clamp(static_cast<int>(p.y), 0, s_->h - 1);
    // Rows are `pitch` bytes apart, which may be more than four times the width.
    const Uint8* c = static_cast<const Uint8*>(s_->pixels) + py * s_->pitch + px * 4;
    return {c[0], c[1], c[2]};
  }

 private:
  SDL_Surface* s_;
};

// `rgb` is 0xRRGGBB, so 0xffe14d means 255, 225, 77. The tolerance holds for each channel
// separately and leaves room for blending and smoothing.
bool Near(Rgb got, unsigned rgb, int tolerance = 12) {
  return std::abs(got.r - int(rgb >> 16 & 0xff)) <= tolerance && std::abs(got.g - int(rgb >> 8 & 0xff)) <= tolerance &&
         std::abs(got.b - int(rgb & 0xff)) <= tolerance;
}

bool Dark(Rgb c) { return std::max({c.r, c.g, c.b}) < 80; }

std::string Show(Rgb c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }

// The middles of a hotspot's dark and bright lines, from its edge inwards.
constexpr float kDarkLine = host::kHotspotLine / 2, kBrightLine = host::kHotspotLine * 1.5f;

// Throws on an unknown name, so a renamed cue fails the test by name. It returns a reference
// because the cues below keep the address of the kind.
const host::CueKind& Kind(std::string_view name) {
  for (const host::CueKind& k : host::CueKinds())
    if (k.name == name) return k;
  throw std::runtime_error(std::string(name));
}

// Flat, clearly different colours stand in for the pictures, so a single pixel tells which part of
// the overlay was drawn there.
TEST(OverlayDrawing, OutlinesRingsFramesAndIconsOverTheFrame) {
  TempDir assets;
  assets.Solid("Room/GREY", 72, 88, {100, 100, 100});
  assets.Solid("Cue/LOCKED", 120, 120, {255, 0, 255});
  assets.Solid("Cue/WATER", 120, 120, {0, 255, 0});
  assets.Solid("Cue/BUSY3", 120, 120, {0, 0, 255});
  AllPictures pictures;
  Stage stage(pictures);
  // The view covers 720 by 880 units and the picture is 72 by 88, the same shape at a tenth of the
  // size. Its middle is at 360,840.
  stage.AddHolder("layer0", {0, 400, 720, 1280}).Put("Room/GREY");

  host::Overlay overlay;
  overlay.hotspots.push_back({"doorPos", 100, 500, 300, 700});
  overlay.cues.push_back({&Kind("locked"), 500, 900, 0});
  overlay.cues.push_back({&Kind("water"), 360, 1190, 0});
  overlay.busy = host::BusySign{"Cue/BUSY3", host::kBusyX, host::kBusyY};

  // The second pass draws the same stage without the overlay and expects plain grey where the
  // first found marks, which shows that the marks come from the overlay and do not stay behind on
  // the stage.
  for (bool with : {true, false}) {
    std::string out = assets.Path("frame.png"), error;
    ASSERT_TRUE(RenderStageToPng(stage, 720, 1280, assets.Roots(), nullptr, out, error, nullptr, with ? &overlay : nullptr))
        << error;
    Frame f(out);
    ASSERT_TRUE(f.ok());
    const unsigned grey = 0x646464;
    if (!with) {
      for (auto [x, y] : {std::pair{100 + kBrightLine, 600.f}, {200.f, 600.f}, {500.f, 900.f}, {563.f, 900.f}, {5.f, 840.f}})
        EXPECT_TRUE(Near(f.At(x, y), grey, 2)) << x << "," << y << ": " << Show(f.At(x, y));
      continue;
    }
    // The outline: dark outside, bright inside, the region lightly veiled.
    EXPECT_TRUE(Near(f.At(100 + kDarkLine, 600), 0x141414, 40)) << Show(f.At(100 + kDarkLine, 600));
    EXPECT_TRUE(Near(f.At(100 + kBrightLine, 600), 0xffe14d)) << Show(f.At(100 + kBrightLine, 600));
    EXPECT_TRUE(Near(f.At(200, 700 - kDarkLine), 0x141414, 40)) << Show(f.At(200, 700 - kDarkLine));
    // The veil lightens the grey from 100 to about 132. Ten units outside the right edge, at 310,
    // the grey is untouched.
    EXPECT_TRUE(Near(f.At(200, 600), 0x848484, 6)) << Show(f.At(200, 600));
    EXPECT_TRUE(Near(f.At(310, 600), grey, 2)) << "outside the region: " << Show(f.At(310, 600));
    // The tap cue: its icon on the place, its ring just outside the icon.
    EXPECT_TRUE(Near(f.At(500, 900), 0xff00ff)) << Show(f.At(500, 900));
    // 62 units to the right of the cue's centre at 500.
    EXPECT_TRUE(Near(f.At(562, 900), Kind("locked").rgb, 20)) << Show(f.At(562, 900));
    // The frame cue: the band inside the picture's edge, its icon at the top.
    EXPECT_TRUE(Near(f.At(5, 840), Kind("water").rgb, 20)) << Show(f.At(5, 840));
    // Five units below the top of the picture at 1280, as the check before it is five units in
    // from the left edge.
    EXPECT_TRUE(Near(f.At(360, 1275), Kind("water").rgb, 20)) << Show(f.At(360, 1275));
    EXPECT_TRUE(Near(f.At(360, 1190), 0x00ff00)) << Show(f.At(360, 1190));
    EXPECT_TRUE(Near(f.At(360, 840), grey, 2)) << "inside the frame: " << Show(f.At(360, 840));
    // The busy sign: its picture, small, in the lower right corner.
    EXPECT_TRUE(Near(f.At(host::kBusyX, host::kBusyY), 0x0000ff)) << Show(f.At(host::kBusyX, host::kBusyY));
    // One kBusySize to the left of the centre the grey is back, so the sign is not drawn larger
    // than intended.
    EXPECT_TRUE(Near(f.At(host::kBusyX - host::kBusySize, host::kBusyY), grey, 2));
  }
}

// `shot` in a script draws what the dump lists, with the game's pictures.
TEST(OverlayDrawing, ShotShowsTheHotspotsHeldAndTheCuesPlaying) {
  TempDir out;
  test::Play p(test::Facing("1N"));
  AssetRoots roots{{DOME_ASSET_DIR}};
  // Gives the runner's `shot` command this drawing function. It passes on the overlay the runner
  // built itself, so what the script switches on or sets off is what reaches the PNG.
  p.g().runner().shot = [&](const Stage& stage, const host::Overlay& overlay, int w, int h, const std::string& path,
                            std::string& error) {
    return RenderStageToPng(stage, w, h, roots, nullptr, path, error, nullptr, &overlay);
  };
  const std::string plain = out.Path("plain.png"), held = out.Path("held.png"), cue = out.Path("cue.png"),
                    after = out.Path("after.png");
  // Both shots come from one script with no waiting between them, so the held outlines are the
  // difference to look for.
  ASSERT_TRUE(p.g().Do("shot " + plain + "\nhotspots on\nshot " + held + "\nhotspots off"));
  // The door's region: 230 .. 490 across, the planter's from 50.
  Frame a(plain), b(held);
  ASSERT_TRUE(a.ok() && b.ok());
  // The same pixel in both frames: the bright line must be missing in the first, or finding it in
  // the second would mean little.
  EXPECT_FALSE(Near(a.At(230 + kBrightLine, 900), 0xffe14d)) << Show(a.At(230 + kBrightLine, 900));
  EXPECT_TRUE(Near(b.At(230 + kBrightLine, 900), 0xffe14d)) << Show(b.At(230 + kBrightLine, 900));
  EXPECT_TRUE(Near(b.At(50 + kBrightLine, 830), 0xffe14d)) << "the planter: " << Show(b.At(50 + kBrightLine, 830));

  p.Tap(test::at::kDoor);  // locked
  const int iconY = 890 + static_cast<int>(host::CueBoard::kLift);  // drawn above the finger
  // The first shot follows the tap at once, while the cue is up; the second comes a second later,
  // when it has to be gone.
  ASSERT_TRUE(p.g().Do("shot " + cue + "\nwait 1\nshot " + after));
  Frame c(cue), d(after);
  ASSERT_TRUE(c.ok() && d.ok());
  const unsigned orange = Kind("locked").rgb;
  EXPECT_TRUE(Near(c.At(360 + 62, iconY), orange, 20)) << "the ring: " << Show(c.At(360 + 62, iconY));
  // 40 units left of the centre is well inside the ring at 62, so this pixel belongs to the icon.
  EXPECT_TRUE(Dark(c.At(360 - 40, iconY))) << "the icon's disc: " << Show(c.At(360 - 40, iconY));
  EXPECT_FALSE(Near(d.At(360 + 62, iconY), orange, 20)) << "a second later: " << Show(d.At(360 + 62, iconY));
  EXPECT_FALSE(Dark(d.At(360 - 40, iconY))) << "a second later: " << Show(d.At(360 - 40, iconY));
}

}  // namespace
}  // namespace dome::sdl
