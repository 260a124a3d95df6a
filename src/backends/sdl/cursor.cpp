/*
 * Asks each layer in turn; the first that applies decides.
 */
#include "backends/sdl/cursor.h"

#include "host/ad_stand_in.h"

namespace dome::sdl {

bool OverClickable(Stage& stage, const Clickables& now, host::RefPoint p) {
  if (now.adCovering) return host::kAdClose.Contains(p.x, p.y);
  // An empty item box ends the search: even a region beneath it gives false.
  if (Button* b = stage.ButtonAt(p.x, p.y)) return !b->IsItemBox() || b->ItemName() != "BLANK";
  if (now.tapsAnywhere) return true;
  if (now.regions)
    for (const Rect& r : *now.regions)
      if (r.Contains(p.x, p.y)) return true;
  return false;
}

}  // namespace dome::sdl
