// After a saved game is loaded (and its single values are brought into range
// by saved_state.cpp): values that contradict each other, which no game of
// ours saves together, are brought to a state the chapter can be finished
// from. Whatever a save holds, the game it loads can be finished.
#pragma once

namespace dome {

class GameController;

// Each rule fires only on a combination a real save never holds (the reason
// is given at the rule), so a game's own saves load as they were written.
void MakeFinishable(GameController& g);

}  // namespace dome
