// Picture resources, by resource path ("Room/1N", "ETC/GRAY20").
#pragma once

#include <string_view>

namespace dome {

class Pictures {
 public:
  virtual ~Pictures() = default;
  // Whether a picture exists at this path. A path without a picture leaves its
  // holder empty.
  virtual bool Has(std::string_view path) const = 0;
};

}  // namespace dome
