// What every platform draws over the game, above everything else (mask,
// dialogs, buttons, the advertisement stand-in): the cues of the board and,
// while the player holds two fingers down or the H key, the outlines of the
// regions where a tap does something. Plain data in reference coordinates;
// the drawing is a few rectangles, rings and icon pictures, alike on every
// platform:
// - a hotspot: its rectangle with a light veil, outlined by a dark line with
//   a bright one inside it (kHotspotLine wide each), visible on any picture;
// - a tap cue: a ring of CueRingRadius in the kind's colour with a dark edge,
//   at CueRingAlpha, then the icon picture (CueBoard::kIconSize square)
//   centred on the cue at CueIconAlpha;
// - a frame cue: a band of kCueFrameWidth just inside the edge of the main
//   picture (kCueFrame) in the kind's colour at CueFrameAlpha, then the icon;
// - the busy sign: its picture, kBusySize square, centred on it, over the cues.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "common/screen_controller.h"
#include "host/cue_board.h"
#include "common/stage.h"

namespace dome::host {

struct Hotspot {
  std::string region;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // reference coordinates, inside the screen
};

// While the screen waits through a sequence that ignores taps: a ring of
// dots turning (Cue/BUSY1 .. 4), small, at the lower right of the picture,
// clear of the frame cue's icon at the top.
struct BusySign {
  std::string picture;  // the frame of this moment
  float x = 0, y = 0;   // its centre, reference coordinates
};

struct Overlay {
  std::vector<ShownCue> cues;
  std::vector<Hotspot> hotspots;
  std::optional<BusySign> busy;
  bool Empty() const { return cues.empty() && hotspots.empty() && !busy; }
};

// The screen's tappable regions, cut to the screen (a region may reach past
// its top edge). None without a screen.
std::vector<Hotspot> HotspotsOf(const ScreenController* screen);

// The overlay of this moment. `hotspotsHeld`: the player holds for them and
// the hotspots setting allows it.
Overlay OverlayNow(const CueBoard& board, const ScreenController* screen, bool hotspotsHeld);

// The runner's dump lines: "cue NAME X Y" for each cue, "busy" while the
// busy sign shows, then "hotspot REGION X1 Y1 X2 Y2" for each outlined region.
void DumpOverlay(std::ostream& out, const Overlay& overlay);

// The busy sign's frame at game time `now`.
std::string BusyPicture(double now);
inline constexpr float kBusySize = 72;
inline constexpr float kBusyX = 720 - 12 - kBusySize / 2, kBusyY = 400 + 12 + kBusySize / 2;
inline constexpr double kBusyFrameSeconds = 0.15;

// Drawing measures, reference units.
inline constexpr float kHotspotLine = 5;
inline constexpr float kHotspotVeil = 0.2f;  // the veil's white alpha
inline constexpr float kCueFrameWidth = 12;
inline constexpr Rect kCueFrame{0, 400, 720, 1280};
// The ring grows from the icon's edge outwards while it fades.
inline float CueRingRadius(float progress) { return 62 + 58 * progress; }
inline float CueRingAlpha(float progress) { return 1 - progress; }
inline constexpr float kCueRingWidth = 8;
// The icon stands, then fades over the last 40 %.
inline float CueIconAlpha(float progress) { return progress < 0.6f ? 1 : (1 - progress) / 0.4f; }
// The frame flashes twice as it fades.
float CueFrameAlpha(float progress);

}  // namespace dome::host
