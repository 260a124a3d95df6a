// Fuzz target: the runner's script parser, and every script it accepts played
// briefly on the real screens. A parsed command written back with
// FormatCommand must parse to the same text again.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "backends/headless/runner.h"
#include "host/script.h"
#include "store/memory_store.h"

namespace {

using namespace dome;
using namespace dome::headless;
using namespace dome::host;

constexpr long kFrameBudget = 600;

// Aborts because libFuzzer saves the input as a crash on SIGABRT; returning would let it pass.
[[noreturn]] void Finding(const std::string& what) {
  std::fprintf(stderr, "script fuzz: %s\n", what.c_str());
  std::abort();
}

// A wait rounds to the nearest frame: 0.51 s at 60 a second is 30.6, so 31. Commands without a
// length cost one, so a long list of them is bounded too.
long FramesOf(const Command& c, int fps) {
  switch (c.kind) {
    case Command::Kind::Wait: return static_cast<long>(c.a * fps + 0.5);
    case Command::Kind::Frames: return static_cast<long>(c.a);
    default: return 1;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 1 << 16) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  ParsedScript parsed = ParseScript(text);
  if (parsed.error) {
    if (!parsed.commands.empty()) Finding("a failed parse kept its commands");
    if (parsed.error->line < 1) Finding("an error without a line number");
    return 0;
  }
  for (const Command& c : parsed.commands) {
    // Texts are compared, so the script's own spelling may differ from the first write-back, but
    // the second must match it.
    const std::string once = FormatCommand(c);
    ParsedScript again = ParseScript(once);
    if (again.error || again.commands.size() != 1)
      Finding("\"" + once + "\" does not parse back: " + (again.error ? again.error->message : "no command"));
    if (FormatCommand(again.commands[0]) != once) Finding("\"" + once + "\" changes when parsed back");
  }

  MemoryStore store;
  std::ostringstream out, err;
  Runner r(store, RunnerOptions{}, out, err);
  if (!r.Begin()) return 0;
  long budget = kFrameBudget;
  for (const Command& c : parsed.commands) {
    if (c.kind == Command::Kind::Shot) continue;
    long cost = FramesOf(c, r.fps());
    // Only the command that does not fit is skipped: with 120 frames left, a 180-frame wait is
    // passed over and a later 100-frame one still plays.
    if (cost > budget) continue;
    budget -= cost;
    if (!r.Execute(c)) break;
    // Emptying also resets the write position, so the check starts again from zero.
    if (out.tellp() > 4096) out.str("");
  }
  return 0;
}
