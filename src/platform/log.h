// The debug log: one line per call.
#pragma once

#include <string_view>

namespace dome {

class DebugLog {
 public:
  virtual ~DebugLog() = default;
  virtual void Write(std::string_view line) = 0;
};

}  // namespace dome
