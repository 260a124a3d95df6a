/*
 * Plays the game with random and, if asked, guided events drawn from one seed, and tests a set of
 * rules on the game's state after each event. A Session feeds the events to a runner and, at a
 * restart event, replaces the runner while keeping the store. When a rule breaks, the play is
 * repeated from the same seed to collect its events, unless it ran too long for that. The list is
 * then cut down by replaying shorter candidates and printed as scripts, one per application run.
 * All of this depends on the same seed or event list leading to the same game states.
 */
#include "playtest/monkey.h"

#include <cmath>
#include <memory>
#include <sstream>
#include <tuple>

#include "main_screen/game_controller.h"
#include "main_screen/core/states.h"
#include "main_screen/core/touch_regions.h"
#include "store/memory_store.h"
#include "screens/title/title_controller.h"
#include "solver/solver.h"

namespace dome::playtest {

namespace {

// A small generator of our own, so a seed gives the same play with every
// standard library.
class Rng {
 public:
  // The added constant keeps seed 0 from starting at state 0. The multiplication may overflow,
  // which is well defined for unsigned integers.
  explicit Rng(std::uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}
  // The state only moves on by a fixed step; the shifts and multiplications below scramble a copy
  // of it for the result.
  std::uint64_t Next() {
    std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Keeps the top 53 bits, as many as a double holds exactly, and scales them by 2 to the power of
  // -53. The result can be 0 but never 1, so thresholds compared with it give exact shares.
  double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
  // For n of 0 or less the result is 0 and no number is drawn, so the state stays where it was.
  long Below(long n) { return n <= 0 ? 0 : static_cast<long>(Next() % static_cast<std::uint64_t>(n)); }
  double Between(double a, double b) { return a + (b - a) * Unit(); }

 private:
  std::uint64_t s_;
};

// Every button of every screen, so that hidden ones are clicked too.
const char* const kButtons[] = {
    "turnLeftButton", "turnRightButton", "goBackButton", "informationButton", "tipsButton", "itemBox1",
    "itemBox2",       "itemBox3",        "itemBox4",     "itemBox5",          "itemBox6",   "itemBox7",
    "leftButton",     "rightButton",     "homeButton",   "returnButton",
};

struct Size {
  int w, h;
};
// Besides ordinary portrait sizes this holds a landscape one and extremes such as 1 by 1 and 16384
// by 16384, to try the scaling at its limits.
const Size kSizes[] = {{720, 1280}, {1080, 1920}, {750, 1334}, {1170, 2532},   {640, 1136}, {1440, 3200},
                       {480, 800},  {1280, 720},  {1, 1},      {16384, 16384}, {720, 1},    {1, 1280}};

// Collects the touch areas of the current screen, then those of the buttons on the stage. A screen
// that is neither the game nor the title yields its buttons alone, so the list can be empty.
std::vector<Rect> Regions(Runner& run) {
  std::vector<Rect> out;
  ScreenController* c = run.manager().Current();
  auto add = [&](const TouchPoint& t) { out.push_back({t.startPoint.x, t.startPoint.y, t.endPoint.x, t.endPoint.y}); };
  if (dynamic_cast<GameController*>(c)) {
    for (const RegionEntry& r : MainRegions()) add(AreaOf(r.region));
  } else if (auto* t = dynamic_cast<TitleController*>(c)) {
    add(t->allPos);
    add(t->japanesePos);
    add(t->englishPos);
  }
  for (const Button& b : run.stage().Buttons()) out.push_back(b.Area());
  return out;
}

Command Make(Command::Kind kind, double a = 0, double b = 0, std::string word = {}) {
  Command c;
  c.kind = kind;
  c.a = a;
  c.b = b;
  c.word = std::move(word);
  return c;
}

// A coordinate on or next to an edge of [lo, hi], or inside it.
double NearEdge(Rng& r, double lo, double hi) {
  // Cases 0 to 3 hit an edge or half a unit to either side of it: with lo = 100, case 2 gives 99.5
  // or 100.5. The values 4 and 5 fall to the default, so one draw in three lands inside.
  switch (r.Below(6)) {
    case 0: return lo;
    case 1: return hi;
    case 2: return lo + (r.Below(2) ? 0.5 : -0.5);
    case 3: return hi + (r.Below(2) ? 0.5 : -0.5);
    default: return std::round(r.Between(lo, hi));
  }
}

// One draw picks the kind of event through rising thresholds: 28% taps anywhere, 36% taps aimed at
// a region, 14% button clicks, 15% passing time, 2.5% size changes, 2% ad modes, 1% frame rates
// and 1.5% restarts. A new kind must take its share from a neighbouring range.
MonkeyEvent RandomEvent(Rng& r, Runner& run) {
  MonkeyEvent e;
  using K = Command::Kind;
  double p = r.Unit();
  if (p < 0.28) {
    // The range reaches 20 units past each side of the 720 by 1280 layout, so some taps miss the
    // screen.
    e.command = Make(K::Tap, std::round(r.Between(-20, 740)), std::round(r.Between(-20, 1300)));
  } else if (p < 0.64) {
    std::vector<Rect> regions = Regions(run);
    // With nothing to aim at, the event is drawn afresh. The generator has moved on, so the new
    // draw can pick another kind.
    if (regions.empty()) return RandomEvent(r, run);
    const Rect& a = regions[static_cast<std::size_t>(r.Below(static_cast<long>(regions.size())))];
    // The same p splits the range again: 0.28 to 0.46 aims at edges, 0.46 to 0.64 at the inside,
    // 18% of draws each.
    if (p < 0.46)
      e.command = Make(K::Tap, NearEdge(r, a.x0, a.x1), NearEdge(r, a.y0, a.y1));
    else
      e.command = Make(K::Tap, std::round(r.Between(a.x0 + 1, a.x1 - 1)), std::round(r.Between(a.y0 + 1, a.y1 - 1)));
    // At other screen sizes, sometimes the same spot in pixels.
    if ((run.input().width != 720 || run.input().height != 1280) && r.Below(2)) {
      // Converts layout units to pixels: at a width of 1440, x = 100 becomes 100 * 1440 / 720 =
      // 200.
      e.command.kind = K::TapPx;
      e.command.a = std::round(e.command.a * run.input().width / 720.0);
      e.command.b = std::round(e.command.b * run.input().height / 1280.0);
    }
  } else if (p < 0.78) {
    const auto& buttons = run.stage().Buttons();
    // Two clicks in three name a button now on the stage; the others take a name from the fixed
    // list, which the current screen may not have.
    if (!buttons.empty() && r.Below(3) != 0)
      e.command =
          Make(K::Click, 0, 0, buttons[static_cast<std::size_t>(r.Below(static_cast<long>(buttons.size())))].Name());
    else
      e.command = Make(K::Click, 0, 0, kButtons[r.Below(std::size(kButtons))]);
  } else if (p < 0.93) {
    // Half of these advance a single frame, a fifth 2 to 30 frames, and the rest wait, mostly
    // briefly, so that events fall in the middle of sequences as well as after them.
    double q = r.Unit();
    if (q < 0.5)
      e.command = Make(K::Frames, 1);
    else if (q < 0.7)
      e.command = Make(K::Frames, static_cast<double>(2 + r.Below(29)));
    else if (q < 0.92)
      e.command = Make(K::Wait, std::round(r.Between(0.1, 3) * 100) / 100);
    else
      e.command = Make(K::Wait, std::round(r.Between(3, 15) * 10) / 10);
  } else if (p < 0.955) {
    const Size& s = kSizes[r.Below(std::size(kSizes))];
    e.command = Make(K::Size, s.w, s.h);
  } else if (p < 0.975) {
    const char* modes[] = {"ready", "none", "reward", "noreward"};
    e.command = Make(K::Ad, 0, 0, modes[r.Below(4)]);
  } else if (p < 0.985) {
    // 60 stands twice so that it comes up half the time.
    const int rates[] = {30, 60, 60, 120};
    e.command = Make(K::Fps, rates[r.Below(4)]);
  } else {
    e.restart = true;
    e.command = Make(K::Quit);
  }
  return e;
}

// One application run after another on the same store.
class Session {
 public:
  // Store and options are held by reference and must outlive the session. The first run starts
  // here, and since a constructor returns nothing, its failure has to be read from StartFailure
  // before the first Apply.
  Session(Store& store, const MonkeyOptions& options) : store_(store), options_(options) { Start(); }

