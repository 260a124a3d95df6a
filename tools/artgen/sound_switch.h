// The menu's sound switch: a loudspeaker with sound waves (on) or with a
// cross (off), shapes only, the same picture in both languages.
#pragma once

#include <string>

#include "artgen/canvas.h"

namespace art {

// Draws the pictogram of "SOUND_ON" or "SOUND_OFF" centred at (cx, cy) in a
// face `s` across; false for other names.
bool SoundSwitchFace(Canvas& c, const std::string& name, double cx, double cy, double s, const Color& ink);

}  // namespace art
