// Where the window opens: as it was left when its whole frame fits a display,
// else fitted and centred; never below its least size.
#include <gtest/gtest.h>

#include "backends/sdl/window_place.h"

namespace dome::sdl {
namespace {

// The position belongs to the frame's outer corner, the size to the area inside it. The frame adds
// 1 + 1 to the width and 20 + 5 to the height, which the sizes in the cases below count on.
WindowState Left(int x, int y, int w, int h) {
  WindowState s;
  s.x = x;
  s.y = y;
  s.width = w;
  s.height = h;
  s.frame = {1, 20, 1, 5};
  return s;
}

// 1055 + 25 is exactly 1080, so touching the edge still fits, while 300 + 770 + 25 = 1095 does not
// and the window moves at its old size. On the 768 high display 743 is left inside the frame, and
// 560 x 743 / 1000 gives 416, so the shape is kept.
TEST(WindowPlace, ARememberedWindowComesBackOrIsFittedWhole) {
  const std::vector<Bounds> big{{0, 0, 1920, 1080}}, small{{0, 0, 1366, 768}};
  const std::vector<Bounds> two{{0, 0, 1920, 1080}, {1920, 0, 1366, 768}};
  struct Case {
    const char* what;
    WindowState left;
    std::vector<Bounds> displays;
    int x, y, w, h;  // -1: any place that fits
  } cases[] = {
      {"where it was", Left(613, 217, 450, 800), big, 613, 217, 450, 800},
      {"its frame touching the edges", Left(0, 0, 1918, 1055), big, 0, 0, 1918, 1055},
      {"on the second display", Left(2000, 10, 450, 700), two, 2000, 10, 450, 700},
      {"its frame's bottom off the screen", Left(100, 300, 450, 770), big, -1, -1, 450, 770},
      {"off every display", Left(5000, 5000, 450, 800), big, -1, -1, 450, 800},
      {"large, on a small screen", Left(1300, 40, 560, 1000), small, -1, -1, 416, 743},
      {"large, across to the small display", Left(1930, 40, 560, 1000), two, -1, -1, 416, 743},
      {"smaller than the least size", Left(10, 10, 123, 97), big, 10, 10, 270, 480},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Placement p = PlaceWindow(c.left, c.displays);
    EXPECT_EQ(p.w, c.w);
    EXPECT_EQ(p.h, c.h);
    // Both are optional and are read through * below, so an unset one has to end the test here.
    ASSERT_TRUE(p.x && p.y);
    if (c.x >= 0) {
      EXPECT_EQ(*p.x, c.x);
      EXPECT_EQ(*p.y, c.y);
    }
    // Checked for the -1 cases too: the window with its frame must lie whole within one display,
    // not spread over two.
    const WindowFrame& f = c.left.frame;
    Bounds outer{*p.x, *p.y, p.w + f.left + f.right, p.h + f.top + f.bottom};
    bool fits = false;
    for (const Bounds& d : c.displays) fits = fits || d.Holds(outer);
    EXPECT_TRUE(fits) << *p.x << " " << *p.y;
  }
}

// 800 high is the most a first window gets; 691 is nine tenths of 768, and 388 follows at 9:16. On
// the 500 high display the least size, 270 x 480, wins.
TEST(WindowPlace, TheFirstRunIsPortraitAndCentred) {
  struct Case {
    Bounds display;
    int w, h;
  } cases[] = {{{0, 0, 1920, 1080}, 450, 800}, {{0, 0, 1366, 768}, 388, 691}, {{0, 0, 800, 500}, 270, 480}};
  for (const Case& c : cases) {
    Placement p = PlaceWindow({}, {c.display});
    EXPECT_EQ(p.w, c.w);
    EXPECT_EQ(p.h, c.h);
    ASSERT_TRUE(p.x && p.y);
    EXPECT_EQ(*p.x, (c.display.w - p.w) / 2);
  }
  // Without displays to ask, SDL centres it.
  Placement unknown = PlaceWindow({}, {});
  EXPECT_FALSE(unknown.x);
  EXPECT_EQ(unknown.h, 800);
}

// 240 x 320 is below the least size both ways, so the display's own size becomes the limit.
TEST(WindowPlace, TheLeastSizeFitsATinyDisplay) {
  EXPECT_EQ(MinimumWindow({{0, 0, 1920, 1080}}).w, kMinWindowW);
  EXPECT_EQ(MinimumWindow({{0, 0, 1920, 1080}}).h, kMinWindowH);
  Bounds tiny = MinimumWindow({{0, 0, 240, 320}});
  EXPECT_EQ(tiny.w, 240);
  EXPECT_EQ(tiny.h, 320);
}

}  // namespace
}  // namespace dome::sdl
