// Timed sequences: first step at once, exact waits, overlapping sequences,
// frame waits, destruction with their owner, alpha ramps, stopping one
// sequence through its handle, and child sequences awaited by a parent.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "common/sequence.h"

namespace dome {
namespace {

struct Recorder {
  Sequences sequences;
  std::vector<std::string> log;
  double now = 0;

  void Advance(int frames, float delta) {
    for (int i = 0; i < frames; ++i) {
      now += delta;
      sequences.Tick(now, delta);
    }
  }

  Sequence Steps(std::string name, double wait, int count) {
    for (int i = 0; i < count; ++i) {
      log.push_back(name + std::to_string(i) + "@" + std::to_string(static_cast<int>(sequences.Now() * 1000 + 0.5)));
      co_await Wait{wait};
    }
    log.push_back(name + "end");
  }

  Sequence Frames(int* counter, float* total) {
    for (;;) {
      float dt = co_await NextFrame{};
      ++*counter;
      *total += dt;
    }
  }
};

TEST(Sequences, FirstStepRunsAtOnceAndTheCallerGoesOn) {
  Recorder r;
  r.sequences.Start(r.Steps("a", 1.0, 2));
  ASSERT_EQ(r.log.size(), 1u);
  EXPECT_EQ(r.log[0], "a0@0");
  EXPECT_EQ(r.sequences.Running(), 1u);
}

TEST(Sequences, WaitsAreExactAtAnyFrameRate) {
  // Three 0.5 s waits end at 0.5, 1.0 and 1.5 s whatever the frame length,
  // resumed in the first frame at or after each.
  for (float fps : {60.0f, 30.0f, 7.0f}) {
    Recorder r;
    r.sequences.Start(r.Steps("a", 0.5, 3));
    r.Advance(static_cast<int>(fps * 2), 1.0f / fps);
    ASSERT_EQ(r.log.size(), 4u) << fps;
    EXPECT_EQ(r.log.back(), "aend") << fps;
    // The wake times are computed from the previous wake, so a slow frame rate
    // delays each step by less than a frame, without accumulating.
    double third = 0;
    std::sscanf(r.log[2].c_str(), "a2@%lf", &third);
    EXPECT_LE(std::abs(third / 1000 - 1.0), 1.0 / fps + 1e-6) << r.log[2];
  }
}

TEST(Sequences, OverlappingSequencesInterleave) {
  Recorder r;
  r.sequences.Start(r.Steps("a", 0.3, 2));
  r.sequences.Start(r.Steps("b", 0.2, 2));
  r.Advance(60, 1.0f / 60);
  std::vector<std::string> expect = {"a0@0", "b0@0", "b1@200", "a1@300", "bend", "aend"};
  EXPECT_EQ(r.log, expect);
  EXPECT_EQ(r.sequences.Running(), 0u);
}

TEST(Sequences, NextFrameResumesEveryFrameWithItsDuration) {
  Recorder r;
  int count = 0;
  float total = 0;
  r.sequences.Start(r.Frames(&count, &total));
  r.Advance(10, 0.02f);
  EXPECT_EQ(count, 10);
  EXPECT_NEAR(total, 0.2f, 1e-5);
}

// A sequence that touches its owner after a wait: destroying the owner must
// end it without a resume (the address sanitizer build checks the memory).
struct Owner {
  Sequences sequences;
  std::unique_ptr<int> value = std::make_unique<int>(1);
  Sequence Touch() {
    co_await Wait{0.5};
    *value += 1;
  }
};

TEST(Sequences, EndWithTheirOwner) {
  double now = 0;
  {
    auto owner = std::make_unique<Owner>();
    owner->sequences.Start(owner->Touch());
    owner->sequences.Start(owner->Touch());
    EXPECT_EQ(owner->sequences.Running(), 2u);
    owner.reset();
  }
  now += 1;  // nothing is left to resume
  Sequences other;
  other.Tick(now, 0.016f);
  EXPECT_EQ(other.Running(), 0u);
}

// Starting a sequence from inside another's step runs its first step at once,
// and it is not resumed a second time in the same tick.
struct Nested {
  Sequences sequences;
  std::vector<std::string> log;
  Sequence Inner() {
    log.push_back("inner start");
    co_await NextFrame{};
    log.push_back("inner next");
  }
  Sequence Outer() {
    co_await Wait{0.1};
    sequences.Start(Inner());
    log.push_back("outer after start");
  }
};

TEST(Sequences, StartedFromAStepRunsFirstStepAtOnce) {
  Nested n;
  n.sequences.Start(n.Outer());
  n.sequences.Tick(0.1, 0.1f);
  EXPECT_EQ(n.log, (std::vector<std::string>{"inner start", "outer after start"}));
  n.sequences.Tick(0.2, 0.1f);
  EXPECT_EQ(n.log.back(), "inner next");
}

// The fade loops the ramp stands for, written out: per frame the time moves by
// the frame's duration, the next frame computes and shows alpha, and the first
// alpha past the bound ends it.
struct HandLoop {
  Sequences sequences;
  float alpha = 0, time = 0, fadetime = 0;
  std::vector<float> shown;
  bool done = false;

