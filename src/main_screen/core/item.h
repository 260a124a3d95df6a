// The inventory records of the main screen.
#pragma once

#include <string>

#include "common/stage.h"

namespace dome {

struct Item {
  std::string itemName = "BLANK";
  int itemStatus = 0;
  std::string itemImageSmall;  // picture path shown in an item box; empty for none
};

struct ItemBox {
  bool isSelected = false;
  std::string itemName = "BLANK";
  Button* button = nullptr;  // the box on the stage: its frame and item picture
};

}  // namespace dome
