// The trace of a run: one "t=SECONDS EVENT" line per sound, screen load, log
// line, browser and advertising event, the same in every build, so a window
// session and a headless run can be compared line by line.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace dome::host {

// Where trace lines go; `now` gives the game time that prefixes them.
class Trace {
 public:
  Trace(std::ostream& out, std::function<double()> now) : out_(&out), now_(std::move(now)) {}
  bool enabled = false;
  void Event(const std::string& text);
  // Every event, also when tracing is off (tests read it).
  std::vector<std::string> events;
  bool keepEvents = false;

 private:
  std::ostream* out_;
  std::function<double()> now_;
};

}  // namespace dome::host
