/*
 * Builds the overlay of one moment as plain data and prints it for dumps. OverlayNow gathers the
 * board's cues, the busy sign and, while held, the screen's regions; DumpOverlay writes what it
 * gathered.
 */
#include "host/overlay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace dome::host {

namespace {

// Trailing zeros go, then a bare point: 12.50 prints as 12.5, 360.00 as 360. A tiny negative value
// rounds to -0 and prints as 0.
std::string Number(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
  std::string s(buf);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

}  // namespace

std::vector<Hotspot> HotspotsOf(const ScreenController* screen) {
  std::vector<Hotspot> out;
  if (!screen) return out;
  for (const TappableRegion& r : screen->TappableRegions()) {
    Hotspot h{std::string(r.name), std::clamp(r.area.startPoint.x, 0.0f, 720.0f),
              std::clamp(r.area.startPoint.y, 0.0f, 1280.0f), std::clamp(r.area.endPoint.x, 0.0f, 720.0f),
              std::clamp(r.area.endPoint.y, 0.0f, 1280.0f)};
    // Clamping flattens a region wholly off the screen to no width or height, so it is dropped
    // here.
    if (h.x1 > h.x0 && h.y1 > h.y0) out.push_back(std::move(h));
  }
  return out;
}

Overlay OverlayNow(const CueBoard& board, const ScreenController* screen, bool hotspotsHeld) {
  Overlay o;
  o.cues = board.Shown();
  if (screen && screen->Busy()) o.busy = BusySign{BusyPicture(board.Now()), kBusyX, kBusyY};
  if (hotspotsHeld) o.hotspots = HotspotsOf(screen);
  return o;
}

// At 0.5 s step is 3, giving BUSY4; at 0.65 s step 4 wraps to BUSY1.
std::string BusyPicture(double now) {
  const long step = now > 0 ? static_cast<long>(now / kBusyFrameSeconds) : 0;
  return "Cue/BUSY" + std::to_string(1 + step % 4);
}

void DumpOverlay(std::ostream& out, const Overlay& overlay) {
  for (const ShownCue& c : overlay.cues) out << "cue " << c.kind->name << ' ' << Number(c.x) << ' ' << Number(c.y) << '\n';
  // Its frame is left out: a dump reads the same whatever the moment.
  if (overlay.busy) out << "busy\n";
  for (const Hotspot& h : overlay.hotspots)
    out << "hotspot " << h.region << ' ' << Number(h.x0) << ' ' << Number(h.y0) << ' ' << Number(h.x1) << ' '
        << Number(h.y1) << '\n';
}

float CueFrameAlpha(float progress) {
  // Two flashes: bright, a dip, bright again, then out.
  float pulse = 0.5f + 0.5f * std::cos(progress * 4 * 3.14159265f);
  // Progress 0 gives 1, 0.25 about 0.34, 0.5 gives 0.5 and 1 gives 0.
  return (1 - progress) * (0.45f + 0.55f * pulse);
}

}  // namespace dome::host
