// The window's painter: what it caches (the composed view, the last frame) and
// how it waits for decodes must never change what a full redraw would show.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <utility>
#include <string>
#include <vector>

#include "util/png_crop.h"
#include "backends/sdl/overlay_painter.h"
#include "backends/sdl/painter.h"
#include "backends/sdl/picture_cache.h"
#include "backends/sdl/pictures_ahead.h"

namespace dome::sdl {
namespace {

namespace fs = std::filesystem;

class AllPictures : public Pictures {
 public:
  bool Has(std::string_view) const override { return true; }
};

// Pictures written to a temporary folder: a solid colour, optionally with one
// transparent or differently coloured pixel, or two colours one above the other.
class Folder {
 public:
  Folder() : dir_(fs::temp_directory_path() / ("dome_painter_" + std::to_string(::getpid()))) {
    fs::create_directories(dir_);
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string Write(const std::string& path, int w, int h, Uint32 argb, int oddPixel = -1, Uint32 oddArgb = 0,
                    Uint32 lowerHalf = 0) {
    fs::create_directories((dir_ / path).parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, argb);
    if (lowerHalf) {
      SDL_Rect lower{0, h / 2, w, h - h / 2};
      SDL_FillRect(s, &lower, lowerHalf);
    }
    if (oddPixel >= 0) static_cast<Uint32*>(s->pixels)[oddPixel] = oddArgb;
    std::string file = (dir_ / (path + ".png")).string();
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
    return file;
  }
  AssetRoots Roots() const { return AssetRoots{{dir_.string()}}; }

 private:
  fs::path dir_;
};

TEST(DecodePicture, ScalesCropsAndTellsOpaqueAndSolid) {
  Folder folder;
  struct Case {
    const char* name;
    Uint32 background;
    int oddPixel;
    Uint32 odd;
    float scale;
    int w, h;  // the surface kept
    int x, y;  // its place in the whole (scaled) picture
    bool opaque, solid;
  };
  constexpr Uint32 kBlue = 0xff336699, kClear = 0x00000000;
  const Case cases[] = {
      {"Room/PLAIN", kBlue, -1, 0, 0.625f, 450, 550, 0, 0, true, true},
      {"Room/SAME", kBlue, -1, 0, 1.0f, 720, 880, 0, 0, true, true},
      {"Room/UP", kBlue, -1, 0, 1.5f, 1080, 1320, 0, 0, true, true},
      {"Room/HOLE", kBlue, 5, kClear, 1.0f, 720, 880, 0, 0, false, false},
      {"Room/DOT", kBlue, 5, 0xff00ff00, 1.0f, 720, 880, 0, 0, true, false},
      // An overlay: only its visible part is kept, with its place.
      {"Room/SPOT", kClear, 720 * 3 + 7, 0xff00ff00, 1.0f, 1, 1, 7, 3, false, false},
      {"Room/CLEAR", kClear, -1, 0, 1.0f, 720, 880, 0, 0, false, true},
  };
  for (const Case& c : cases) {
    std::string file = folder.Write(c.name, 720, 880, c.background, c.oddPixel, c.odd);
    Decoded d = DecodePicture(file, c.scale);
    ASSERT_NE(d.surface, nullptr) << c.name;
    EXPECT_EQ(d.surface->w, c.w) << c.name;
    EXPECT_EQ(d.surface->h, c.h) << c.name;
    EXPECT_EQ(d.x, c.x) << c.name;
    EXPECT_EQ(d.y, c.y) << c.name;
    EXPECT_EQ(d.fullW, static_cast<int>(720 * c.scale)) << c.name;
    EXPECT_EQ(d.fullH, static_cast<int>(880 * c.scale)) << c.name;
    // Opaque pictures of more than one colour need no alpha channel.
    EXPECT_EQ(d.surface->format->format, c.opaque && !c.solid ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888)
        << c.name;
    EXPECT_EQ(d.opaque, c.opaque) << c.name;
    EXPECT_EQ(d.solid, c.solid) << c.name;
    if (c.solid) {
      EXPECT_EQ(d.colour, c.background) << c.name;
    }
    SDL_FreeSurface(d.surface);
  }
  EXPECT_EQ(DecodePicture(folder.Roots().Find("Room/NONE.png"), 1).surface, nullptr);
}

// A picture stored cropped with its place (as the art tool writes it) decodes
// to exactly what the whole picture with its transparent margins decodes to,
// at every scale: the window and `shot` draw the same either way.
TEST(DecodePicture, ACroppedFileKeepsItsPlaceInTheWholePicture) {
  Folder folder;
  // The whole overlay: a 40 x 20 block at (100, 200) of a 720 x 880 picture.
  SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, 720, 880, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(whole, nullptr, 0);
  SDL_Rect block{100, 200, 40, 20};
  SDL_FillRect(whole, &block, 0xff00ff00);
  static_cast<Uint32*>(whole->pixels)[201 * 720 + 101] = 0xffff0000;  // not one colour
  std::string full = folder.Write("Room/FULL", 8, 8, 0);
  IMG_SavePNG(whole, full.c_str());
  SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_BlitSurface(whole, &block, part, nullptr);
  std::string cropped = folder.Write("Room/CROPPED", 8, 8, 0);
  IMG_SavePNG(part, cropped.c_str());
  std::ifstream in(cropped, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  std::string marked = WithPngCrop(bytes, {100, 200, 720, 880});
  ASSERT_FALSE(marked.empty());
  ASSERT_TRUE(ReadPngCrop(marked).has_value());
  EXPECT_FALSE(ReadPngCrop(bytes).has_value()) << "no chunk: the whole picture";
  std::ofstream(cropped, std::ios::binary) << marked;
  SDL_FreeSurface(part);
  SDL_FreeSurface(whole);
  for (float scale : {1.0f, 0.5f, 0.625f, 1.5f}) {
    SCOPED_TRACE(scale);
    Decoded a = DecodePicture(full, scale), b = DecodePicture(cropped, scale);
    ASSERT_NE(a.surface, nullptr);
    ASSERT_NE(b.surface, nullptr);
    EXPECT_EQ(b.x, a.x);
    EXPECT_EQ(b.y, a.y);
    EXPECT_EQ(b.fullW, a.fullW);
    EXPECT_EQ(b.fullH, a.fullH);
    EXPECT_FALSE(b.solid);
    ASSERT_EQ(b.surface->w, a.surface->w);
    ASSERT_EQ(b.surface->h, a.surface->h);
    // Compared as ARGB: an opaque part has no alpha channel of its own.
    SDL_Surface* pa = SDL_ConvertSurfaceFormat(a.surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Surface* pb = SDL_ConvertSurfaceFormat(b.surface, SDL_PIXELFORMAT_ARGB8888, 0);
    for (int y = 0; y < pa->h; ++y)
      ASSERT_EQ(std::memcmp(static_cast<Uint8*>(pa->pixels) + y * pa->pitch, static_cast<Uint8*>(pb->pixels) + y * pb->pitch,
                            static_cast<std::size_t>(pa->w) * 4),
                0)
          << "row " << y;
    for (SDL_Surface* f : {a.surface, b.surface, pa, pb}) SDL_FreeSurface(f);
  }
}

// Two software renderers side by side: the painter under test (pictures as
// surfaces blitted onto the window's surface) and a full redraw of the same
// stage (pictures as textures, as on a GPU), compared pixel for pixel after
// every change.
class PainterTest : public ::testing::Test {
 public:
  static constexpr int kW = 180, kH = 320;
  PainterTest() {
    folder.Write("Room/RED", 720, 880, 0xffff0000);
    folder.Write("Room/BLUE", 720, 880, 0xff0000ff);
    folder.Write("Room/STRIPE", 720, 880, 0xff00ff00, 0, 0xffffffff);  // not one colour
    folder.Write("Room/SPOT", 720, 880, 0x00000000, 720 * 500 + 300, 0xc0ffffff);  // an overlay
    folder.Write("ETC/GRAY20", 8, 8, 0xff333333);
    folder.Write("UI/HOME", 120, 120, 0x80ffff00);  // half transparent
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // as the window asks: resized copies are linear
    for (View* v : {&painted, &full}) {
      v->surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
      v->renderer = SDL_CreateSoftwareRenderer(v->surface);
      v->decoder = std::make_unique<Decoder>(folder.Roots(), 2);
      // The full redraw through textures, the painter with surface pictures:
      // both ways of drawing must show the same pixels.
      v->cache = std::make_unique<PictureCache>(v->renderer, *v->decoder, std::size_t{64} << 20, nullptr, v == &full);
    }
    layer0 = &stage.AddHolder("layer0", {0, 400, 720, 1280});
    layer1 = &stage.AddHolder("layer1", {0, 400, 720, 1280});
    mask = &stage.AddHolder("mask", {0, 400, 720, 1280});
    button = &stage.AddButton("homeButton", {20, 20, 140, 140});
    // As in the window: a one-colour fade on the surface's bands.
    painter.SetTargetSurface(painted.surface);
  }
  ~PainterTest() override {
    for (View* v : {&painted, &full}) {
      v->cache.reset();
      v->decoder.reset();
      SDL_DestroyRenderer(v->renderer);
      SDL_FreeSurface(v->surface);
    }
    SDL_ResetHint(SDL_HINT_RENDER_SCALE_QUALITY);
  }
  // Paints, with this overlay over the frame; true when the painter drew.
  bool Paint(const host::Overlay* overlay = nullptr) {
    Overlying over;
    if (overlay) over = OverlyingOf(*painted.cache, *overlay, area);
    bool drew = painter.Draw(painted.renderer, *painted.cache, stage, area, nullptr, &over);
    SDL_RenderPresent(painted.renderer);
    return drew;
  }
  // Whether the painted surface shows what a full redraw of the stage (and
  // this overlay over it) shows.
  ::testing::AssertionResult SameAsFullRedraw(const host::Overlay* overlay = nullptr) {
    DrawFrame(full.renderer, *full.cache, stage, area, nullptr);
    if (overlay) DrawOverlay(full.renderer, *full.cache, *overlay, area, true);
    SDL_RenderPresent(full.renderer);
    for (int y = 0; y < kH; ++y) {
      const Uint32* a = reinterpret_cast<const Uint32*>(static_cast<Uint8*>(painted.surface->pixels) + y * painted.surface->pitch);
      const Uint32* b = reinterpret_cast<const Uint32*>(static_cast<Uint8*>(full.surface->pixels) + y * full.surface->pitch);
      for (int x = 0; x < kW; ++x)
        if (a[x] != b[x])
          return ::testing::AssertionFailure() << "pixel " << x << "," << y << ": " << std::hex << a[x] << " vs " << b[x];
    }
    return ::testing::AssertionSuccess();
  }

  struct View {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Decoder> decoder;
    std::unique_ptr<PictureCache> cache;
  };
  Folder folder;
  AllPictures pictures;
  Stage stage{pictures};
  Holder *layer0, *layer1, *mask;
  Button* button;
  GameArea area = FitGameArea(kW, kH);
  View painted, full;
  Painter painter;
};

TEST_F(PainterTest, CachedViewAndSkippedFramesShowWhatAFullRedrawShows) {
  // Every picture seen once, so that no frame waits for a decode.
  painted.cache->SetScale(static_cast<float>(area.w) / 720.0f);
  for (const char* p : {"Room/RED", "Room/BLUE", "Room/STRIPE", "Room/SPOT", "ETC/GRAY20", "UI/HOME"}) painted.cache->Get(p);
  layer0->Put("Room/RED");
  ASSERT_TRUE(Paint());
  EXPECT_TRUE(SameAsFullRedraw());
  EXPECT_EQ(painter.DirtyPixels(), kW * kH) << "the first frame is drawn whole";

  EXPECT_FALSE(Paint()) << "nothing changed: the last frame stays";

  // Step by step: the kind of change, whether the composed view under a
  // translucent picture is built again, and how much of the frame is drawn.
  const int picture = kW * 880 * kH / 1280 + kW;  // the main picture's rows, rounding allowed
  const int homeButton = 30 * 30 + 4 * 30;
  struct Step {
    const char* what;
    void (*change)(PainterTest&);
    bool buildsView;
    int maxPixels;
  };
  const Step steps[] = {
      {"fade mask appears", [](PainterTest& t) { t.mask->Put("ETC/GRAY20"); t.mask->SetTint(0.5f); }, true, picture},
      {"fade mask darkens", [](PainterTest& t) { t.mask->SetTint(0.8f); }, false, picture},
      {"mask gone", [](PainterTest& t) { t.mask->Remove(); }, false, picture},
      {"button shown", [](PainterTest& t) { t.button->SetImage("UI/HOME"); t.button->SetShown(true); }, false, homeButton},
      // The same view under it as under the mask before.
      {"layer over the view", [](PainterTest& t) { t.layer1->Put("Room/STRIPE"); t.layer1->SetTint(0.25f); }, false, picture},
      {"view picture changes", [](PainterTest& t) { t.layer0->Put("Room/BLUE"); }, true, picture},
      {"layer tint changes", [](PainterTest& t) { t.layer1->SetTint(0.75f); }, false, picture},
      {"overlay with margins", [](PainterTest& t) { t.layer1->Put("Room/SPOT"); }, false, picture},
      {"layer hidden", [](PainterTest& t) { t.layer1->SetActive(false); }, false, picture},
      {"overlay shown", [](PainterTest& t) { t.layer1->SetActive(true); t.layer1->SetTint(1); }, false, 4},
      // The last view's picture must not show through where nothing lies now.
      {"a view of the overlay alone under a fade",
       [](PainterTest& t) { t.layer0->Remove(); t.mask->Put("ETC/GRAY20"); t.mask->SetTint(0.5f); }, true, picture},
  };
  for (const Step& s : steps) {
    int builds = painter.BaseBuilds();
    s.change(*this);
    EXPECT_TRUE(Paint()) << s.what;
    EXPECT_TRUE(SameAsFullRedraw()) << s.what;
    EXPECT_EQ(painter.BaseBuilds() - builds, s.buildsView ? 1 : 0) << s.what;
    EXPECT_LE(painter.DirtyPixels(), s.maxPixels) << s.what;
    EXPECT_FALSE(Paint()) << s.what << ", again";
  }

  painter.Invalidate();  // an exposed window draws again
  EXPECT_TRUE(Paint());
  EXPECT_EQ(painter.DirtyPixels(), kW * kH);
  EXPECT_TRUE(SameAsFullRedraw());
}

// The composed view is a window's worth of pixels: it goes half a second
// after the last fade over it, and the next fade composes it again.
TEST_F(PainterTest, TheComposedViewGoesWhenNoFadeNeedsIt) {
  painted.cache->SetScale(static_cast<float>(area.w) / 720.0f);
  for (const char* p : {"Room/STRIPE", "ETC/GRAY20"}) painted.cache->Get(p);
  layer0->Put("Room/STRIPE");
  mask->Put("ETC/GRAY20");
  mask->SetTint(0.5f);
  ASSERT_TRUE(Paint());
  EXPECT_TRUE(painter.HoldsView());
  // A fade that stands still keeps it, drawn or not.
  for (int i = 0; i < 60; ++i) Paint();
  EXPECT_TRUE(painter.HoldsView());
  mask->SetTint(0);
  for (int i = 0; i < 20; ++i) Paint();
  EXPECT_TRUE(painter.HoldsView()) << "a fade may come back at once";
  for (int i = 0; i < 20; ++i) Paint();
  EXPECT_FALSE(painter.HoldsView());
  mask->SetTint(0.3f);
  EXPECT_TRUE(Paint());
  EXPECT_TRUE(SameAsFullRedraw());
  EXPECT_EQ(painter.BaseBuilds(), 2);
}

// A translucent picture is drawn over the composed view of what lies under it
// by the renderer's alpha: for every alpha and every kind of picture the
// window's frame must be the one a full redraw (and so `shot`) shows.
TEST_F(PainterTest, AFadeOverTheComposedViewShowsWhatAFullRedrawShows) {
  painted.cache->SetScale(static_cast<float>(area.w) / 720.0f);
  folder.Write("Room/HALVES", 720, 880, 0xff00ff00, -1, 0, 0xffff00ff);
  folder.Write("UI/BACK", 120, 120, 0x80ffff00, -1, 0, 0xc000ffff);
  folder.Write("Room/DOT", 720, 880, 0x00000000, 720 * 300 + 200, 0xffffffff);
  folder.Write("Room/OTHER", 720, 880, 0xff2040e0, -1, 0, 0xffe0c010);  // not the view's colours
  for (const char* p : {"Room/RED", "Room/HALVES", "Room/OTHER", "Room/SPOT", "Room/DOT", "ETC/GRAY20", "UI/BACK"})
    painted.cache->Get(p);
  layer0->Put("Room/HALVES");
  layer1->Put("Room/DOT");  // a view of more than one colour
  button->SetImage("UI/BACK");  // drawn over the fade
  button->SetShown(true);
  ASSERT_TRUE(Paint());
  folder.Write("Room/GLASS", 720, 880, 0xc0ffffff);
  painted.cache->Get("Room/GLASS");
  struct Veil {
    const char* what;
    const char* picture;
    Rect at;
    bool ownAlpha = false;  // translucent even at full tint
  };
  const Veil veils[] = {
      {"the main picture", "ETC/GRAY20", {0, 400, 720, 1280}},
      {"the whole area", "ETC/GRAY20", {0, 0, 720, 1280}},
      {"edges between pixels", "ETC/GRAY20", {3, 401, 717, 1277}},
      {"a strip in the middle", "ETC/GRAY20", {301, 613, 305, 1001}},
      {"past the view", "ETC/GRAY20", {-10, 400, 730, 1300}},
      {"an opaque picture", "Room/HALVES", {0, 400, 720, 1280}},
      {"another opaque picture", "Room/OTHER", {0, 400, 720, 1280}},
      {"one over part of the view", "Room/OTHER", {0, 600, 720, 1480}},
      {"an opaque picture drawn scaled", "Room/HALVES", {3, 401, 717, 1277}},
      {"a translucent one-colour picture", "Room/GLASS", {0, 400, 720, 1280}, true},
      {"a picture with transparency", "UI/BACK", {0, 400, 720, 1280}},
  };
  const float alphas[] = {0.0f, 0.004f, 0.1f, 0.333f, 0.5f, 0.77f, 0.996f, 1.0f};
  for (const Veil& v : veils) {
    Holder& veil = stage.AddHolder(std::string("veil ") + v.what, v.at);
    veil.Put(v.picture);
    for (float alpha : alphas) {
      int veiled = painter.VeiledFrames();
      veil.SetTint(alpha);  // after the mask: over the view
      Paint();
      EXPECT_TRUE(SameAsFullRedraw()) << v.what << " at " << alpha;
      bool translucent = alpha > 0 && (alpha < 1 || v.ownAlpha);
      EXPECT_EQ(painter.VeiledFrames() - veiled, translucent ? 1 : 0) << v.what << " at " << alpha;
    }
    veil.Remove();
  }
  // The view under every veil was the same: composed once.
  EXPECT_EQ(painter.BaseBuilds(), 1);
  layer0->Put("Room/RED");  // a new view: composed again
  mask->Put("ETC/GRAY20");
  mask->SetTint(0.5f);
  EXPECT_TRUE(Paint());
  EXPECT_TRUE(SameAsFullRedraw());
  EXPECT_EQ(painter.BaseBuilds(), 2);
}

TEST_F(PainterTest, APictureStillDecodingKeepsTheLastFrameUntilItIsThere) {
  layer0->Put("Room/RED");
  ASSERT_TRUE(Paint()) << "the first frame always waits for its pictures";
  int waits = painted.cache->Waits();
  layer0->Put("Room/BLUE");
  EXPECT_FALSE(Paint()) << "not decoded yet: the red view stays up";
  // The loop goes on; the frame is drawn once the decode is done.
  bool drew = false;
  for (int i = 0; i < 2000 && !drew; ++i) {
    SDL_Delay(1);
    drew = Paint();
  }
  EXPECT_TRUE(drew);
  EXPECT_TRUE(SameAsFullRedraw());
  EXPECT_EQ(painted.cache->Waits(), waits) << "no frame waited for a decode";
  // A window that lost its content has nothing to keep: it waits.
  layer0->Put("Room/STRIPE");
  painter.Invalidate();
  EXPECT_TRUE(Paint());
  EXPECT_TRUE(SameAsFullRedraw());
}

const host::CueKind& Kind(std::string_view name) {
  for (const host::CueKind& k : host::CueKinds())
    if (k.name == name) return k;
  throw std::runtime_error(std::string(name));
}

// The overlay's rectangles hold everything it draws, and while it changes
// the painter draws those rectangles again, not the frame: the window shows
// what a full redraw with the overlay over it shows, and once it is gone,
// what one without it shows.
TEST_F(PainterTest, AnOverlayIsDrawnAgainOnlyWhereItLies) {
  painted.cache->SetScale(static_cast<float>(area.w) / 720.0f);
  full.cache->SetScale(static_cast<float>(area.w) / 720.0f);
  for (const char* cue : {"locked", "water"}) folder.Write(std::string(Kind(cue).picture), 120, 120, 0xc0ff00ff);
  for (const char* p : {"Room/STRIPE", "Room/SPOT", "ETC/GRAY20", "UI/HOME"}) painted.cache->Get(p);
  for (const char* cue : {"locked", "water"}) painted.cache->Get(std::string(Kind(cue).picture));
  for (const char* sign : {"Cue/BUSY1", "Cue/BUSY2"}) {
    folder.Write(sign, 120, 120, 0xc000ffff);
    painted.cache->Get(sign);
  }
  layer0->Put("Room/STRIPE");
  layer1->Put("Room/SPOT");
  button->SetImage("UI/HOME");
  button->SetShown(true);
  ASSERT_TRUE(Paint());
  struct Step {
    const char* what;
    host::Overlay overlay;
    bool fade = false;  // the mask half over the view meanwhile
    bool drawn = true;  // false: it looks like the step before, the last frame stays
  };
  auto tap = [](float x, float y, float progress) {
    host::Overlay o;
    o.cues.push_back({&Kind("locked"), x, y, progress});
    return o;
  };
  auto frame = [](float progress) {
    host::Overlay o;
    o.cues.push_back({&Kind("water"), 360, 1190, progress});
    return o;
  };
  auto busy = [](const char* picture) {
    host::Overlay o;
    o.busy = host::BusySign{picture, host::kBusyX, host::kBusyY};
    return o;
  };
  host::Overlay both = tap(500, 900, 0.2f);
  both.cues.push_back(frame(0.2f).cues.front());
  both.hotspots.push_back({"door", 100, 500, 300, 700});
  host::Overlay held;
  held.hotspots.push_back({"door", 100, 500, 300, 700});
  const Step steps[] = {
      {"a tap cue begins", tap(500, 900, 0)},
      {"its ring grows", tap(500, 900, 0.5f)},
      {"near the screen's edge", tap(700, 20, 0.9f)},
      {"a frame cue", frame(0)},
      {"the frame flashes", frame(0.5f)},
      {"cues and a hotspot", both},
      {"over a fade", both, true},
      {"the fade goes on", tap(300, 700, 0.4f), true},
      {"a busy sign", busy("Cue/BUSY1")},
      {"it turns", busy("Cue/BUSY2")},
      {"a frame before its next turn", busy("Cue/BUSY2"), false, false},
      {"hotspots held", held},
      {"held still", held, false, false},
      {"gone", {}},
  };
  const long wholePixels = static_cast<long>(area.w) * area.h;
  bool fading = false;
  for (const Step& s : steps) {
    if (s.fade) {
      mask->Put("ETC/GRAY20");
      mask->SetTint(mask->Alpha() == 0.5f ? 0.6f : 0.5f);
    } else {
      mask->Remove();
    }
    const host::Overlay* overlay = s.overlay.Empty() ? nullptr : &s.overlay;
    EXPECT_EQ(Paint(overlay), s.drawn) << s.what;
    EXPECT_TRUE(SameAsFullRedraw(overlay)) << s.what;
    // (The mask's own changes draw the view again.)
    if (!s.fade && !fading) {
      EXPECT_LT(painter.DirtyPixels(), wholePixels / 2) << s.what;
    }
    fading = s.fade;
    // Every pixel the overlay changes lies in its rectangles.
    if (overlay) {
      std::vector<SDL_Rect> rects = OverlayRects(*overlay, area);
      SDL_Surface* with = SDL_DuplicateSurface(full.surface);
      DrawFrame(full.renderer, *full.cache, stage, area, nullptr);
      SDL_RenderPresent(full.renderer);
      for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
          Uint32 a = static_cast<Uint32*>(with->pixels)[y * with->pitch / 4 + x];
          Uint32 b = static_cast<Uint32*>(full.surface->pixels)[y * full.surface->pitch / 4 + x];
          SDL_Point p{x, y};
          bool inside = std::any_of(rects.begin(), rects.end(), [&](const SDL_Rect& r) { return SDL_PointInRect(&p, &r); });
          if (a != b && !inside) {
            ADD_FAILURE() << s.what << ": pixel " << x << "," << y << " changed outside the overlay's rectangles";
            y = kH;
            break;
          }
        }
      SDL_FreeSurface(with);
    }
  }
  EXPECT_FALSE(Paint()) << "nothing over the frame any more: the last frame stays";
}

// A busy sign whose picture is still being decoded is drawn without it, and
// the frame is drawn again until the sign shows: only then does it stay.
TEST_F(PainterTest, AnOverlayWaitingForItsIconIsDrawnUntilItShows) {
  painted.cache->SetScale(static_cast<float>(area.w) / 720.0f);
  full.cache->SetScale(static_cast<float>(area.w) / 720.0f);
  folder.Write("Cue/BUSY3", 120, 120, 0xc000ffff);
  painted.cache->Get("Room/STRIPE");
  layer0->Put("Room/STRIPE");
  ASSERT_TRUE(Paint());
  host::Overlay o;
  o.busy = host::BusySign{"Cue/BUSY3", host::kBusyX, host::kBusyY};
  int frames = 0;
  while (Paint(&o) && ++frames < 1000) SDL_Delay(1);
  EXPECT_LT(frames, 1000) << "drawn every frame although nothing changed";
  EXPECT_TRUE(SameAsFullRedraw(&o));
}

// At a phone's size a view picture is copied on the painter's threads: the
// same pixels as the renderer's copy, whole and where part of it is drawn
// again.
TEST(PainterLarge, PicturesCopiedAndBlendedOnBandsShowWhatTheRendererDraws) {
  Folder folder;
  folder.Write("Room/HALVES", 720, 880, 0xff00ff00, 720 * 300 + 200, 0xffffffff, 0xffff00ff);
  folder.Write("Room/LID", 720, 500, 0xff2040e0, 7, 0xff000000);
  folder.Write("UI/HOME", 120, 120, 0x80ffff00);
  folder.Write("Room/GLOW", 720, 880, 0x80ff8040, 720 * 600 + 10, 0xc0204080);  // translucent, blended on bands
  AllPictures pictures;
  Stage stage{pictures};
  stage.AddHolder("layer0", {0, 400, 720, 1280}).Put("Room/HALVES");
  Holder& lid = stage.AddHolder("layer1", {0, 400, 720, 900});
  Holder& glow = stage.AddHolder("layer2", {0, 400, 720, 1280});
  folder.Write("UI/TIPS", 120, 120, 0xc000ffff, 7, 0xff000000);
  // Two pictures at other sizes than their own, first shown in one frame:
  // resized side by side.
  Button& tips = stage.AddButton("tipsButton", {560, 420, 700, 560});
  Button& small = stage.AddButton("infoButton", {300, 420, 400, 520});
  Button& button = stage.AddButton("homeButton", {20, 420, 140, 540});
  button.SetImage("UI/HOME");
  button.SetShown(true);
  const GameArea area = FitGameArea(720, 1280);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // as the window asks: resized copies are linear
  struct View {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Decoder> decoder;
    std::unique_ptr<PictureCache> cache;
  } painted, full;
  for (View* v : {&painted, &full}) {
    // The window's format: pictures are copied as they are.
    v->surface = SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_RGB888);
    v->renderer = SDL_CreateSoftwareRenderer(v->surface);
    v->decoder = std::make_unique<Decoder>(folder.Roots(), 2);
    v->cache = std::make_unique<PictureCache>(v->renderer, *v->decoder, std::size_t{64} << 20, nullptr, v == &full);
  }
  {
    Painter painter;
    painter.SetTargetSurface(painted.surface);
    for (const char* step :
         {"the view", "a lid over part of it", "the lid gone", "a glow over it", "the glow fading", "two buttons resized"}) {
      if (std::string(step) == "two buttons resized") {
        tips.SetImage("UI/TIPS");
        tips.SetShown(true);
        small.SetImage("UI/TIPS");
        small.SetShown(true);
      }
      painted.cache->Get("UI/TIPS");
      if (std::string(step) == "a lid over part of it") lid.Put("Room/LID");
      if (std::string(step) == "the lid gone") lid.Remove();
      if (std::string(step) == "a glow over it") glow.Put("Room/GLOW");
      if (std::string(step) == "the glow fading") glow.SetTint(0.6f);
      painted.cache->Get("Room/LID");
      painted.cache->Get("Room/GLOW");
      ASSERT_TRUE(painter.Draw(painted.renderer, *painted.cache, stage, area, nullptr)) << step;
      DrawFrame(full.renderer, *full.cache, stage, area, nullptr);
      SDL_RenderPresent(painted.renderer);
      SDL_RenderPresent(full.renderer);
      EXPECT_EQ(std::memcmp(painted.surface->pixels, full.surface->pixels,
                            static_cast<std::size_t>(area.h) * static_cast<std::size_t>(painted.surface->pitch)),
                0)
          << step;
    }
  }
  for (View* v : {&painted, &full}) {
    v->cache.reset();
    v->decoder.reset();
    SDL_DestroyRenderer(v->renderer);
    SDL_FreeSurface(v->surface);
  }
  SDL_ResetHint(SDL_HINT_RENDER_SCALE_QUALITY);
}

TEST(PictureCacheCrop, AnOverlayKeepsItsPlaceOnScreen) {
  Folder folder;
  folder.Write("Room/SPOT", 720, 880, 0x00000000, 720 * 500 + 300, 0xffffffff);
  AllPictures pictures;
  Stage stage{pictures};
  stage.AddHolder("layer0", {0, 400, 720, 1280}).Put("Room/SPOT");
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  {
    Decoder decoder(folder.Roots(), 1);
    PictureCache cache(r, decoder, std::size_t{64} << 20, nullptr);
    DrawFrame(r, cache, stage, FitGameArea(720, 1280), nullptr, surface);
    SDL_RenderPresent(r);
    EXPECT_EQ(cache.Bytes(), 4u) << "only the visible pixel is kept";
  }
  auto at = [&](int x, int y) {
    return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] & 0xffffff;
  };
  // The holder's top edge is the top of the screen.
  EXPECT_EQ(at(300, 500), 0xffffffu);
  EXPECT_EQ(at(0, 0), 0u);
  EXPECT_EQ(at(301, 500), 0u);
  EXPECT_EQ(at(300, 501), 0u);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
}

TEST(PictureCacheSized, APictureDrawnAtAnotherSizeIsResizedOnce) {
  Folder folder;
  folder.Write("UI/HOME", 240, 240, 0x80ffff00, 0, 0xff000000);  // not one colour
  folder.Write("Room/BIG", 720, 880, 0xff00ff00, 3, 0xff000000);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  for (bool textures : {true, false}) {
    SCOPED_TRACE(textures ? "textures" : "surfaces");
    Decoder decoder(folder.Roots(), 1);
    PictureCache cache(r, decoder, std::size_t{64} << 20, nullptr, textures);
    EXPECT_EQ(cache.Surfaces(), !textures);
    const PictureCache::Entry& a = cache.GetSized("UI/HOME", 75, 75);
    EXPECT_EQ(a.w, 75);
    EXPECT_EQ(a.h, 75);
    EXPECT_EQ(&cache.GetSized("UI/HOME", 75, 75), &a) << "kept, not made again";
    EXPECT_EQ(cache.GetSized("UI/HOME", 240, 240).w, 240) << "its own size: the picture itself";
    {
      // On screen over the budget, the picture keeps its resized copy: made
      // again each frame, it would cost every frame milliseconds.
      std::size_t bytes = cache.Bytes();
      cache.BeginFrame();
      cache.Keep("UI/HOME");
      cache.SetBudget(0);
      EXPECT_EQ(cache.Bytes(), bytes);
      cache.SetBudget(std::size_t{64} << 20);
    }
    // The copy keeps the picture's colour and its transparency.
    Uint32 px = 0;
    if (textures) {
      SDL_SetRenderTarget(r, a.texture);
      SDL_Rect one{30, 30, 1, 1};
      ASSERT_EQ(SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4), 0) << SDL_GetError();
      SDL_SetRenderTarget(r, nullptr);
    } else {
      ASSERT_NE(a.surface, nullptr);
      px = static_cast<const Uint32*>(a.surface->pixels)[30 * a.surface->pitch / 4 + 30];
    }
    EXPECT_EQ(px >> 24, 0x80u);
    EXPECT_EQ(px & 0xffffff, 0xffff00u);
    EXPECT_EQ(cache.GetSized("Room/BIG", 700, 850).w, 720) << "large pictures are drawn scaled instead";
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
}

// A resized copy (a button, an item box) is made without a renderer: it must
// hold the pixels the renderer's own resize makes, for translucent, opaque
// and cropped pictures, made smaller and larger.
TEST(PictureCacheSized, ResizedCopiesHoldTheRenderersPixels) {
  Folder folder;
  // A pattern no two neighbours share; `margin` transparent pixels around it.
  auto write = [&](const std::string& path, int w, int h, int margin, bool opaque) {
    std::string file = folder.Write(path, 8, 8, 0);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0);
    for (int y = margin; y < h - margin; ++y)
      for (int x = margin; x < w - margin; ++x) {
        Uint32 v = static_cast<Uint32>(x * 7919 + y * 104729) * 2654435761u;
        Uint32 a = opaque ? 0xffu : 0x40u + (v >> 26) * 3;
        static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = (a << 24) | (v & 0xffffff);
      }
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
  };
  write("UI/GLASS", 240, 240, 0, false);
  write("UI/PLATE", 200, 160, 0, true);
  write("UI/BADGE", 240, 240, 37, false);  // kept without its margins
  struct Size {
    int w, h;
  };
  const Size sizes[] = {{75, 75}, {131, 97}, {300, 300}, {410, 388}};
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // as the window asks
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  Decoder decoder(folder.Roots(), 1);
  PictureCache byRenderer(r, decoder, std::size_t{64} << 20, nullptr, true);
  PictureCache bySurfaces(r, decoder, std::size_t{64} << 20, nullptr);
  for (const char* path : {"UI/GLASS", "UI/PLATE", "UI/BADGE"})
    for (Size z : sizes) {
      SCOPED_TRACE(std::string(path) + " at " + std::to_string(z.w) + "x" + std::to_string(z.h));
      const PictureCache::Entry& made = bySurfaces.GetSized(path, z.w, z.h);
      const PictureCache::Entry& drawn = byRenderer.GetSized(path, z.w, z.h);
      ASSERT_NE(made.surface, nullptr);
      ASSERT_NE(drawn.texture, nullptr);
      ASSERT_EQ(made.w, z.w);
      ASSERT_EQ(made.h, z.h);
      std::vector<Uint32> want(static_cast<std::size_t>(z.w * z.h));
      SDL_SetRenderTarget(r, drawn.texture);
      ASSERT_EQ(SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, want.data(), z.w * 4), 0) << SDL_GetError();
      SDL_SetRenderTarget(r, nullptr);
      int wrong = 0;
      for (int y = 0; y < z.h; ++y)
        for (int x = 0; x < z.w; ++x) {
          Uint32 got = static_cast<const Uint32*>(made.surface->pixels)[y * made.surface->pitch / 4 + x];
          Uint32 was = want[static_cast<std::size_t>(y * z.w + x)];
          if (got != was && wrong++ == 0)
            ADD_FAILURE() << "first difference at " << x << "," << y << ": " << std::hex << got << " against "
                          << was;
        }
      EXPECT_EQ(wrong, 0) << "pixels that differ";
    }
  SDL_ResetHint(SDL_HINT_RENDER_SCALE_QUALITY);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(target);
}

