/*
 * Turns an event into a stored string, a time-stamped output line, both or neither.
 */
#include "host/trace.h"

#include <cstdio>

namespace dome::host {

void Trace::Event(const std::string& text) {
  if (keepEvents) events.push_back(text);
  if (!enabled) return;
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "t=%.3f ", now_());
  *out_ << stamp << text << '\n';
}

}  // namespace dome::host
