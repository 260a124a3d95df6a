// Recording a window session as a runner script and playing scripts back.
#include <gtest/gtest.h>

#include "host/record_replay.h"
#include "support/game_fixture.h"

namespace dome::host {
namespace {

// A window session on the real game: frames of uneven length (a display that
// stutters), releases at reference positions, recorded as the window does.
struct Session {
  struct Tap {
    double at;  // game time of the release
    float x, y;
  };
  static std::string Record(test::Game& g, const std::vector<Tap>& taps, double until) {
    const float deltas[] = {1 / 60.f, 1 / 144.f, 1 / 30.f, 1 / 75.f, 0.1f, 1 / 60.f, 1 / 240.f};
    Recorder rec(720, 1280);
    auto& in = g.runner().input();
    std::size_t next = 0, k = 0;
    double t = 0;
    while (t < until) {
      float d = deltas[k++ % std::size(deltas)];
      FrameInput fi;
      if (next < taps.size() && t + d >= taps[next].at) {
        fi.released = true;
        fi.x = taps[next].x;
        fi.y = taps[next].y;
        if (Button* b = g.runner().stage().ButtonAt(fi.x, fi.y)) fi.clicked = b->Name();
        ++next;
      }
      StepFrame(g.runner().manager(), in, fi, d);
      rec.Frame(d, fi);
      t += d;
    }
    rec.CatchUp();
    return rec.Text();
  }
};

// A finished fade overshoots below 0 by a last frame's worth, which depends on
// the frame lengths; every value below 0 draws the same (transparent).
std::string Canonical(std::string dump) {
  for (std::size_t p = dump.find("alpha=-"); p != std::string::npos; p = dump.find("alpha=-", p + 7)) {
    std::size_t end = dump.find('\n', p);
    dump.replace(p + 7, end - (p + 7), "");
  }
  return dump;
}

TEST(Record, ReplayedHeadlessReachesTheSameState) {
  // Language, then taps inside and right after the opening (blocked, then
  // taken), into the main screen and a few taps there.
  const std::vector<Session::Tap> taps = {
      {0.4, 360, 510}, {2.0, 360, 640}, {4.55, 360, 640}, {6.0, 100, 800}, {6.8, 600, 900}, {7.5, 360, 84}};
  test::Game window;
  std::string script = Session::Record(window, taps, 9.0);
  EXPECT_EQ(script.rfind("size 720 1280\n", 0), 0u) << script;

  test::Game replay;
  ASSERT_TRUE(replay.Do(script)) << script;
  EXPECT_EQ(replay.ScreenName(), window.ScreenName()) << script;
  EXPECT_EQ(Canonical(replay.Dump()), Canonical(window.Dump())) << script;
  EXPECT_NEAR(replay.runner().manager().Now(), window.runner().manager().Now(), 1.0 / 60) << script;
}

TEST(Record, WaitsAreWholeFramesAndAdOutcomesPrecedeTheirInput) {
  Recorder rec(450, 800);
  rec.Frame(0.5f, {});
  rec.Frame(0.01f, {true, 100, 200, ""});
  rec.Frame(1 / 60.f, {true, 360, 84, "tipsButton"});
  rec.AdEnded(false);
  rec.Frame(0.25f, {});
  rec.Quit();
  const std::vector<std::string> want = {"size 450 800", "wait 0.5",   "tap 100 200", "ad noreward",
                                         "click tipsButton", "wait 0.25", "quit"};
  EXPECT_EQ(rec.Lines(), want);
}

TEST(Replay, WaitsPassGameTimeAndInputTakesOneFrame) {
  auto parsed = host::ParseScript(
      "size 360 640\nwait 0.05\ntappx 180 320\nad noreward\nhotspots on\nclick homeButton\nhotspots off\nquit\n");
  ASSERT_FALSE(parsed.error);
  Replay r(parsed.commands);
  int idle = 0;
  Replay::Step s = r.Next(1 / 60.f);
  while (!s.input.released) {
    ++idle;
    s = r.Next(1 / 60.f);
  }
  EXPECT_EQ(idle, 3);  // 0.05 s at 60 Hz
  EXPECT_FLOAT_EQ(s.input.x, 360);
  EXPECT_FLOAT_EQ(s.input.y, 640);
  s = r.Next(1 / 60.f);
  EXPECT_EQ(s.input.clicked, "homeButton");
  ASSERT_TRUE(s.adReward);
  EXPECT_FALSE(*s.adReward);
  ASSERT_TRUE(s.hotspots);  // held from before the click, as the window would show it
  EXPECT_TRUE(*s.hotspots);
  s = r.Next(1 / 60.f);
  ASSERT_TRUE(s.hotspots);
  EXPECT_FALSE(*s.hotspots);
  EXPECT_TRUE(s.quit);
  EXPECT_TRUE(r.Done());
}

}  // namespace
}  // namespace dome::host
