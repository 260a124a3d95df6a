// A player that finishes the chapter from whatever state the game is in: it
// reads the live state (what is done, what comes next, in the order of the
// hint ladder) and gives one command at a time. `--headless --solve` prints
// its way from a saved game to the ending; random play uses it to reach the
// later stages, and the no-dead-end check runs it on saved states.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "backends/headless/runner.h"
#include "host/script.h"

namespace dome::solver {

using headless::Runner;
using host::Command;

class Solver {
 public:
  // The next command toward "End"; nothing once the ending screen shows.
  std::optional<Command> Next(Runner& runner);
  // What the solver is working on, for messages.
  const std::string& Goal() const { return goal_; }

 private:
  std::deque<Command> macro_;  // a fixed series of taps under way (door and lever orders)
  std::string macroGoal_;
  long titleSteps_ = 0;
  std::string goal_;
};

// Plays from the runner's current state to "End". Empty when it got there;
// otherwise why not, with the goal it was stuck on and the state. Each command
// played is added to `moves` when given.
std::string SolveToEnd(Runner& runner, long maxCommands = 6000, std::vector<Command>* moves = nullptr);

}  // namespace dome::solver
