// Turning between the four walls, going back out of close-ups and the item
// view, the scene stock that remembers the way back, and which navigation
// buttons a view shows.
#include <string_view>

#include "main_screen/core/game_controller.h"

namespace dome {

namespace {

constexpr std::string_view kRing = "NESW";

// The wall letter one step along the ring; a letter outside it stays.
char Turned(char wall, int step) {
  auto at = kRing.find(wall);
  if (at == std::string_view::npos) return wall;
  return kRing[(at + kRing.size() + static_cast<std::size_t>(step)) % kRing.size()];
}

// Closing one of these drawers sounds like a drawer.
constexpr std::string_view kDrawers[] = {
    "CABINETOPEN_UL1", "CABINETOPEN_UL2", "CABINETOPEN_LL1", "CABINETOPEN_LL2", "CABINETOPEN_UR1",
    "CABINETOPEN_UR2", "CABINETOPEN_LR1", "CABINETOPEN_LR2", "CHESTOPEN_UPPER", "CHESTOPEN_LOWER",
};

bool IsDrawer(const std::string& scene) {
  for (std::string_view d : kDrawers)
    if (scene == d) return true;
  return false;
}

void Turn(GameController& g, int step) {
  if (g.disabledUI) return;
  g.sounds.Play(Sound::Search);
  g.CloseOpenedDoors();
  std::string next = g.directionName;
  if (next.size() >= 2) next[1] = Turned(next[1], step);
  g.sceneLook = false;
  g.directionName = next;
  g.SetScene();
}

}  // namespace

void GameController::OnTurnRightButtonClicked() { Turn(*this, 1); }

void GameController::OnTurnLeftButtonClicked() { Turn(*this, -1); }

void GameController::OnGoBackButtonClicked() {
  if (disabledUI) return;
  if (tutorialLevel <= GO_DIRECTION && TutorialGoBack()) return;

  sounds.Play(!itemMode && IsDrawer(sceneName) ? Sound::DrawerOpen : Sound::Search);

  if (itemMode) {
    itemMode = false;
    keyBtn.fill(false);
    hotItemName = "BLANK";
    currentItemName = "BLANK";
    ClearSelectedItemBox();
  } else {
    // Leaving the cabinet or the east panel drops the count of taps in hand;
    // leaving the panel also abandons its question and shows the buttons the
    // question hid.
    if (sceneName == "CABINET") gimmickTrigger = 0;
    if (sceneName == "EASTBUTTON") {
      east.Abandon();
      gimmickTrigger = 0;
      SwitchButtons(true);
    }
    sceneName = sceneStock1;
    sceneStock1 = sceneStock2;
    sceneStock2 = sceneStock3;
    sceneStock3 = sceneStock4;
    sceneStock4 = "BLANK";
    sceneLook = false;
    num0 = 0;
  }

  if (sceneName == "BLANK") {
    CloseOpenedDoors();
    eastWindow = 0;
    westWindow = 0;
    southWindow = 0;
    // A lamp of the dome lights on the first return to a room after its
    // machine was solved; the lamp sequence composes the view itself.
    if (int lamp = dome.LampDue(cirGimmick, triGimmick, squGimmick); lamp != 0) {
      dome.lumpStat = lamp;
      Run(DomeLumpAnime(lamp));
      return;
    }
  }

  if (dome.domeStat == PUT_EGG && directionName == "2N") Run(DomeCloseAnime());
  sounds.Play(Sound::Search);
  SetScene();
}

void GameController::SceneStock() {
  sceneStock4 = sceneStock3;
  sceneStock3 = sceneStock2;
  sceneStock2 = sceneStock1;
  sceneStock1 = sceneName;
}

void GameController::ClearSceneStock() {
  sceneStock1 = "BLANK";
  sceneStock2 = "BLANK";
  sceneStock3 = "BLANK";
  sceneStock4 = "BLANK";
}

void GameController::CloseOpenedDoors() {
  for (int* door : {&eastDoorOpen, &westDoorOpen, &southDoorOpen})
    if (*door == DOOR_OPEN) *door = DOOR_UNLOCK;
}

void GameController::ChangeDirectionButton() {
  bool roomView = !itemMode && sceneName == "BLANK";
  turnRightButton->SetShown(roomView);
  turnLeftButton->SetShown(roomView);
  goBackButton->SetShown(!roomView);
}

}  // namespace dome
