// Which pictures a view shows: the state turned into picture names on the
// scratch paths. Room views and close-ups give bare names (the frame adds the
// folder); the item view gives full paths.
#include "main_screen/core/game_controller.h"

namespace dome {

namespace {

std::string Num(int n) { return std::to_string(n); }

}  // namespace

void GameController::ComposeRoomView() {
  std::string& base = layerStr[0];
  const std::string& d = view_.Direction();
  const bool tutorial = !tutorial_.Finished();
  if (d == "1N") {
    northDoor_.ComposeWall(layerStr);
  } else if (d == "1E") {
    if (tutorial)
      base = items_.Status("EGG") == ORIGIN ? "1E_EGG_NOISE" : "1E_NOISE";
    else
      base = "1E";
  } else if (d == "1W") {
    chest_.ComposeWall(layerStr);
  } else if (d == "1S") {
    if (holeOpen)
      base = "1S_MOVE20";
    else
      base = tutorial ? "1S_NOISE" : "1S";
  } else if (d == "2N") {
    dome_.ComposeWall(layerStr);
  } else if (d == "2E" || d == "2W" || d == "2S") {
    doors_.ComposeWall(d[1], layerStr);
  }
}

void GameController::ComposeCloseUp() {
  std::string& base = layerStr[0];
  const std::string& s = view_.Scene();
  if (s == "BOX") {
    if (items_.Status("REDKEY") == ORIGIN)
      base = "BOX_REDKEY";
    else if (boxOpen)
      base = items_.Status("EGG") == ORIGIN ? "BOX_OPEN_EGG" : "BOX_OPEN";
  } else if (s == "BED") {
    if (view_.Closer()) base = "BED_UP";
  } else if (s == "CABINETOPEN_UR2") {
    if (items_.Status("KEY1") == ORIGIN) base = "CABINETOPEN_UR2_KEY";
  }
  chest_.ComposeCloseUp(s, layerStr);
  dome_.ComposeCloseUp(s, layerStr);
  south_.ComposeCloseUp(s, layerStr);
  east_.ComposeCloseUp(s, layerStr);
  grid_.ComposeCloseUp(s, layerStr);
}

void GameController::ComposeItemView() {
  layerStr[1] = "Item/" + view_.ShownItem();
  tutorial_.ComposeItemView(layerStr);
  if (view_.ShownItem() == "KEY1")
    for (int b = 0; b < 6; ++b)
      if (keyBtn[b]) layerStr[3 + b] = "Item/KEY1_RED" + Num(b);
}

}  // namespace dome
