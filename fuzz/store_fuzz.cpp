// Fuzz target: arbitrary store contents loaded into every screen, then a few
// seconds of frames with taps, a quit and a restart on the same store. A crash,
// undefined behaviour or a broken invariant of play is a finding.
//
// FuzzInput, one item a line:
//   store KEY int N | store KEY text TEXT   a stored value (TEXT runs to the end of the line)
//   screen NAME                             start only this screen (default: each of the five)
//   any runner command                      played after the start (default: taps over a grid)
// Bytes that do not make such a line are skipped.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "playtest/monkey.h"
#include "backends/headless/runner.h"
#include "host/script.h"
#include "store/memory_store.h"

namespace {

using namespace dome;
using namespace dome::headless;
using namespace dome::host;
using namespace dome::playtest;

constexpr long kFrameBudget = 420;  // about seven seconds at 60 frames per second
const char* const kScreens[] = {"Title", "Main", "Info", "Tips", "End"};

struct FuzzInput {
  std::vector<StoreEntry> entries;
  std::vector<std::string> screens;
  std::vector<Command> commands;
};

FuzzInput Decode(const std::string& text) {
  FuzzInput in;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("store ", 0) == 0) {
      std::size_t k = line.find(' ', 6);
      if (k == std::string::npos) continue;
      StoreEntry e;
      e.key = line.substr(6, k - 6);
      std::string rest = line.substr(k + 1);
      if (rest.rfind("int ", 0) == 0) {
        e.isInt = true;
        e.intValue = static_cast<std::int32_t>(std::strtoll(rest.c_str() + 4, nullptr, 10));
      } else if (rest.rfind("text", 0) == 0) {
        e.textValue = rest.size() > 5 ? rest.substr(5) : std::string();
      } else {
        continue;
      }
      in.entries.push_back(std::move(e));
    } else if (line.rfind("screen ", 0) == 0) {
      in.screens.push_back(line.substr(7));
    } else {
      ParsedScript p = ParseScript(line);
      for (Command& c : p.commands)
        if (c.kind != Command::Kind::Shot && c.kind != Command::Kind::Quit) in.commands.push_back(c);
    }
  }
  return in;
}

std::vector<Command> DefaultTaps() {
  std::vector<Command> out;
  for (int y = 40; y < 1280; y += 160) {
    for (int x = 40; x < 720; x += 160) {
      Command t;
      t.kind = Command::Kind::Tap;
      t.a = x;
      t.b = y;
      out.push_back(t);
      Command w;
      w.kind = Command::Kind::Frames;
      w.a = 5;
      out.push_back(w);
    }
  }
  return out;
}

long FramesOf(const Command& c, int fps) {
  switch (c.kind) {
    case Command::Kind::Wait: return static_cast<long>(c.a * fps + 0.5);
    case Command::Kind::Frames: return static_cast<long>(c.a);
    case Command::Kind::Tap:
    case Command::Kind::TapPx:
    case Command::Kind::Finger:
    case Command::Kind::Click: return 1;
    default: return 0;
  }
}

[[noreturn]] void Finding(const std::string& screen, const std::string& what) {
  std::fprintf(stderr, "store fuzz: starting on %s: %s\n", screen.c_str(), what.c_str());
  std::abort();
}

void Check(Runner& r, double& blocked, const std::string& screen) {
  std::string f = CheckInvariants(r, blocked, false);
  if (!f.empty()) Finding(screen, f);
}

void Play(const FuzzInput& in, const std::string& screen) {
  MemoryStore store;
  for (const StoreEntry& e : in.entries) {
    if (e.isInt)
      store.SetInt(e.key, e.intValue);
    else
      store.SetText(e.key, e.textValue);
  }
  std::ostringstream out, err;
  {
    RunnerOptions ro;
    ro.firstScreen = screen;
    Runner r(store, ro, out, err);
    if (!r.Begin()) return;
    double blocked = -1;
    Check(r, blocked, screen);
    const std::vector<Command> commands = in.commands.empty() ? DefaultTaps() : in.commands;
    long budget = kFrameBudget;
    for (const Command& c : commands) {
      long cost = FramesOf(c, r.fps());
      if (cost > budget) continue;
      budget -= cost;
      if (!r.Execute(c)) Finding(screen, "the run ended on screen " + r.manager().MissingScreen());
      Check(r, blocked, screen);
      if (out.tellp() > 4096) out.str("");
    }
    Command quit;
    quit.kind = Command::Kind::Quit;
    r.Execute(quit);
  }
  // The application starts again on what was saved.
  RunnerOptions ro;
  Runner again(store, ro, out, err);
  if (!again.Begin()) Finding(screen, "the title screen does not start after a restart");
  double blocked = -1;
  for (int i = 0; i < 60; ++i) again.Frame();
  Check(again, blocked, screen + " (after a restart)");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 1 << 16) return 0;
  FuzzInput in = Decode(std::string(reinterpret_cast<const char*>(data), size));
  if (in.screens.empty()) {
    for (const char* s : kScreens) Play(in, s);
  } else {
    for (const std::string& s : in.screens)
      if (std::find(std::begin(kScreens), std::end(kScreens), s) != std::end(kScreens)) Play(in, s);
  }
  return 0;
}