// Each decode holds its picture twice (as read and as scaled): however many
// are asked for at once, the decodes at work together stay within the
// scale's bound, two at a 1080-wide area and one at the largest.
TEST(Decoder, DecodesAtWorkStayWithinTheScalesBound) {
  EXPECT_EQ(DecodesAtOnce(1.5f), 2);
  EXPECT_EQ(DecodesAtOnce(3.0f), 1);
  EXPECT_GT(DecodesAtOnce(0.625f), 2);  // the default window's start-up
  Folder folder;
  std::vector<std::string> paths;
  for (int i = 0; i < 12; ++i) {
    paths.push_back("Room/P" + std::to_string(i));
    folder.Write(paths.back(), 720, 880, 0xff000000u + static_cast<Uint32>(i), 5, 0xffffffff);
  }
  for (float scale : {1.5f, 3.0f}) {
    Decoder decoder(folder.Roots(), 4);
    decoder.SetScale(scale);
    decoder.Request(paths);
    for (const std::string& p : paths) {
      Decoded d = decoder.Take(p);
      EXPECT_NE(d.surface, nullptr) << p;
      SDL_FreeSurface(d.surface);
    }
    EXPECT_GE(decoder.MostAtWork(), 1) << scale;
    EXPECT_LE(decoder.MostAtWork(), DecodesAtOnce(scale)) << scale;
  }
}

