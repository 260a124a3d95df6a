/*
 * Computes the opening size and place from rectangles alone, without asking SDL. PlaceWindow falls
 * back to a default size when either side is missing, and keeps the remembered values when no
 * display is known. Otherwise it fits the size first, because the position test needs the final
 * outer size.
 */
#include "backends/sdl/window_place.h"

#include <algorithm>

namespace dome::sdl {
namespace {

// The display whose usable area holds the point, else the primary.
const Bounds& DisplayAt(const std::vector<Bounds>& usable, int x, int y) {
  for (const Bounds& b : usable)
    if (x >= b.x && y >= b.y && x < b.x + b.w && y < b.y + b.h) return b;
  return usable.front();
}

}  // namespace

Bounds MinimumWindow(const std::vector<Bounds>& usable) {
  if (usable.empty()) return {0, 0, kMinWindowW, kMinWindowH};
  const Bounds& b = usable.front();
  // A small display lowers the minimum, though not below 1.
  return {0, 0, std::min(kMinWindowW, std::max(1, b.w)), std::min(kMinWindowH, std::max(1, b.h))};
}

Placement PlaceWindow(const WindowState& s, const std::vector<Bounds>& usable) {
  Placement p;
  const WindowFrame& f = s.frame;
  if (!s.width || !s.height) {
    p.h = 800;
    // A usable height of 700 gives 630, and so a width of 354.
    if (!usable.empty() && usable.front().h > 0) p.h = std::min(p.h, usable.front().h * 9 / 10);
    p.h = std::max(p.h, MinimumWindow(usable).h);
    p.w = p.h * 9 / 16;
    if (!usable.empty()) {
      const Bounds& d = usable.front();
      p.x = d.x + (d.w - p.w - f.left - f.right) / 2;
      p.y = d.y + (d.h - p.h - f.top - f.bottom) / 2;
    }
    return p;
  }
  p.w = *s.width;
  p.h = *s.height;
  if (usable.empty()) {
    // Nothing to fit against: as remembered.
    p.x = s.x;
    p.y = s.y;
    return p;
  }
  const Bounds& d = s.x && s.y ? DisplayAt(usable, *s.x, *s.y) : usable.front();
  const int roomW = d.w - f.left - f.right, roomH = d.h - f.top - f.bottom;
  // The smaller ratio serves both sides: 900 x 1600 in a room of 1920 x 1000 scales by 0.625 to
  // 562 x 1000.
  if (p.w > roomW || p.h > roomH) {
    // Scaled as a whole, so a portrait window stays portrait.
    double scale = std::min(static_cast<double>(roomW) / p.w, static_cast<double>(roomH) / p.h);
    p.w = static_cast<int>(p.w * scale);
    p.h = static_cast<int>(p.h * scale);
  }
  Bounds least = MinimumWindow(usable);
  p.w = std::max(p.w, least.w);
  p.h = std::max(p.h, least.h);
  if (s.x && s.y) {
    // The position is the frame's corner, so the frame's widths are added before testing.
    Bounds outer{*s.x, *s.y, p.w + f.left + f.right, p.h + f.top + f.bottom};
    for (const Bounds& b : usable)
      if (b.Holds(outer)) {
        p.x = *s.x;
        p.y = *s.y;
        return p;
      }
  }
  p.x = d.x + (d.w - p.w - f.left - f.right) / 2;
  p.y = d.y + (d.h - p.h - f.top - f.bottom) / 2;
  return p;
}

}  // namespace dome::sdl
