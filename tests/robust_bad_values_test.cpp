// Whatever a save holds, the game it loads can be finished. Saves of real
// play at several stages of the chapter get each of their keys set to each
// kind of bad value, and pairs of keys set to contradict each other; the
// solver plays every one from the title screen to the ending. And the saves
// a real game leaves load exactly as they were written.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <functional>
#include <map>
#include <sstream>

#include "main_screen/game_controller.h"
#include "main_screen/core/states.h"
#include "playtest/monkey.h"
#include "solver/solver.h"
#include "support/game_fixture.h"

namespace dome::playtest {

using solver::Solver;
using solver::SolveToEnd;
namespace {

using Entries = std::vector<StoreEntry>;

MemoryStore StoreOf(const Entries& entries) {
  MemoryStore s;
  for (const StoreEntry& e : entries) {
    if (e.isInt)
      s.SetInt(e.key, e.intValue);
    else
      s.SetText(e.key, e.textValue);
  }
  return s;
}

std::string Text(const Entries& entries) {
  std::ostringstream o;
  for (const StoreEntry& e : entries)
    o << e.key << (e.isInt ? " int " : " text ") << (e.isInt ? std::to_string(e.intValue) : e.textValue) << '\n';
  return o.str();
}

// The stages of the chapter the saves are taken at: the solver's goal when
// the save is taken.
constexpr const char* kStages[] = {"glass", "photo", "north door", "egg", "south machine", "east machine",
                                   "west machine", "dome"};

// A new game played by the solver; the store as it stands when each stage's
// goal is first taken up.
const std::map<std::string, Entries>& StageSaves() {
  static const std::map<std::string, Entries> saves = [] {
    std::map<std::string, Entries> out;
    MemoryStore store;
    std::ostringstream sink;
    Runner runner(store, headless::RunnerOptions{}, sink, sink);
    runner.Begin();
    Solver solver;
    for (int i = 0; i < 6000; ++i) {
      std::optional<Command> c = solver.Next(runner);
      if (!c) break;
      if (!out.count(solver.Goal())) out[solver.Goal()] = store.Entries();
      runner.Execute(*c);
    }
    return out;
  }();
  return saves;
}

// Plays from the store: the application starts on the title screen.
std::string SolveFrom(Store& store) {
  std::ostringstream out, err;
  Runner r(store, headless::RunnerOptions{}, out, err);
  if (!r.Begin()) return "the title screen does not start";
  std::string why = SolveToEnd(r, 8000);
  if (why.empty() && r.manager().CurrentName() != "End") why = "not on the ending screen";
  return why;
}

// One bad value of a key: its entry replaced, or gone.
struct Bad {
  std::string what;
  std::function<void(Entries&, const std::string& key)> apply;
};

void Put(Entries& entries, const std::string& key, std::optional<std::int32_t> i, const std::string& t) {
  for (auto it = entries.begin(); it != entries.end(); ++it) {
    if (it->key != key) continue;
    it->isInt = i.has_value();
    it->intValue = i.value_or(0);
    it->textValue = i ? "" : t;
    return;
  }
  StoreEntry e;
  e.key = key;
  e.isInt = i.has_value();
  e.intValue = i.value_or(0);
  e.textValue = i ? "" : t;
  entries.push_back(e);
}

Bad Int(std::int32_t v) {
  return {"int " + std::to_string(v), [v](Entries& e, const std::string& k) { Put(e, k, v, ""); }};
}
Bad Txt(const std::string& v) {
  return {"text '" + v.substr(0, 12) + "'", [v](Entries& e, const std::string& k) { Put(e, k, std::nullopt, v); }};
}
Bad Missing() {
  return {"missing", [](Entries& e, const std::string& k) { std::erase_if(e, [&](const StoreEntry& x) { return x.key == k; }); }};
}

std::vector<Bad> BadValuesFor(const StoreEntry& e) {
  if (e.isInt)  // statuses, doors, the dome, dials, counts, cells, the chapter
    return {Missing(), Txt("7"), Int(-1), Int(0), Int(8), Int(99), Int(INT_MAX), Int(INT_MIN)};
  if (e.textValue == "True" || e.textValue == "False")
    return {Missing(), Int(1), Txt("true"), Txt("TRUE"), Txt("1"), Txt(""), Txt(" True"),
            Txt(e.textValue == "True" ? "False" : "True")};
  // The direction and the close-ups.
  return {Missing(), Int(5), Txt(""), Txt("BLANK"), Txt("3Q"), Txt("2S"), Txt(std::string(300, 'Z')),
          Txt("\x1b[2J")};
}

// Each key of a stage's save, with each of its bad values; the keys are
// shared out over a few tests, which ctest runs side by side.
struct Sweep {
  const char* stage;
  int part, parts;
};
void PrintTo(const Sweep& s, std::ostream* os) { *os << s.stage << " " << s.part << "/" << s.parts; }

class EveryKeyBad : public ::testing::TestWithParam<Sweep> {};

TEST_P(EveryKeyBad, TheSolverFinishesFromEachSave) {
  const Sweep& s = GetParam();
  const Entries& base = StageSaves().at(s.stage);
  int played = 0;
  for (std::size_t k = static_cast<std::size_t>(s.part); k < base.size(); k += static_cast<std::size_t>(s.parts)) {
    for (const Bad& bad : BadValuesFor(base[k])) {
      Entries damaged = base;
      bad.apply(damaged, base[k].key);
      MemoryStore store = StoreOf(damaged);
      EXPECT_EQ(SolveFrom(store), "") << s.stage << ": " << base[k].key << " " << bad.what;
      ++played;
    }
  }
  EXPECT_GT(played, 100);
  std::printf("%d damaged saves played to the ending\n", played);
}

std::vector<Sweep> Sweeps() {
  std::vector<Sweep> out;
  for (const char* stage : kStages)
    for (int part = 0; part < 3; ++part) out.push_back({stage, part, 3});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Stages, EveryKeyBad, ::testing::ValuesIn(Sweeps()), [](const auto& info) {
  std::string name = info.param.stage;
  std::replace(name.begin(), name.end(), ' ', '_');
  return name + "_" + std::to_string(info.param.part);
});

// Keys that contradict each other, as no game of ours saves them together.
TEST(BadValues, ContradictionsAtEveryStageStillLeadToTheEnding) {
  using Set = std::vector<std::pair<const char*, std::variant<std::int32_t, const char*>>>;
  const std::pair<const char*, Set> cases[] = {
      {"the key used up, the north door locked", {{"KEY", 7}, {"INT0", 0}}},
      {"the north door unlocked but shut", {{"INT0", 1}}},
      {"a key half used up, no key made", {{"KEY1", 7}, {"KEY", 0}, {"KEY2", 1}, {"GLASS", 1}}},
      {"the glass used up, the photo unseen", {{"GLASS", 7}, {"FLAG12", "False"}, {"KEY", 0}}},
      {"the hole open, the first key half still in its drawer", {{"FLAG6", "True"}, {"KEY1", 0}, {"DIRECTION", "1S"}}},
      {"in room 2 with the hole shut", {{"FLAG6", "False"}, {"DIRECTION", "2N"}}},
      {"in room 2 during the tutorial", {{"INT8", 3}, {"DIRECTION", "2N"}}},
      {"the tutorial's first level in room 1", {{"INT8", 0}, {"DIRECTION", "1W"}}},
      {"in room 2 without the egg", {{"EGG", 0}, {"DIRECTION", "2E"}}},
      {"the red key used, the box shut, the egg in it", {{"REDKEY", 7}, {"FLAG7", "False"}, {"EGG", 0}}},
      {"the egg used up, the dome not started", {{"EGG", 7}, {"INT6", 0}}},
      {"the egg carried, the dome open", {{"EGG", 1}, {"INT6", 5}}},
      {"the egg carried, the dome filled", {{"EGG", 1}, {"INT6", 3}, {"INT7", 3}}},
      {"the egg just laid, room 2 half done", {{"INT6", 1}, {"FLAG8", "True"}, {"INT1", 1}}},
      {"a piece on the grid and in the item boxes", {{"TRI", 1}, {"POINT3", 4}, {"POINT4", 3}}},
      {"a piece placed off the grid", {{"CIR", 2}, {"POINT1", 0}, {"POINT2", 7}}},
      {"three pieces on one cell", {{"CIR", 2}, {"TRI", 2}, {"SQU", 2}, {"POINT1", 3}, {"POINT2", 3},
                                     {"POINT3", 3}, {"POINT4", 3}, {"POINT5", 3}, {"POINT6", 3}}},
      {"a piece used up", {{"SQU", 7}, {"FLAG10", "False"}}},
      {"the circle's machine solved, its door locked", {{"FLAG8", "True"}, {"CIR", 0}, {"INT1", 0}}},
      {"the triangle placed without its machine", {{"FLAG9", "False"}, {"TRI", 2}, {"POINT3", 4}, {"POINT4", 3}}},
      {"every lamp lit, no machine solved", {{"INT7", 3}, {"FLAG8", "False"}, {"FLAG9", "False"}, {"FLAG10", "False"}}},
      {"the dome filled, the grid unsolved", {{"INT6", 3}, {"FLAG10", "False"}}},
      {"the dome drained, no lamp lit", {{"INT6", 4}, {"INT7", 0}}},
      {"every door of room 2 open, nothing solved",
       {{"INT1", 2}, {"INT2", 2}, {"INT3", 2}, {"FLAG8", "False"}, {"FLAG9", "False"}}},
      {"the grid in room 1", {{"SCENE", "MATRIX"}, {"DIRECTION", "1N"}}},
      {"the ending reached", {{"CHAPTERNUM", 2}}},
      {"a chapter number of no game", {{"CHAPTERNUM", -3}}},
      {"the east count below none", {{"INT9", -100000}}},
  };
  int played = 0;
  for (const char* stage : kStages) {
    for (const auto& [what, set] : cases) {
      Entries damaged = StageSaves().at(stage);
      for (const auto& [key, value] : set) {
        if (const auto* i = std::get_if<std::int32_t>(&value))
          Put(damaged, key, *i, "");
        else
          Put(damaged, key, std::nullopt, std::get<const char*>(value));
      }
      MemoryStore store = StoreOf(damaged);
      EXPECT_EQ(SolveFrom(store), "") << stage << ": " << what << "\n" << Text(damaged);
      ++played;
    }
  }
  EXPECT_EQ(played, static_cast<int>(std::size(kStages) * std::size(cases)));
}

TEST(BadValues, EveryStageIsReachedAndASaveOfNoKeysStillPlays) {
  for (const char* stage : kStages) EXPECT_TRUE(StageSaves().count(stage)) << stage;
  MemoryStore chapterOnly;
  chapterOnly.SetInt("CHAPTERNUM", 1);
  EXPECT_EQ(SolveFrom(chapterOnly), "");
}

// What a game leaves when it quits is loaded exactly as it was written: a
// save straight after loading writes the same values back. (Only the lamp of
// a dome that a quit left unfilled goes out, to light again on the next
// return to a room, and a grid whose success sequence the quit cut short is
// solved.)
TEST(BadValues, TheSavesOfRealPlayLoadAsTheyWereWritten) {
  int checked = 0;
  for (std::uint64_t seed = 40; seed < 46; ++seed) {
    MonkeyOptions o;
    o.seed = seed;
    o.events = 4000;
    o.guidedShare = 0.5;
    o.guide = SolverGuide;
    std::vector<Entries> quits;
    MemoryStore store;
    o.afterEvent = [&](Runner& r, const MonkeyEvent&, long) {
      if (r.manager().Now() < 0.001 && store.GetInt("CHAPTERNUM") == 1) quits.push_back(store.Entries());
    };
    ASSERT_EQ(RunMonkey(o, store).failure, "") << "seed " << seed;
    for (const Entries& saved : quits) {
      MemoryStore copy = StoreOf(saved);
      test::Game g("Main", &copy);
      auto* c = g.Screen<GameController>();
      ASSERT_NE(c, nullptr);
      // The keys again as saved, read, and written straight back.
      MemoryStore again = StoreOf(saved);
      for (const StoreEntry& e : saved) e.isInt ? copy.SetInt(e.key, e.intValue) : copy.SetText(e.key, e.textValue);
      c->LoadData();
      c->SaveData();
      Entries expected = saved;
      const bool unfilled = again.GetInt("INT7") == 3 && again.GetInt("INT6") < LIQUID_ON;
      if (unfilled) Put(expected, "INT7", 2, "");
      const Grid& grid = c->grid();
      const bool onTargets = grid.DistanceOf("TRI") == 0 && grid.DistanceOf("CIR") == 0 && grid.DistanceOf("SQU") == 0;
      if (again.GetText("FLAG10") != "True" && onTargets) Put(expected, "FLAG10", std::nullopt, "True");
      EXPECT_EQ(Text(copy.Entries()), Text(expected)) << "seed " << seed;
      ++checked;
    }
  }
  EXPECT_GT(checked, 30);
  std::printf("%d saves of real play loaded as written\n", checked);
}

}  // namespace
}  // namespace dome::playtest
