// A saved game as it was read, before the parts take their values: single
// values brought into range, then values that contradict each other (which
// no game of ours saves together) brought to a state the chapter can be
// finished from. Whatever a save holds, the game it loads can be finished;
// a game's own saves load as they were written.
#pragma once

#include <span>
#include <string_view>

#include "main_screen/core/saved_game.h"

namespace dome {

// Hand-edited or damaged values: each is brought back to the nearest state a
// game can go on from.
void MendLoaded(SavedGame& game);

// Each rule fires only on a combination a real save never holds (the reason
// is given at the rule).
void MakeFinishable(SavedGame& game);

// The close-ups the main screen shows (the room view of a wall is kNone,
// which is none of them).
std::span<const std::string_view> CloseUpViews();
bool IsCloseUpView(std::string_view name);

}  // namespace dome
