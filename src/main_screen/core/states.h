// The named states of the main screen's things, as the saved state stores
// them; every part that meets a thing reads its state by these names.
#pragma once

namespace dome {

// An item's status.
inline constexpr int ORIGIN = 0;  // where the game put it
inline constexpr int OWNED = 1;   // in the item boxes
// Only a piece: on the grid.
inline constexpr int PLACED1 = 2, PLACED2 = 3, PLACED3 = 4, PLACED4 = 5, PLACED5 = 6;
inline constexpr int DISPOSED = 7;  // used up

// A door: the north door of room 1 and the three symbol doors of room 2.
inline constexpr int DOOR_LOCKED = 0, DOOR_UNLOCK = 1, DOOR_OPEN = 2, DOOR_FULLOPEN = 3;

// The dome of "2N".
inline constexpr int BEGINNING = 0, PUT_EGG = 1, DOME_CLOSE = 2, LIQUID_ON = 3, LIQUID_OFF = 4, DOME_OPEN = 5;

// The tutorial's level.
inline constexpr int LEFT_RIGHT = 0, TOWARD_BOX = 1, GET_REDKEY = 2, SELECT_REDKEY = 3, BOX_OPEN = 4, ITEM_MODE = 5,
                     HINT_MODE = 6, GO_DIRECTION = 7, FINISHED_TUTORIAL = 8;

}  // namespace dome
