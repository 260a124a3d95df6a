/*
 * Turns the host's overlay into draw items, back to front, and items into floats for the page.
 * Shapes pass through Add, which drops those that would not show, while pictures are pushed
 * directly once `index` has found them; a negative index means no picture.
 */
#include "backends/web/draw_list.h"

namespace dome::web {
namespace {

constexpr unsigned kDark = 0x141414, kBright = 0xffe14d;  // as the desktop draws them

// A rectangle narrower than twice `by` comes out with crossed edges, which Add drops: 0 to 4 inset
// by 3 becomes 3 to 1.
Rect Inset(const Rect& r, float by) { return {r.x0 + by, r.y0 + by, r.x1 - by, r.y1 - by}; }

void Add(std::vector<DrawItem>& out, DrawKind kind, const Rect& area, float alpha, unsigned rgb, float line) {
  // Alpha is drawn in 1/255 steps: a shape faded below the first draws nothing.
  if (alpha * 255.0f < 0.5f || area.x1 <= area.x0 || area.y1 <= area.y0) return;
  out.push_back({kind, -1, area, alpha, rgb, line});
}

}  // namespace

std::vector<DrawItem> OverlayItems(const host::Overlay& overlay,
                                   const std::function<int(const std::string&)>& index) {
  std::vector<DrawItem> out;
  const float line = host::kHotspotLine;
  for (const host::Hotspot& h : overlay.hotspots) {
    Rect at{h.x0, h.y0, h.x1, h.y1};
    Add(out, DrawKind::Fill, at, host::kHotspotVeil, 0xffffff, 0);
    Add(out, DrawKind::Outline, at, 0.85f, kDark, line);
    // Starts where the dark band ends, so the two lie side by side.
    Add(out, DrawKind::Outline, Inset(at, line), 1, kBright, line);
  }
  for (const host::ShownCue& c : overlay.cues) {
    if (c.kind->place == host::CuePlace::Frame) {
      const Rect& f = host::kCueFrame;
      float band = host::kCueFrameWidth, alpha = host::CueFrameAlpha(c.progress);
      Add(out, DrawKind::Outline, f, alpha, c.kind->rgb, band);
      Add(out, DrawKind::Outline, Inset(f, band), alpha * 0.8f, kDark, 2);
    } else {
      float r = host::CueRingRadius(c.progress), alpha = host::CueRingAlpha(c.progress);
      Rect ring{c.x - r, c.y - r, c.x + r, c.y + r};
      // Drawn first and 4 units wider, so 2 dark units show on either side of the coloured ring.
      Add(out, DrawKind::Ring, ring, alpha * 0.8f, kDark, host::kCueRingWidth + 4);
      Add(out, DrawKind::Ring, ring, alpha, c.kind->rgb, host::kCueRingWidth);
    }
    const float half = host::CueBoard::kIconSize / 2, alpha = host::CueIconAlpha(c.progress);
    int picture = index(std::string(c.kind->picture));
    // Repeats Add's alpha test, since this item does not go through Add.
    if (picture >= 0 && alpha * 255.0f >= 0.5f)
      out.push_back({DrawKind::Picture, picture, {c.x - half, c.y - half, c.x + half, c.y + half}, alpha, 0});
  }
  if (const auto& b = overlay.busy; b && index(b->picture) >= 0) {
    const float half = host::kBusySize / 2;
    out.push_back({DrawKind::Picture, index(b->picture), {b->x - half, b->y - half, b->x + half, b->y + half}, 1, 0});
  }
  return out;
}

void Flatten(const std::vector<DrawItem>& items, std::vector<float>& out) {
  for (const DrawItem& i : items) {
    // The order and count are what the page relies on, nine as in kDrawFloats. A float holds whole
    // numbers up to 2^24 exactly, so a 0xRRGGBB colour survives the cast.
    out.insert(out.end(), {static_cast<float>(i.kind), static_cast<float>(i.picture), i.area.x0, i.area.y0, i.area.x1,
                           i.area.y1, i.alpha, static_cast<float>(i.rgb), i.line});
  }
}

}  // namespace dome::web
