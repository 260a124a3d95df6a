// Random play with the invariants checked after every event, and the solver
// that proves no reachable saved state is a dead end.
#include <gtest/gtest.h>

#include <sstream>

#include "common/picture_catalogue.h"
#include "playtest/monkey.h"
#include "solver/solver.h"
#include "store/memory_store.h"

namespace dome::playtest {

using solver::SolveToEnd;
namespace {

std::string StoreText(const std::vector<StoreEntry>& entries) {
  std::ostringstream o;
  for (const StoreEntry& e : entries)
    o << "store " << e.key << (e.isInt ? " int " : " text ") << (e.isInt ? std::to_string(e.intValue) : e.textValue)
      << '\n';
  return o.str();
}

MemoryStore CopyOf(const std::vector<StoreEntry>& entries) {
  MemoryStore s;
  for (const StoreEntry& e : entries) {
    if (e.isInt)
      s.SetInt(e.key, e.intValue);
    else
      s.SetText(e.key, e.textValue);
  }
  return s;
}

// Starts the application on the store and lets the solver play to the end.
std::string SolveFrom(Store& store) {
  std::ostringstream out, err;
  Runner r(store, headless::RunnerOptions{}, out, err);
  if (!r.Begin()) return "the title screen does not start";
  return SolveToEnd(r);
}

TEST(Solver, FinishesANewGame) {
  MemoryStore store;
  EXPECT_EQ(SolveFrom(store), "");
  EXPECT_EQ(store.GetInt("CHAPTERNUM"), 2);
}

MonkeyOptions Guided(std::uint64_t seed, long events) {
  MonkeyOptions o;
  o.seed = seed;
  o.events = events;
  o.catalogue = &PictureCatalogue();
  o.guidedShare = 0.5;
  o.guide = SolverGuide;
  return o;
}

TEST(RandomPlay, EveryCheckHoldsOverSeveralSeeds) {
  // About 100,000 events; half of them steered by the solver so that play
  // reaches room 2 and the ending, not only the tutorial.
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    MonkeyOptions o = Guided(seed, 10000);
    MemoryStore store;
    MonkeyResult r = RunMonkey(o, store);
    if (!r.failure.empty()) {
      auto shortest = Shrink(r.events, o, r.failure, 400);
      std::string scripts;
      for (const std::string& s : ReproductionScripts(shortest)) scripts += "# ---- run ----\n" + s;
      ADD_FAILURE() << "seed " << seed << ", event " << r.played << ": " << r.failure << "\n" << scripts;
    }
  }
}

TEST(RandomPlay, UnguidedPlayHoldsToo) {
  for (std::uint64_t seed = 100; seed < 104; ++seed) {
    MonkeyOptions o;
    o.seed = seed;
    o.events = 5000;
    o.catalogue = &PictureCatalogue();
    MemoryStore store;
    MonkeyResult r = RunMonkey(o, store);
    EXPECT_EQ(r.failure, "") << "seed " << seed << ", event " << r.played;
  }
}

TEST(NoDeadEnds, SolverFinishesFromSavedStatesOfRandomPlay) {
  // After each quit of random play the store holds what a player would come
  // back to; every such state must still lead to the ending.
  int checked = 0;
  for (std::uint64_t seed = 20; seed < 26; ++seed) {
    MonkeyOptions o = Guided(seed, 4000);
    std::vector<std::vector<StoreEntry>> saved;
    MemoryStore store;
    o.afterEvent = [&](Runner& r, const MonkeyEvent&, long) {
      if (r.manager().Now() < 0.001) saved.push_back(store.Entries());  // just restarted
    };
    MonkeyResult r = RunMonkey(o, store);
    ASSERT_EQ(r.failure, "") << "seed " << seed;
    for (const auto& entries : saved) {
      MemoryStore copy = CopyOf(entries);
      std::string why = SolveFrom(copy);
      EXPECT_EQ(why, "") << "a dead end (seed " << seed << "):\n" << StoreText(entries);
      ++checked;
    }
  }
  EXPECT_GT(checked, 20);
}

TEST(RandomPlay, AFailureShrinksToAShortReplayableScript) {
  // An asset list without the bed wall's picture: the tutorial's first turn
  // to the right asks for it.
  std::set<std::string> catalogue = PictureCatalogue();
  catalogue.erase("Room/1E");
  MonkeyOptions o = Guided(3, 3000);
  o.catalogue = &catalogue;
  MemoryStore store;
  MonkeyResult r = RunMonkey(o, store);
  ASSERT_NE(r.failure.find("Room/1E"), std::string::npos) << r.failure;
  // Play kept nothing; the events were rebuilt from the seed.
  ASSERT_EQ(static_cast<long>(r.events.size()), r.played);
  EXPECT_EQ(Replay(r.events, o), r.failure);
  std::vector<MonkeyEvent> shortest = Shrink(r.events, o, r.failure);
  EXPECT_LT(shortest.size() * 2, r.events.size());
  EXPECT_NE(Replay(shortest, o).find("Room/1E"), std::string::npos);

  // The printed scripts replay it on the runner.
  MemoryStore replayStore;
  std::ostringstream out, err;
  std::vector<std::string> scripts = ReproductionScripts(shortest);
  bool missing = false;
  for (const std::string& s : scripts) {
    headless::RunnerOptions ro;
    ro.catalogue = &catalogue;
    Runner run(replayStore, ro, out, err);
    std::istringstream in(s);
    run.Run(in);
    missing = missing || run.stage().Missing().count("Room/1E");
  }
  EXPECT_TRUE(missing) << scripts.back();
}

}  // namespace
}  // namespace dome::playtest
