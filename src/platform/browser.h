// The system web browser.
#pragma once

#include <string_view>

namespace dome {

class Browser {
 public:
  virtual ~Browser() = default;
  virtual void Open(std::string_view url) = 0;
};

}  // namespace dome
