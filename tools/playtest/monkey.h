// Random play: a seeded stream of player input over every screen (taps
// anywhere and exactly on region edges, clicks on every button whether shown
// or not, waits from one frame to 15 s, quits followed by a restart on the
// same store, screen-size and advertising changes) through the real logic, with
// the game's invariants checked after every event. A failure is shrunk to the
// shortest event list that still shows it.
//
// Play keeps no event: its memory stays the same over any number of events.
// The stream is a function of the seed, so a failure is rebuilt by playing
// the seed again up to the failing event.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "backends/headless/runner.h"
#include "host/script.h"

namespace dome::playtest {

using headless::Runner;
using host::Command;

// One event of random play: a runner command, or an application quit followed
// by a restart on the same store.
struct MonkeyEvent {
  bool restart = false;
  Command command;
};

// What must hold after every event, read from the live screen; empty when all
// is well. `blockedSince` is the game time since which the main screen's input
// has been blocked (negative when it is not); the check keeps it up to date.
// With `pictures`, every picture requested so far must exist (in the asset
// list when the runner has one, else be a well-formed path); play from a store
// the game did not write may ask for others, which are simply not shown.
std::string CheckInvariants(Runner& runner, double& blockedSince, bool pictures = true);

// Input blocked for longer than this is a soft-lock even while a sequence
// runs: no sequence of the game lasts that long.
inline constexpr double kLongestBlock = 120.0;

// Picks the next event itself, or leaves it to chance (nullopt).
using Guide = std::function<std::optional<Command>(Runner&)>;

struct MonkeyOptions {
  long events = 10000;
  std::uint64_t seed = 1;
  std::string firstScreen = "Title";
  // Only these pictures exist when set: a request for another one is a failure.
  const std::set<std::string>* catalogue = nullptr;
  // Picks the next event itself for this share of events (0 .. 1); the solver
  // steers random play into the later stages of the chapter this way. A
  // fresh guide is made for each play of the seed, as a guide has a state.
  double guidedShare = 0;
  std::function<Guide()> guide;
  // Called after every event that passed the checks, with the event and the
  // count of events so far.
  std::function<void(Runner&, const MonkeyEvent&, long)> afterEvent;
};

struct MonkeyResult {
  std::string failure;  // empty when every check held
  long played = 0;      // events run, up to and including the failing one
  // On a failure: every event up to and including the failing one, rebuilt
  // from the seed (empty when there are more than kMaxRebuiltEvents).
  std::vector<MonkeyEvent> events;
};

// A failure later than this is reported by seed and event number only: its
// event list would not fit in a bounded memory, nor shrink in bounded time.
inline constexpr long kMaxRebuiltEvents = 1000000;

// Plays on `store`, which must be empty at the start (a failure is rebuilt
// on a fresh one).
MonkeyResult RunMonkey(const MonkeyOptions& options, Store& store);

// Replays events on a fresh in-memory store; returns the first failure.
std::string Replay(const std::vector<MonkeyEvent>& events, const MonkeyOptions& options);

// The shortest event list found that still fails the same way.
std::vector<MonkeyEvent> Shrink(std::vector<MonkeyEvent> events, const MonkeyOptions& options,
                                const std::string& failure, int maxReplays = 3000);

// Runner scripts replaying the events: one script per run, split at each
// restart, all to be run in order on one store file.
std::vector<std::string> ReproductionScripts(const std::vector<MonkeyEvent>& events);

// A fresh solver as a guide of random play.
Guide SolverGuide();

// What dome-monkey does: plays, and on a failure prints the seed and
// the shrunk reproduction. Returns the exit code (0, or 1 on a failure).
int RunMonkeyCommand(const MonkeyOptions& options, std::ostream& out);

}  // namespace dome::playtest
