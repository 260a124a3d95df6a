// The message boxes the desktop shows (a save that cannot be played, a damaged
// save kept aside, a failed last save, no window). SDL's box is as wide as
// its longest line, so every text is wrapped to the screen first: words
// break at spaces, Japanese between characters (never before a closing mark),
// a long path after its slashes, and the OK button stays on the screen.
#pragma once

#include <SDL.h>

#include <string>
#include <string_view>

namespace dome::sdl {

// How many columns (a Latin letter one, a Japanese character two) a box's
// line may hold on a screen this many pixels wide (0: not known).
int BoxColumns(int screenWidth);

// The text with each paragraph ('\n' ends one) broken into lines of at most
// `columns` columns.
std::string WrapForBox(std::string_view text, int columns);

// Shows a box titled "Dome Escape" with the text wrapped to the primary
// display and waits for the player. While it is up SIGINT and SIGTERM end the
// process again: a box nobody can press must not make the game unkillable.
void ShowBox(Uint32 kind, std::string_view text);

}  // namespace dome::sdl