  Sequence Rising() {
    for (;;) {
      if (alpha > 1) break;
      time += sequences.Delta();
      co_await NextFrame{};
      alpha = time / fadetime;
      shown.push_back(alpha);
    }
    done = true;
  }
  Sequence Falling() {
    while (alpha >= 0) {
      time -= sequences.Delta();
      co_await NextFrame{};
      alpha = time / fadetime;
      shown.push_back(alpha);
    }
    done = true;
  }
};

struct Ramped {
  Sequences sequences;
  float alpha = 0, time = 0, fadetime = 0;
  std::vector<float> shown;
  bool done = false;
  double endedAt = -1, waitedTo = -1;

  Sequence Run(Ramp ramp) {
    auto show = [this](float a) { shown.push_back(a); };
    co_await AlphaRamp(alpha, time, fadetime, ramp, show);
    done = true;
    endedAt = sequences.Now();
    co_await Wait{0.5};
    waitedTo = sequences.Now();
  }
};

// Frame durations as a desktop gives them: uneven, never all alike.
std::vector<float> UnevenFrames(int n) {
  std::vector<float> out;
  for (int i = 0; i < n; ++i) out.push_back(i % 3 == 0 ? 0.0167f : i % 3 == 1 ? 0.0161f : 0.0249f);
  return out;
}

TEST(AlphaRamps, MatchTheHandWrittenLoopValueForValue) {
  struct Case {
    Ramp ramp;
    float alpha, time, fadetime;
    std::vector<float> frames;
  } cases[] = {
      {Ramp::Rising, 0, 0, 2, std::vector<float>(200, 1.0f / 60)},
      {Ramp::Rising, 0, 0, 5, UnevenFrames(400)},
      {Ramp::Rising, 0, 0, 1.5f, std::vector<float>(200, 1.0f / 30)},
      {Ramp::Falling, 1, 1, 1, std::vector<float>(100, 1.0f / 60)},
      {Ramp::Falling, 1, 0.5f, 0.5f, UnevenFrames(60)},
  };
  for (const Case& k : cases) {
    HandLoop hand;
    Ramped ramped;
    hand.alpha = ramped.alpha = k.alpha;
    hand.time = ramped.time = k.time;
    hand.fadetime = ramped.fadetime = k.fadetime;
    // Both start inside a frame, as a sequence does after a wait.
    hand.sequences.Tick(0.02, 0.02f);
    ramped.sequences.Tick(0.02, 0.02f);
    hand.sequences.Start(k.ramp == Ramp::Rising ? hand.Rising() : hand.Falling());
    ramped.sequences.Start(ramped.Run(k.ramp));
    double now = 0.02;
    for (float dt : k.frames) {
      now += dt;
      hand.sequences.Tick(now, dt);
      ramped.sequences.Tick(now, dt);
      ASSERT_EQ(ramped.done, hand.done) << "at " << now;
    }
    ASSERT_TRUE(hand.done);
    EXPECT_EQ(ramped.shown, hand.shown);  // exact: the same float operations
    EXPECT_EQ(ramped.alpha, hand.alpha);
    EXPECT_EQ(ramped.time, hand.time);
    // The last value shown is the first past the bound.
    ASSERT_GE(ramped.shown.size(), 2u);
    float last = ramped.shown.back(), before = ramped.shown[ramped.shown.size() - 2];
    if (k.ramp == Ramp::Rising)
      EXPECT_TRUE(last > 1 && before <= 1) << before << " " << last;
    else
      EXPECT_TRUE(last < 0 && before >= 0) << before << " " << last;
  }
}

TEST(AlphaRamps, PastTheBoundAlreadyGoesStraightOn) {
  Ramped r;
  r.alpha = 1.5f;
  r.fadetime = 1;
  r.sequences.Start(r.Run(Ramp::Rising));
  EXPECT_TRUE(r.done);
  EXPECT_TRUE(r.shown.empty());
  EXPECT_EQ(r.time, 0);
}

TEST(AlphaRamps, AWaitAfterTheRampCountsFromItsLastFrame) {
  Ramped r;
  r.fadetime = 0.1f;
  r.sequences.Start(r.Run(Ramp::Rising));
  double now = 0;
  for (int i = 0; i < 60; ++i) {
    now += 1.0 / 60;
    r.sequences.Tick(now, 1.0f / 60);
  }
  ASSERT_TRUE(r.done);
  EXPECT_NEAR(r.waitedTo - r.endedAt, 0.5, 1e-9);
  EXPECT_EQ(r.sequences.Running(), 0u);
}

struct Stoppable {
  Sequences sequences;
  std::vector<std::string> log;
  SequenceHandle other;
  std::unique_ptr<int> value = std::make_unique<int>(0);

