/*
 * Lays out the objects of the main screen and drives its life from start to quit. LayOutMain has
 * to run before Start, which finds the holders and buttons by the same names and keeps pointers to
 * them. Start then loads the saved state, clears what belongs to a moment of play and composes the
 * first view. After that, Update turns a touch release into a tap dispatch unless input is
 * blocked.
 */
#include "main_screen/core/game_controller.h"

#include "common/layout.h"

namespace dome {

namespace {

struct ButtonSetup {
  const char* name;
  Rect rect;
  const char* image;
};

constexpr ButtonSetup kNavigation[] = {
    {"turnLeftButton", layout::kTurnLeft, "UI/TURN_LEFT"},
    {"turnRightButton", layout::kTurnRight, "UI/TURN_RIGHT"},
    {"goBackButton", layout::kGoBack, "UI/GO_BACK"},
    {"informationButton", layout::kInformation, "UI/INFORMATION"},
    {"tipsButton", layout::kTips, "UI/TIPS"},
};

}  // namespace

void LayOutMain(Stage& stage) {
  for (int i = 0; i < 12; ++i) stage.AddHolder("layer" + std::to_string(i), layout::kMainPicture);
  stage.AddHolder("mask", layout::kMainPicture);
  stage.AddHolder("alert", layout::kAlert);
  for (const ButtonSetup& b : kNavigation) stage.AddButton(b.name, b.rect).SetImage(b.image);
  for (std::size_t k = 0; k < layout::kItemBoxes.size(); ++k) {
    // The names count from 1 while k counts from 0, so kItemBoxes[0] becomes "itemBox1".
    Button& box = stage.AddButton("itemBox" + std::to_string(k + 1), layout::kItemBoxes[k]);
    box.MarkItemBox();
    box.SetImage("ItemBox/FRAME");
  }
  stage.AddButton("leftButton", layout::kAlertLeft);
  stage.AddButton("rightButton", layout::kAlertRight);
}

// The parts are built in the header's declaration order, whatever the order written here; each
// part handed to another, as grid_ is to east_, is declared before it.
GameController::GameController(Services& services)
    : ScreenController(services), touch(services.input), items_(*this), grid_(*this), east_(*this, grid_), south_(*this), mask_(*this), passage_(*this, mask_), dome_(*this, south_, east_, grid_, passage_), doors_(*this, dome_, south_, east_), tutorial_(*this, mask_), northDoor_(*this, tutorial_), chest_(*this, tutorial_), key_(*this, chest_), bedAndBox_(*this, tutorial_), cabinet_(*this, tutorial_, northDoor_, passage_), hints_(*this, mask_, services.ads, services.settings.rewardedUnitId, {tutorial_, chest_, northDoor_, cabinet_, doors_, south_, east_, grid_, dome_}) {}

GameController::~GameController() = default;

void GameController::Start() {
  Stage& stage = svc.stage;
  hints_.Attach(stage);

  for (int i = 0; i < 12; ++i) layerSprite[i] = stage.FindHolder("layer" + std::to_string(i));
  mask_.Attach(stage.FindHolder("mask"));
  turnLeftButton = stage.FindButton("turnLeftButton");
  turnRightButton = stage.FindButton("turnRightButton");
  goBackButton = stage.FindButton("goBackButton");
  informationButton = stage.FindButton("informationButton");
  turnLeftButton->OnClick([this] { OnTurnLeftButtonClicked(); });
  turnRightButton->OnClick([this] { OnTurnRightButtonClicked(); });
  goBackButton->OnClick([this] { OnGoBackButtonClicked(); });
  informationButton->OnClick([this] { OnInformationButtonClicked(); });

  mask_.Reset();
  disabledUI = false;

  items_.Attach(stage);
  SetSound();
  touch.AdjustTouchPoint();

  // Reset before LoadData, so that it cannot overwrite a value the load sets.
  chapterNum = 0;
  LoadData();
  SwitchButtons(true);
  items_.ClearSelection();

  items_.ShowFirstPage();
  grid_.Measure();

  doors_.CloseOpened();

  view_.GotItem(false);
  view_.CloseItem();

  // Hiding the dialog also gives input back 0.5 s from now; the entry fade
  // started by the composition below blocks it until then.
  hints_.Reset();

  east_.Abandon();
  view_.SetCloser(false);
  gimmickTrigger = 0;
  doors_.ClearWindows();

  // Comes last, since it draws from the state loaded and reset above, on the layer holders found
  // at the top.
  SetScene();
}

void GameController::Update() {
  // PollRelease stands first so that it runs every frame, even while input is blocked; with the
  // operands swapped, the short circuit would skip the polling during a block.
  if (touch.PollRelease(svc.log) && !disabledUI) CheckAction();
}

void GameController::OnApplicationQuit() {
  sounds_[Sound::Theme].Stop();
  sounds_[Sound::WhiteNoise].Stop();
  SaveData();
}

void GameController::SwitchButtons(bool bl) {
  buttonStat = bl;
  for (Button* b : {turnRightButton, turnLeftButton, goBackButton, informationButton}) b->SetShown(bl);
  items_.ShowBoxes(bl);
  hints_.ShowButton(bl);
}

void GameController::SetSound() { sounds_.Open(svc.sounds); }

}  // namespace dome