// The loop never waits for a worker that holds the decoder's lock (here one
// telling of a damaged file, held there): what it asks for meanwhile is
// handed over later, none of it lost.
TEST(Decoder, WhatIsAskedWhileAWorkerHoldsTheLockIsHandedOverLater) {
  Folder folder;
  folder.Write("Room/RED", 72, 88, 0xffff0000);
  std::ofstream(folder.Roots().dirs[0] + "/Room/BAD.png") << "not a picture";
  SDL_Surface* released = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
  ++released->refcount;  // ours too: freed by the decoder, it is still there to look at
  std::promise<void> inside, go;
  std::shared_future<void> going = go.get_future().share();
  {
    Decoder decoder(folder.Roots(), 2);
    bool told = false;
    decoder.onDamaged = [&](const std::string&, const std::string&, bool) {
      if (std::exchange(told, true)) return;
      inside.set_value();
      going.wait();
    };
    decoder.Request("Room/BAD");
    // As the loop's next frames do, until it is handed over.
    for (std::future<void> in = inside.get_future(); in.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready;)
      decoder.Finished();
    decoder.Request("Room/RED");
    decoder.Release(released);
    EXPECT_FALSE(decoder.TakeIfDone("Room/RED", Decoder::Lock::Try)) << "the lock is taken: not waited for";
    EXPECT_TRUE(decoder.Finished().empty());
    go.set_value();
    Decoded red = decoder.Take("Room/RED");
    ASSERT_NE(red.surface, nullptr);
    EXPECT_EQ(red.surface->w, 72);
    SDL_FreeSurface(red.surface);
    Decoded bad = decoder.Take("Room/BAD");
    EXPECT_EQ(bad.surface, nullptr);
  }
  EXPECT_EQ(released->refcount, 1) << "the released surface was freed";
  SDL_FreeSurface(released);
}

