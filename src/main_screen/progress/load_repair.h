// After a saved game is loaded (and its single values are brought into range
// by saved_state.cpp): values that contradict each other, which no game of
// ours saves together, are brought to a state the chapter can be finished
// from. Whatever a save holds, the game it loads can be finished.
#pragma once

#include <span>
#include <string_view>

namespace dome {

class GameController;

// Each rule fires only on a combination a real save never holds (the reason
// is given at the rule), so a game's own saves load as they were written.
void MakeFinishable(GameController& g);

// The close-ups the main screen shows (the room view of a wall is "BLANK",
// which is none of them).
std::span<const std::string_view> CloseUpViews();
bool IsCloseUpView(std::string_view name);

}  // namespace dome
