// Touch regions: strict edges, scaling on other screen sizes, absent regions,
// and the poll's debug line.
#include <gtest/gtest.h>

#include <iostream>

#include "common/touch.h"
#include "host/frame_step.h"
#include "host/trace.h"
#include "backends/headless/headless_platform.h"

namespace dome {
namespace {

struct Fixture {
  host::PointerInput input;
  Touch touch{input};
  void At(int w, int h, float px, float py) {
    input.width = w;
    input.height = h;
    input.x = px;
    input.y = py;
  }
};

TEST(Touch, RegionTestIsStrictAndScaled) {
  const TouchPoint region(100, 400, 620, 1320);  // reaches beyond the top
  struct Case {
    int w, h;
    float px, py;
    bool inside;
  } cases[] = {
      {720, 1280, 360, 640, true},
      {720, 1280, 100, 640, false},    // on the left edge
      {720, 1280, 620, 640, false},    // on the right edge
      {720, 1280, 360, 400, false},    // on the bottom edge
      {720, 1280, 360, 401, true},
      {720, 1280, 360, 1280, true},    // the very top is inside a region ending at 1320
      {1080, 1920, 540, 960, true},    // reference (360, 640)
      {1440, 2560, 720, 1280, true},   // the same reference point
      {1080, 1920, 150, 960, false},   // reference x exactly 100
      {360, 1280, 50, 640, false},     // other proportions: x is stretched to reference 100
      {360, 1280, 51, 640, true},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.At(c.w, c.h, c.px, c.py);
    EXPECT_EQ(f.touch.CheckTouchPos(region), c.inside) << c.w << "x" << c.h << " at " << c.px << "," << c.py;
  }
}

TEST(Touch, AbsentRegionNeverMatches) {
  Fixture f;
  f.At(720, 1280, 0, 0);
  EXPECT_FALSE(f.touch.CheckTouchPos(nullptr));
  EXPECT_FALSE(f.touch.CheckTouchPos(TouchPoint(600, 0, 100, 1280)));  // start not below end
}

TEST(Touch, ScaleFactorsFollowTheScreen) {
  Fixture f;
  f.At(1080, 1920, 0, 0);
  f.touch.AdjustTouchPoint();
  EXPECT_FLOAT_EQ(f.touch.adjustWidth, 720.0f / 1080);
  EXPECT_FLOAT_EQ(f.touch.adjustHeight, 1280.0f / 1920);
}

TEST(Touch, PollLogsEachReleaseOnce) {
  host::Trace trace(std::cout, [] { return 0.0; });
  headless::Log log(trace);
  log.keepLines = true;
  Fixture f;
  f.At(720, 1280, 540.5f, 960);
  EXPECT_FALSE(f.touch.PollRelease(log));
  EXPECT_TRUE(log.lines.empty());
  f.input.released = true;
  EXPECT_TRUE(f.touch.PollRelease(log));
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0], "X= 540.5 Y= 960");
}

}  // namespace
}  // namespace dome
