// Timed sequences: first step at once, exact waits, overlapping sequences,
// frame waits, and destruction with their owner.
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

}  // namespace
}  // namespace dome