  Runner& runner() { return *runner_; }

  // Runs the event and checks the invariants; the failure, or empty.
  std::string Apply(const MonkeyEvent& e) {
    if (e.restart) {
      // The result of the command is ignored here because the run is meant to end; for other
      // events, a false result is a failure.
      runner_->Execute(e.command);
      Start();
      if (!startFailure_.empty()) return startFailure_;
    } else if (!runner_->Execute(e.command)) {
      return "the run ended: screen \"" + runner_->manager().MissingScreen() + "\" has no controller";
    }
    // What the game prints is never read here; it must not pile up.
    if (out_.tellp() > (1 << 16)) out_.str("");
    if (err_.tellp() > (1 << 16)) err_.str("");
    return CheckInvariants(*runner_, blockedSince_);
  }

  const std::string& StartFailure() const { return startFailure_; }

 private:
  void Start() {
    headless::RunnerOptions ro;
    ro.firstScreen = options_.firstScreen;
    ro.catalogue = options_.catalogue;
    // Destroys the old runner first; otherwise the new one would be built while the old one was
    // still alive on the same store.
    runner_.reset();
    runner_ = std::make_unique<Runner>(store_, ro, out_, err_);
    // A time noted in the previous run means nothing to the new runner's clock.
    blockedSince_ = -1;
    if (!runner_->Begin())
      startFailure_ = "start: screen \"" + options_.firstScreen + "\" has no controller";
    else
      startFailure_ = CheckInvariants(*runner_, blockedSince_);
  }

