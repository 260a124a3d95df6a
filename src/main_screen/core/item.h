// The items of the game and the records of the item boxes.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/stage.h"
#include "main_screen/core/main_screen.h"
#include "main_screen/core/saved_game.h"

namespace dome {

// Every item, in the order of the item list (and of the saved state). An
// item's saved key is its name.
inline constexpr std::array<std::string_view, kItemCount> kItemNames = {"EGG",    "GLASS", "KEY", "KEY1", "KEY2",
                                                                        "REDKEY", "CIR",   "TRI", "SQU"};

struct Item {
  std::string itemName{kNone};
  int itemStatus = 0;
  std::string itemImageSmall;  // picture path shown in an item box; empty for none
};

struct ItemBox {
  bool isSelected = false;
  std::string itemName{kNone};
  Button* button = nullptr;  // the box on the stage: its frame and item picture
};

}  // namespace dome
