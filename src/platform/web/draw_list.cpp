/*
 * Appends each item as eight floats without clearing out first; a 24-bit colour fits a float
 * exactly.
 */
#include "platform/web/draw_list.h"

namespace dome::web {

void Flatten(const std::vector<DrawItem>& items, std::vector<float>& out) {
  for (const DrawItem& i : items) {
    out.insert(out.end(), {static_cast<float>(i.kind), static_cast<float>(i.picture), i.area.x0, i.area.y0, i.area.x1,
                           i.area.y1, i.alpha, static_cast<float>(i.rgb)});
  }
}

}  // namespace dome::web
