#include "backends/sdl/cursor.h"

namespace dome::sdl {

bool OverClickable(Stage& stage, const std::vector<Rect>& regions, host::RefPoint p) {
  if (stage.ButtonAt(p.x, p.y)) return true;
  for (const Rect& r : regions)
    if (r.Contains(p.x, p.y)) return true;
  return false;
}

}  // namespace dome::sdl
