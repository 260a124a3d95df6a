// Where the on-screen buttons and dialog pictures sit, in reference
// coordinates (720 x 1280, origin bottom left). One table for the headless
// runner and the desktop build. The main screen keeps all its buttons and item
// boxes in the band below y = 400, where no touch region of the view lies; only
// the alert dialog lies over the picture, and input is blocked while it shows.
#pragma once

#include <array>

#include "common/stage.h"

namespace dome::layout {

// The picture area of the main screen, above the band.
inline constexpr Rect kMainPicture{0, 400, 720, 1280};
inline constexpr Rect kFullScreen{0, 0, 720, 1280};

// Main screen.
inline constexpr Rect kTurnLeft{16, 24, 136, 144};
inline constexpr Rect kInformation{160, 24, 280, 144};
inline constexpr Rect kGoBack{300, 24, 420, 144};
inline constexpr Rect kTips{440, 24, 560, 144};
inline constexpr Rect kTurnRight{584, 24, 704, 144};
inline constexpr std::array<Rect, 7> kItemBoxes{{
    {9, 190, 104, 300},
    {110, 190, 205, 300},
    {211, 190, 306, 300},
    {312, 190, 408, 300},
    {414, 190, 509, 300},
    {515, 190, 610, 300},
    {616, 190, 711, 300},
}};
inline constexpr Rect kAlert{60, 560, 660, 1040};
inline constexpr Rect kAlertLeft{100, 600, 340, 700};
inline constexpr Rect kAlertRight{380, 600, 620, 700};

// Information, hints and ending screens: their buttons sit in the top band.
inline constexpr Rect kHome{20, 1165, 220, 1270};
inline constexpr Rect kReturn{500, 1165, 700, 1270};
inline constexpr Rect kEndInformation{580, 1165, 700, 1270};
// The menu's privacy-policy entry (its tap area) and sound switch.
inline constexpr Rect kPrivacy{150, 340, 570, 420};
inline constexpr Rect kSound{300, 170, 420, 290};

// The bottom banner: the standard 320 x 50 proportions across the width.
inline constexpr Rect kBanner{0, 0, 720, 112.5f};

}  // namespace dome::layout
