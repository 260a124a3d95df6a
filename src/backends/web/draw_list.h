// One frame as the page draws it: a flat list of items, each kDrawFloats
// floats, in reference coordinates (720 x 1280, origin bottom left). Pictures,
// item-box insets, and plain shapes (filled rectangles, bands inside a
// rectangle's edge, rings) for the overlay drawn above everything.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "host/overlay.h"
#include "common/stage.h"

namespace dome::web {

inline constexpr int kDrawFloats = 9;

enum class DrawKind { Picture = 0, Inset = 1, Fill = 2, Outline = 3, Ring = 4 };

struct DrawItem {
  DrawKind kind = DrawKind::Picture;
  int picture = -1;  // index in the asset set
  // A ring: the square around its circle (the circle's centre line).
  Rect area;
  float alpha = 1;
  unsigned rgb = 0;  // shapes: 0xRRGGBB
  // Shapes: an outline's band, inside the rectangle's edge, or a ring's
  // width across its circle; reference units (at least a device pixel).
  float line = 0;
  bool operator==(const DrawItem& o) const {
    return kind == o.kind && picture == o.picture && alpha == o.alpha && rgb == o.rgb && line == o.line &&
           area.x0 == o.area.x0 && area.y0 == o.area.y0 && area.x1 == o.area.x1 && area.y1 == o.area.y1;
  }
};

struct DrawList {
  std::vector<DrawItem> base;     // the view's layers, up to the mask or alert
  std::vector<DrawItem> over;     // the mask, the alert, buttons, item pictures
  std::vector<DrawItem> overlay;  // cues and hotspot outlines, over the advertisement stand-in too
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

// The overlay's shapes and icons, by host/overlay.h's drawing rules, in the
// order they are drawn: every hotspot, then each cue with its icon on top,
// then the busy sign.
std::vector<DrawItem> OverlayItems(const host::Overlay& overlay, const std::function<int(const std::string&)>& index);

// The items as the floats the page reads.
void Flatten(const std::vector<DrawItem>& items, std::vector<float>& out);

}  // namespace dome::web