TEST(PictureCacheScale, AScaleChangeDecodesAgainAtTheNewSize) {
  Folder folder;
  folder.Write("Room/RED", 720, 880, 0xffff0000, -1, 0, 0xff00ff00);  // two colours
  folder.Write("Room/GREY", 720, 880, 0xff808080);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  {
    Decoder decoder(folder.Roots(), 1);
    PictureCache cache(r, decoder, std::size_t{64} << 20, nullptr);
    cache.SetScale(0.5f);
    EXPECT_EQ(cache.Get("Room/RED").w, 360);
    cache.SetScale(0.25f);
    EXPECT_FALSE(cache.Cached("Room/RED"));
    EXPECT_EQ(cache.Get("Room/RED").h, 220);
    EXPECT_EQ(cache.Bytes(), std::size_t{180} * 220 * 4);
    // A one-colour picture is drawn as a fill: its size is kept, one pixel of it.
    const PictureCache::Entry& grey = cache.Get("Room/GREY");
    EXPECT_TRUE(grey.solid);
    EXPECT_EQ(grey.w, 180);
    EXPECT_EQ(grey.h, 220);
    EXPECT_EQ(cache.Bytes(), std::size_t{180} * 220 * 4 + 4);
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace dome::sdl

namespace dome::sdl {
namespace {

// The pictures a view can lead to are kept, within a quarter of the budget,
// while the cache drops others; none is decoded for it (a decode ahead that is not
// shown is a decode too many).
TEST(PicturesAhead, TheNextViewsPicturesAreKeptAndNoneIsDecodedAhead) {
  Folder folder;
  // Whole pictures of more than one colour: a one-colour one takes a pixel.
  auto write = [&](const std::string& p) { folder.Write(p, 720, 880, 0xff102030, -1, 0, 0xff405060); };
  for (const char* p : {"Room/A", "Room/NEXT1", "Room/NEXT2", "Room/NEXT3"}) write(p);
  GameArea area{0, 0, 72, 128};
  const int budgetCount = static_cast<int>(PictureBudget(area.w) / WholePictureBytes(area.w));
  for (int i = 0; i < budgetCount; ++i) write("Room/OTHER" + std::to_string(i));
  std::string index = (fs::temp_directory_path() / ("dome_next_" + std::to_string(::getpid()) + ".txt")).string();
  std::ofstream(index) << "Room/A Room/NEXT1 Room/NEXT3 Room/NEXT2\nRoom/NEXT1 Room/A\n";
  NextPictures next = ReadNextPictures(index);
  fs::remove(index);
  ASSERT_EQ(next["Room/A"], (std::vector<std::string>{"Room/NEXT1", "Room/NEXT3", "Room/NEXT2"}));

  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 72, 128, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  {
    Decoder decoder(folder.Roots(), 2);
    PictureCache cache(r, decoder, PictureBudget(area.w), nullptr);
    cache.SetScale(0.1f);
    // Seen before, long ago.
    for (const char* p : {"Room/NEXT1", "Room/NEXT2"}) {
      cache.BeginFrame();
      cache.Get(p);
    }
    AllPictures pictures;
    Stage stage{pictures};
    stage.AddHolder("layer0").Put("Room/A");
    PicturesAhead ahead(next);
    cache.BeginFrame();
    cache.Get("Room/A");
    ahead.AfterFrame(stage, cache, area, false);
    // A budget's worth of other pictures comes and goes while the view shows.
    const int decodes = cache.Decodes();
    for (int i = 0; i < budgetCount; ++i) {
      cache.BeginFrame();
      cache.Get("Room/A");
      cache.Get("Room/OTHER" + std::to_string(i));
      ahead.AfterFrame(stage, cache, area, false);
    }
    for (int frame = 0; frame < 20; ++frame) {
      cache.BeginFrame();
      cache.Get("Room/A");
      ahead.AfterFrame(stage, cache, area, false);
      SDL_Delay(2);
    }
    EXPECT_EQ(cache.Decodes(), decodes + budgetCount) << "a picture was decoded ahead";
    EXPECT_FALSE(cache.Cached("Room/NEXT3")) << "never seen: not decoded ahead";
    // The likeliest, as far as a quarter of the budget holds them: here one.
    EXPECT_TRUE(cache.Cached("Room/NEXT1"));
    EXPECT_FALSE(cache.Cached("Room/NEXT2")) << "past the quarter of the budget kept for what is ahead";
    EXPECT_FALSE(cache.Cached("Room/OTHER0")) << "the others make room";
    EXPECT_FALSE(cache.Cached("Room/OTHER1"));
    EXPECT_TRUE(cache.Cached("Room/OTHER" + std::to_string(budgetCount - 1)));
    EXPECT_LE(cache.Bytes(), PictureBudget(area.w));
    int waits = cache.Waits();
    cache.BeginFrame();
    cache.Get("Room/NEXT1");  // the tap
    EXPECT_EQ(cache.Waits(), waits) << "a picture kept ahead was waited for";
    // A cue's icon over the frame stays while it shows, even when the budget
    // (here a tiny window's) holds nothing else.
    cache.Get("Room/OTHER0");
    ahead.AfterFrame(stage, cache, GameArea{0, 0, 4, 7}, true, {"Room/OTHER0"});
    EXPECT_FALSE(cache.Cached("Room/OTHER" + std::to_string(budgetCount - 1)));
    EXPECT_TRUE(cache.Cached("Room/OTHER0"));
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace dome::sdl
