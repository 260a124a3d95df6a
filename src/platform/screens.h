// Screen management: loading another screen by name ends the current one at
// the end of this frame.
#pragma once

#include <string_view>

namespace dome {

class ScreenLoader {
 public:
  virtual ~ScreenLoader() = default;
  virtual void LoadScreen(std::string_view name) = 0;
};

}  // namespace dome
