// One frame as the page draws it: a flat list of items, each kDrawFloats
// floats, in reference coordinates (720 x 1280, origin bottom left). Pictures,
// item-box insets, and plain shapes (filled or outlined rectangles, rings)
// for overlays drawn above everything.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/stage.h"

namespace dome::web {

inline constexpr int kDrawFloats = 8;

enum class DrawKind { Picture = 0, Inset = 1, Fill = 2, Outline = 3, Ring = 4 };

struct DrawItem {
  DrawKind kind = DrawKind::Picture;
  int picture = -1;  // index in the asset set
  Rect area;
  float alpha = 1;
  unsigned rgb = 0;  // shapes: 0xRRGGBB
  bool operator==(const DrawItem& o) const {
    return kind == o.kind && picture == o.picture && alpha == o.alpha && rgb == o.rgb && area.x0 == o.area.x0 &&
           area.y0 == o.area.y0 && area.x1 == o.area.x1 && area.y1 == o.area.y1;
  }
};

struct DrawList {
  std::vector<DrawItem> base;  // the view's layers, up to the mask or alert
  std::vector<DrawItem> over;  // the mask, the alert, buttons, item pictures, overlays
  bool operator==(const DrawList&) const = default;
};

// The stage's holders in their order (first at the back) with their tint
// alpha, then the shown buttons with their item pictures.
template <typename Index>
DrawList ListOf(const Stage& stage, Index&& index) {
  DrawList list;
  bool over = false;
  for (const Holder& h : stage.Holders()) {
    over = over || h.Name() == "mask" || h.Name() == "alert";
    if (!h.Shown()) continue;
    float alpha = h.Tinted() ? std::min(1.0f, h.Alpha()) : 1.0f;
    // Alpha is drawn in 1/255 steps, as on the desktop.
    if (alpha * 255.0f < 0.5f) continue;
    (over ? list.over : list.base).push_back({DrawKind::Picture, index(h.Picture()), h.Area(), alpha, 0});
  }
  for (const Button& b : stage.Buttons()) {
    if (!b.Shown()) continue;
    if (!b.Image().empty()) list.over.push_back({DrawKind::Picture, index(b.Image()), b.Area(), 1, 0});
    if (b.IsItemBox() && !b.ItemPicture().empty())
      list.over.push_back({DrawKind::Inset, index(b.ItemPicture()), b.Area(), 1, 0});
  }
  return list;
}

// The items as the floats the page reads.
void Flatten(const std::vector<DrawItem>& items, std::vector<float>& out);

}  // namespace dome::web