  Store& store_;
  const MonkeyOptions& options_;
  // Declared before runner_, so that the runner, which holds these streams, is destroyed first.
  std::ostringstream out_, err_;
  std::unique_ptr<Runner> runner_;
  // Time at which input was first found blocked, or -1 when it is not; CheckInvariants updates it
  // from one event to the next.
  double blockedSince_ = -1;
  std::string startFailure_;
};

// The text before the first colon, or all of it without one: "door: doorOpen is 9; " gives "door".
// Shrink compares failures by this, so the wording of a message before its colon matters.
std::string Category(const std::string& failure) { return failure.substr(0, failure.find(':')); }

// Replays on a fresh store: the failure and the index of the event that
// showed it (-1 for the start, the size when none did).
std::pair<std::string, long> ReplayAt(const std::vector<MonkeyEvent>& events, const MonkeyOptions& options) {
  // A new store for each replay, so that no saved state leaks from one candidate into the next.
  MemoryStore store;
  Session s(store, options);
  if (!s.StartFailure().empty()) return {s.StartFailure(), -1};
  for (std::size_t i = 0; i < events.size(); ++i) {
    std::string f = s.Apply(events[i]);
    if (!f.empty()) return {f, static_cast<long>(i)};
  }
  return {std::string(), static_cast<long>(events.size())};
}

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

}  // namespace

// Returns a description of the broken rules, or an empty string when they all hold. The caller
// keeps blockedSince between calls, starting at -1 for each run, because a long block shows only
// across several checks.
std::string CheckInvariants(Runner& runner, double& blockedSince, bool pictures) {
  ScreenController* c = runner.manager().Current();
  const double now = runner.manager().Now();
  std::ostringstream why;
  if (const auto* g = dynamic_cast<const GameController*>(c)) {
    int selected = 0;
    // The selection is counted twice, in the inventory and on the stage's item boxes, and more
    // than one in either count is a failure.
    for (int k = 1; k <= Inventory::kBoxes; ++k) selected += g->items().BoxSelected(k);
    int framesSelected = 0;
    for (const Button& b : runner.stage().Buttons()) framesSelected += b.IsItemBox() && b.Selected();
    if (selected > 1 || framesSelected > 1)
      why << "selection: " << std::max(selected, framesSelected) << " item boxes selected";
    else if (selected == 0 && g->items().Selected() != "BLANK")
      why << "selection: no item box selected but hotItemName is " << g->items().Selected();
    for (const Item& it : g->items().Items())
      if (!InRange(it.itemStatus, ORIGIN, DISPOSED))
        why << "item status: " << it.itemName << " has status " << it.itemStatus << "; ";
    const std::pair<const char*, int> doors[] = {{"doorOpen", g->northDoor().State()},
                                                 {"southDoorOpen", g->doors().State('S')},
                                                 {"eastDoorOpen", g->doors().State('E')},
                                                 {"westDoorOpen", g->doors().State('W')}};
    for (auto [name, v] : doors)
      if (!InRange(v, DOOR_LOCKED, DOOR_FULLOPEN)) why << "door: " << name << " is " << v << "; ";
    if (!InRange(g->dome().State(), BEGINNING, DOME_OPEN)) why << "dome: domeStat is " << g->dome().State() << "; ";
    if (!InRange(g->dome().LampsLit(), 0, 3)) why << "dome: lamps lit " << g->dome().LampsLit() << "; ";
    if (!InRange(g->tutorial().Level(), LEFT_RIGHT, FINISHED_TUTORIAL))
      why << "tutorial: tutorialLevel is " << g->tutorial().Level() << "; ";
    // A valid direction is '1' or '2' followed by one of N, E, S, W, such as "1N". The length is
    // tested first, so the characters are not read from a shorter string.
    const std::string& d = g->view().Direction();
    if (d.size() != 2 || (d[0] != '1' && d[0] != '2') || std::string("NESW").find(d[1]) == std::string::npos)
      why << "view: directionName is \"" << d << "\"; ";
    // The holder may not exist, hence the null test. A shown alert is accepted as a reason for
    // blocked input in both tests below.
    const Holder* alertImage = runner.stage().FindHolder("alert");
    const bool alert = alertImage && alertImage->Shown();
    if (g->InputBlocked() && c->sequences.Running() == 0 && !alert)
      why << "soft-lock: input blocked with no sequence running to release it";
    // Catches blocks that last too long even though a sequence is running. The first blocked check
    // notes the time, say 12, and a later one fails once now exceeds 12 + kLongestBlock; an
    // unblocked check or a shown alert starts the count over.
    if (g->InputBlocked() && !alert) {
      if (blockedSince < 0) blockedSince = now;
      if (now - blockedSince > kLongestBlock)
        why << "soft-lock: input blocked for " << static_cast<long>(now - blockedSince) << " s";
    } else {
      blockedSince = -1;
    }
  } else {
    blockedSince = -1;
    if (auto* t = dynamic_cast<TitleController*>(c); t && t->stopTouch && c->sequences.Running() == 0)
      why << "soft-lock: title screen input blocked with no sequence running";
  }
  // Looked at only when no other rule is broken, so a missing picture never hides or joins another
  // failure.
  if (pictures && why.tellp() == 0 && !runner.stage().Missing().empty()) {
    for (const std::string& p : runner.stage().Missing()) {
      // An empty request only empties a holder; without an asset list every
      // well-formed path exists.
      if (p.empty()) continue;
      why << "picture: \"" << p << "\" was requested but does not exist";
      break;
    }
  }
  return why.str();
}

namespace {

// One play of the seed: the failure and the number of events run. With
// `events`, every event up to `keepUpTo` is kept; `afterEvent` is called
// when `report` is set.
std::pair<std::string, long> Play(const MonkeyOptions& options, Store& store, bool report,
                                  std::vector<MonkeyEvent>* events, long keepUpTo) {
  Rng rng(options.seed);
  // options.guide is a factory: each play gets its own guide, so state left from the first play
  // cannot alter the rebuilt one.
  Guide guide = options.guide ? options.guide() : Guide();
  Session s(store, options);
  if (!s.StartFailure().empty()) return {s.StartFailure(), 0};
  for (long i = 0; i < options.events; ++i) {
    MonkeyEvent e;
    std::optional<Command> guided;
    // The share is drawn only when there is a guide, so one seed gives different plays with and
    // without it. A guide that has no command to offer leaves the turn to a random event.
    if (guide && rng.Unit() < options.guidedShare) guided = guide(s.runner());
    if (guided)
      e.command = *guided;
    else
      e = RandomEvent(rng, s.runner());
    // Stored before it is applied, so that the failing event is in the list too.
    if (events && i < keepUpTo) events->push_back(e);
    std::string failure = s.Apply(e);
    if (!failure.empty()) return {failure, i + 1};
    if (report && options.afterEvent) options.afterEvent(s.runner(), e, i + 1);
    if (events && i + 1 >= keepUpTo) return {std::string(), i + 1};
  }
  return {std::string(), options.events};
}

}  // namespace

// The first play records nothing, which keeps long plays cheap in memory. The second repeats the
// seed on a new MemoryStore, so it matches the first for certain only if the given store began in
// that same state.
MonkeyResult RunMonkey(const MonkeyOptions& options, Store& store) {
  MonkeyResult result;
  std::tie(result.failure, result.played) = Play(options, store, true, nullptr, 0);
  // A failure past kMaxRebuiltEvents returns with events left empty, which RunMonkeyCommand takes
  // as the sign that there is nothing to shrink.
  if (result.failure.empty() || result.played > kMaxRebuiltEvents) return result;
  MemoryStore fresh;
  Play(options, fresh, false, &result.events, result.played);
  return result;
}

std::string Replay(const std::vector<MonkeyEvent>& events, const MonkeyOptions& options) {
  return ReplayAt(events, options).first;
}

// Tries to leave out blocks of events, halving the block size from half the list down to 1: for 8
// events, 4, then 2, then 1. The limit on replays is tested before each attempt, and the list
// returned is the shortest found so far.
std::vector<MonkeyEvent> Shrink(std::vector<MonkeyEvent> events, const MonkeyOptions& options,
                                const std::string& failure, int maxReplays) {
  const std::string want = Category(failure);
  int replays = 0;
  // Keeps a candidate when it fails the same way, cut after the failing event.
  auto fails = [&](std::vector<MonkeyEvent>& candidate) {
    ++replays;
    auto [f, at] = ReplayAt(candidate, options);
    if (f.empty() || Category(f) != want) return false;
    // The failing event sits at index at, so at + 1 events are kept; a failure at the start gives
    // -1 and leaves an empty list.
    candidate.resize(static_cast<std::size_t>(at + 1));
    return true;
  };
  // Also trims the list itself. If the failure does not come back, the events are returned
  // unchanged.
  if (!fails(events)) return events;
  for (std::size_t chunk = std::max<std::size_t>(events.size() / 2, 1); replays < maxReplays; chunk /= 2) {
    bool removed = true;
    // Goes over the list again at the same size after a success, since one removal can make
    // another possible.
    while (removed && replays < maxReplays) {
      removed = false;
      for (std::size_t i = 0; i + chunk <= events.size() && replays < maxReplays;) {
        std::vector<MonkeyEvent> candidate(events.begin(), events.begin() + static_cast<long>(i));
        candidate.insert(candidate.end(), events.begin() + static_cast<long>(i + chunk), events.end());
        if (fails(candidate)) {
          // i stays put, because the events after the removed block have moved into its place.
          events = std::move(candidate);
          removed = true;
        } else {
          i += chunk;
        }
      }
    }
    // Stops before the halving reaches 0, a block size with which i would never advance.
    if (chunk <= 1) break;
  }
  return events;
}

// A restart event ends its script with its own command and opens the next, so n restarts give n +
// 1 scripts: tap, quit, tap becomes "tap, quit" and "tap, dump".
std::vector<std::string> ReproductionScripts(const std::vector<MonkeyEvent>& events) {
  std::vector<std::string> scripts(1);
  for (const MonkeyEvent& e : events) {
    scripts.back() += FormatCommand(e.command) + "\n";
    if (e.restart) scripts.emplace_back();
  }
  scripts.back() += "dump\n";
  return scripts;
}

Guide SolverGuide() {
  // The lambda holds a share of the solver, so it lives as long as any copy of the guide, and the
  // copies share its state.
  auto solver = std::make_shared<solver::Solver>();
  return [solver](Runner& r) { return solver->Next(r); };
}

// Returns 0 when every check held and 1 on a failure, shrunk or not.
int RunMonkeyCommand(const MonkeyOptions& options, std::ostream& out) {
  MemoryStore store;
  MonkeyResult r = RunMonkey(options, store);
  if (r.failure.empty()) {
    out << "monkey: seed " << options.seed << ": " << r.played << " events, every check held\n";
    return 0;
  }
  out << "monkey: seed " << options.seed << ": failure at event " << r.played << ": " << r.failure << '\n';
  if (r.events.empty()) {
    out << "monkey: too late in the play to rebuild and shrink; run dome-monkey --events " << r.played << " --seed "
        << options.seed << " to see it again\n";
    return 1;
  }
  std::vector<MonkeyEvent> shortest = Shrink(r.events, options, r.failure);
  std::vector<std::string> scripts = ReproductionScripts(shortest);
  out << "monkey: shortest reproduction: " << shortest.size() << " events in " << scripts.size()
      << " run(s); run the scripts in order on one new store file:\n";
  // Only the first run starts without a store file; the later ones need what the earlier ones
  // saved in it.
  out << "#   rm -f repro.sqlite";
  for (std::size_t i = 0; i < scripts.size(); ++i)
    out << "; dome-escape --headless run" << i + 1 << ".txt --store repro.sqlite";
  out << '\n';
  for (std::size_t i = 0; i < scripts.size(); ++i) out << "# ---- run" << i + 1 << ".txt ----\n" << scripts[i];
  return 1;
}

}  // namespace dome::playtest
