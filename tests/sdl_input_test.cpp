// Window input: the letterboxed game area, the mapping of window positions into
// it, which SDL events count as the primary pointer's release, and the holds
// that ask for the hotspot outlines.
#include <gtest/gtest.h>

#include "backends/sdl/game_area.h"
#include "backends/sdl/pointer.h"

namespace dome::sdl {
namespace {

TEST(GameArea, KeepsNineBySixteenCentred) {
  struct Case {
    int w, h;
    GameArea want;
  };
  const Case cases[] = {
      {450, 800, {0, 0, 450, 800}},     // the default window: no bars
      {720, 1280, {0, 0, 720, 1280}},
      {1000, 800, {275, 0, 450, 800}},  // wide: bars left and right
      {450, 1000, {0, 100, 450, 800}},  // tall: bars above and below
      {901, 1600, {0, 0, 900, 1600}},   // one pixel too wide: rounding, not stretching
      {0, 0, {0, 0, 1, 1}},             // a collapsed window still has an area
  };
  for (const Case& c : cases) {
    GameArea a = FitGameArea(c.w, c.h);
    EXPECT_EQ(a.x, c.want.x) << c.w << "x" << c.h;
    EXPECT_EQ(a.y, c.want.y) << c.w << "x" << c.h;
    EXPECT_EQ(a.w, c.want.w) << c.w << "x" << c.h;
    EXPECT_EQ(a.h, c.want.h) << c.w << "x" << c.h;
  }
}

TEST(GameArea, WindowPositionsBecomeGamePixelsFromTheBottomLeft) {
  GameArea a = FitGameArea(1000, 800);  // x 275 .. 725
  struct Case {
    float px, py;
    bool inside;
    float gx, gy;
  };
  const Case cases[] = {
      {275, 800, true, 0, 0},       // bottom left corner of the area
      {725, 0, true, 450, 800},     // top right
      {500, 200, true, 225, 600},
      {100, 400, false, 0, 0},      // on the left bar
      {800, 400, false, 0, 0},      // on the right bar
  };
  for (const Case& c : cases) {
    auto g = ToGamePixels(a, c.px, c.py);
    ASSERT_EQ(g.has_value(), c.inside) << c.px << "," << c.py;
    if (!g) continue;
    EXPECT_FLOAT_EQ(g->x, c.gx);
    EXPECT_FLOAT_EQ(g->y, c.gy);
  }
  GamePoint ref = ToReference(a, {225, 600});
  EXPECT_FLOAT_EQ(ref.x, 360);
  EXPECT_FLOAT_EQ(ref.y, 960);
}

SDL_Event Mouse(Uint32 type, Uint8 button, Uint32 which, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

TEST(Pointer, LeftMouseReleaseCounts) {
  PointerState s;
  EXPECT_FALSE(ReadRelease(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 10, 20), s));
  auto r = ReadRelease(Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 0, 10, 20), s);
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->normalised);
  EXPECT_EQ(r->x, 10);
  EXPECT_EQ(r->y, 20);
  EXPECT_FALSE(ReadRelease(Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 0, 10, 20), s));
}

TEST(Pointer, ATouchCountsOnce) {
  PointerState s;
  int releases = 0;
  const SDL_Event events[] = {
      Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f),
      Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID, 225, 400),
      Finger(SDL_FINGERUP, 7, 0.5f, 0.25f),
      Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID, 225, 400),  // SDL's copy
  };
  for (const SDL_Event& e : events) {
    if (auto r = ReadRelease(e, s)) {
      ++releases;
      EXPECT_TRUE(r->normalised);
      EXPECT_FLOAT_EQ(r->y, 0.25f);
    }
  }
  EXPECT_EQ(releases, 1);
  // Once the first finger is up, the next touch is primary again.
  ReadRelease(Finger(SDL_FINGERDOWN, 9, 0.1f, 0.1f), s);
  EXPECT_TRUE(ReadRelease(Finger(SDL_FINGERUP, 9, 0.1f, 0.1f), s));
}

// Two fingers down together hold the hotspot outlines until both are up, and
// neither of them taps, in whichever order they leave.
TEST(Pointer, TwoFingersHoldTheHotspotsAndTapNothing) {
  struct Case {
    const char* what;
    SDL_FingerID firstUp, secondUp;
  } cases[] = {{"the first finger leaves first", 7, 8}, {"the second finger leaves first", 8, 7}};
  for (const Case& c : cases) {
    PointerState s;
    EXPECT_FALSE(ReadRelease(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), s));
    EXPECT_FALSE(HotspotsHeld(s)) << c.what;  // one finger is a tap on its way
    EXPECT_FALSE(ReadRelease(Finger(SDL_FINGERDOWN, 8, 0.2f, 0.2f), s));
    EXPECT_TRUE(HotspotsHeld(s)) << c.what;
    EXPECT_FALSE(ReadRelease(Finger(SDL_FINGERUP, c.firstUp, 0.5f, 0.5f), s)) << c.what;
    EXPECT_TRUE(HotspotsHeld(s)) << c.what;  // one finger still holds
    EXPECT_FALSE(ReadRelease(Finger(SDL_FINGERUP, c.secondUp, 0.2f, 0.2f), s)) << c.what;
    EXPECT_FALSE(HotspotsHeld(s)) << c.what;
    // The next touch taps again.
    ReadRelease(Finger(SDL_FINGERDOWN, 9, 0.1f, 0.1f), s);
    EXPECT_TRUE(ReadRelease(Finger(SDL_FINGERUP, 9, 0.1f, 0.1f), s)) << c.what;
  }
}

SDL_Event Key(Uint32 type, SDL_Keycode key) {
  SDL_Event e{};
  e.type = type;
  e.key.type = type;
  e.key.keysym.sym = key;
  return e;
}

TEST(Pointer, TheHKeyHoldsTheHotspotsWhileItIsDown) {
  PointerState s;
  ReadRelease(Key(SDL_KEYDOWN, SDLK_h), s);
  EXPECT_TRUE(HotspotsHeld(s));
  // A click while it is held still taps: the outlines only show where.
  EXPECT_TRUE(ReadRelease(Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 0, 10, 20), s));
  ReadRelease(Key(SDL_KEYUP, SDLK_g), s);
  EXPECT_TRUE(HotspotsHeld(s));
  ReadRelease(Key(SDL_KEYUP, SDLK_h), s);
  EXPECT_FALSE(HotspotsHeld(s));
  // The window losing the focus never sees the key come up.
  ReadRelease(Key(SDL_KEYDOWN, SDLK_h), s);
  SDL_Event lost{};
  lost.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  ReadRelease(lost, s);
  EXPECT_FALSE(HotspotsHeld(s));
}

}  // namespace
}  // namespace dome::sdl
