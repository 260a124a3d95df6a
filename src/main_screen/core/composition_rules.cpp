// Which pictures a view shows: the state turned into picture names on the
// scratch paths. Room views and close-ups give bare names (the frame adds the
// folder); the item view gives full paths.
#include "main_screen/core/game_controller.h"

namespace dome {

void GameController::ComposeRoomView() {
  const std::string& d = view_.Direction();
  if (d == "1N") {
    northDoor_.ComposeWall(layerStr);
  } else if (d == "1E") {
    bedAndBox_.ComposeWall(layerStr);
  } else if (d == "1W") {
    chest_.ComposeWall(layerStr);
  } else if (d == "1S") {
    cabinet_.ComposeWall(layerStr);
  } else if (d == "2N") {
    dome_.ComposeWall(layerStr);
  } else if (d == "2E" || d == "2W" || d == "2S") {
    doors_.ComposeWall(d[1], layerStr);
  }
}

void GameController::ComposeCloseUp() {
  const std::string& s = view_.Scene();
  cabinet_.ComposeCloseUp(s, layerStr);
  bedAndBox_.ComposeCloseUp(s, layerStr);
  chest_.ComposeCloseUp(s, layerStr);
  dome_.ComposeCloseUp(s, layerStr);
  south_.ComposeCloseUp(s, layerStr);
  east_.ComposeCloseUp(s, layerStr);
  grid_.ComposeCloseUp(s, layerStr);
}

void GameController::ComposeItemView() {
  layerStr[1] = "Item/" + view_.ShownItem();
  tutorial_.ComposeItemView(layerStr);
  key_.ComposeItemView(view_.ShownItem(), layerStr);
}

}  // namespace dome