  Sequence Counter(std::string name) {
    for (;;) {
      log.push_back(name);
      ++*value;
      co_await Wait{0.1};
    }
  }
  // Stops another sequence from inside its own step, in the frame in which
  // that one has just run.
  Sequence Stopper() {
    co_await Wait{0.15};
    other.Stop();
    log.push_back("stopped");
  }
};

TEST(SequenceHandles, AStoppedSequenceIsNeverResumedAndEndsAtTheFrame) {
  Stoppable s;
  SequenceHandle a = s.sequences.Start(s.Counter("a"));
  s.sequences.Start(s.Counter("b"));
  a.Stop();
  EXPECT_EQ(s.sequences.Running(), 2u);  // not ended before the next frame
  s.sequences.Tick(0.1, 0.1f);
  EXPECT_EQ(s.sequences.Running(), 1u);
  s.sequences.Tick(0.2, 0.1f);
  EXPECT_EQ(s.log, (std::vector<std::string>{"a", "b", "b", "b"}));
  a.Stop();  // already ended: nothing happens
  SequenceHandle{}.Stop();
  EXPECT_EQ(s.sequences.Running(), 1u);
}

TEST(SequenceHandles, StoppedFromAnotherSequenceEndsOutsideItsResume) {
  Stoppable s;
  s.other = s.sequences.Start(s.Counter("a"));
  s.sequences.Start(s.Stopper());
  double now = 0;
  for (int i = 0; i < 10; ++i) s.sequences.Tick(now += 0.1, 0.1f);
  EXPECT_EQ(s.log, (std::vector<std::string>{"a", "a", "a", "stopped"}));
  EXPECT_EQ(s.sequences.Running(), 0u);
  EXPECT_EQ(*s.value, 3);
}

TEST(SequenceHandles, AStoppedRampShowsNoMore) {
  Ramped r;
  r.fadetime = 1;
  SequenceHandle h = r.sequences.Start(r.Run(Ramp::Rising));
  r.sequences.Tick(1.0 / 60, 1.0f / 60);
  r.sequences.Tick(2.0 / 60, 1.0f / 60);
  std::size_t shown = r.shown.size();
  h.Stop();
  r.sequences.Tick(3.0 / 60, 1.0f / 60);
  EXPECT_EQ(r.shown.size(), shown);
  EXPECT_FALSE(r.done);
  EXPECT_EQ(r.sequences.Running(), 0u);
}


// A parent that awaits children: the log shows each step with its game time.
struct Family {
  Sequences sequences;
  std::vector<std::string> log;
  bool* childFrameGone = nullptr;

  void Note(const std::string& what) {
    log.push_back(what + "@" + std::to_string(static_cast<int>(sequences.Now() * 1000 + 0.5)));
  }
  Sequence Child(std::string name, double wait, int count) {
    for (int i = 0; i < count; ++i) {
      Note(name + std::to_string(i));
      co_await Wait{wait};
    }
    Note(name + " end");
  }
  Sequence GrandParent() {
    Note("top");
    co_await Parent();
    Note("top end");
  }
  Sequence Parent() {
    co_await Wait{0.1};
    co_await Child("a", 0.25, 2);
    co_await Child("now", 0, 0);  // never waits: no frame passes
    co_await Wait{0.1};
    Note("parent end");
  }
  struct Guard {
    bool* gone;
    ~Guard() { *gone = true; }
  };
  Sequence Forever() {
    Guard g{childFrameGone};
    for (;;) co_await NextFrame{};
  }
  Sequence AwaitsForever() { co_await Forever(); }
};

TEST(ChildSequences, RunInTheirParentsTimeAndHandBackInTheSameFrame) {
  // The child's waits go on from the parent's last wake, and the parent's
  // next wait from the child's: 0.1 + 2 x 0.25 + 0.1 s exactly. At 7 frames a
  // second each step comes in the first frame at or after its time, and a
  // child that ends hands back in its own frame.
  struct Case {
    float fps;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {60, {"top@0", "a0@100", "a1@350", "a end@600", "now end@600", "parent end@700", "top end@700"}},
      {7, {"top@0", "a0@143", "a1@429", "a end@714", "now end@714", "parent end@857", "top end@857"}},
  };
  for (const Case& c : cases) {
    Family f;
    f.sequences.Start(f.GrandParent());
    double now = 0;
    for (int i = 0; i < static_cast<int>(c.fps); ++i) f.sequences.Tick(now += 1.0 / c.fps, 1.0f / c.fps);
    EXPECT_EQ(f.log, c.log) << c.fps;
    EXPECT_EQ(f.sequences.Running(), 0u);
  }
}

TEST(ChildSequences, EndWithTheSequenceThatAwaitsThem) {
  bool gone = false;
  {
    Family f;
    f.childFrameGone = &gone;
    SequenceHandle h = f.sequences.Start(f.AwaitsForever());
    f.sequences.Tick(0.1, 0.1f);
    EXPECT_FALSE(gone);
    h.Stop();
    f.sequences.Tick(0.2, 0.1f);
    EXPECT_TRUE(gone);
    EXPECT_EQ(f.sequences.Running(), 0u);
  }
  gone = false;
  {
    Family f;
    f.childFrameGone = &gone;
    f.sequences.Start(f.AwaitsForever());
    f.sequences.Tick(0.1, 0.1f);
  }
  EXPECT_TRUE(gone) << "destroyed with the owner";
}

}  // namespace
}  // namespace dome
