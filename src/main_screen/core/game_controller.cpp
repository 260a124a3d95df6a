#include "main_screen/core/game_controller.h"

#include "common/layout.h"

namespace dome {

namespace {

constexpr std::array<const char*, 9> kItemNames = {"EGG", "GLASS", "KEY", "KEY1", "KEY2", "REDKEY", "CIR", "TRI", "SQU"};
// The second page of the item boxes reads entries 7 to 12.
constexpr std::size_t kOwnItemEntries = 12;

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

// The screen's sound list, by position.
struct SoundSlot {
  SoundSource* GameController::*field;
  SoundSetup setup;
};

const std::array<SoundSlot, 27>& SoundSlots() {
  using G = GameController;
  static const std::array<SoundSlot, 27> slots{{
      {&G::searchSound, {"searchSound", "search", false}},
      {&G::getItemSound, {"getItemSound", "get_item", false}},
      {&G::clickSound, {"clickSound", "click", false}},
      {&G::unlockSound, {"unlockSound", "unlock", false}},
      {&G::unlock2Sound, {"unlock2Sound", "unlock2", false}},
      {&G::dropSound, {"dropSound", "drop", false}},
      {&G::boxOpenSound, {"boxOpenSound", "box_open", false}},
      {&G::drawerOpenSound, {"drawerOpenSound", "drawer_open", false}},
      {&G::cabinetMoveSound, {"cabinetMoveSound", "cabinet_move", false}},
      {&G::themeSound, {"themeSound", "theme_room2", true}},
      {&G::whiteNoiseSound, {"whiteNoiseSound", "white_noise", true}},
      {&G::lightOnSound, {"lightOnSound", "light_on", false}},
      {&G::leverSound, {"leverSound", "lever", false}},
      {&G::airlockSound, {"airlockSound", "airlock", false}},
      {&G::motorSound, {"motorSound", "motor", false}},
      {&G::successSound, {"successSound", "success", false}},
      {&G::sign1Sound, {"sign1Sound", "sign1", false}},
      {&G::sign2Sound, {"sign2Sound", "sign2", false}},
      {&G::sign3Sound, {"sign3Sound", "sign3", false}},
      {&G::sign4Sound, {"sign4Sound", "sign4", false}},
      {&G::sign5Sound, {"sign5Sound", "sign5", false}},
      {&G::sign6Sound, {"sign6Sound", "sign6", false}},
      {&G::failSound, {"failSound", "fail", false}},
      {&G::waterSound, {"waterSound", "water", false}},
      {&G::reactionSound, {"reactionSound", "reaction", false}},
      {&G::closeDoorSound, {"closeDoorSound", "close_door", false}},
      {&G::lockedSound, {"lockedSound", "locked", false}},
  }};
  return slots;
}

}  // namespace

void LayOutMain(Stage& stage) {
  for (int i = 0; i < 12; ++i) stage.AddHolder("layer" + std::to_string(i), layout::kMainPicture);
  stage.AddHolder("mask", layout::kMainPicture);
  stage.AddHolder("alert", layout::kAlert);
  for (const ButtonSetup& b : kNavigation) stage.AddButton(b.name, b.rect).SetImage(b.image);
  for (std::size_t k = 0; k < layout::kItemBoxes.size(); ++k) {
    Button& box = stage.AddButton("itemBox" + std::to_string(k + 1), layout::kItemBoxes[k]);
    box.MarkItemBox();
    box.SetImage("ItemBox/FRAME");
  }
  stage.AddButton("leftButton", layout::kAlertLeft);
  stage.AddButton("rightButton", layout::kAlertRight);
}

GameController::GameController(Services& services) : ScreenController(services), touch(services.input) {
  for (const char* name : kItemNames) item.push_back(Item{name, ORIGIN, std::string("ItemBox/") + name});
  blankItem = Item{"BLANK", ORIGIN, ""};
  leftArrow = Item{"LeftArrow", ORIGIN, "ItemBox/LEFTARROW"};
  rightArrow = Item{"RightArrow", ORIGIN, "ItemBox/RIGHTARROW"};
  ownItem.assign(kOwnItemEntries, blankItem);
  adUnitId = services.settings.rewardedUnitId;
}

GameController::~GameController() = default;

void GameController::Start() {
  Stage& stage = svc.stage;
  CreateAndLoadRewardedAd();

  for (int i = 0; i < 12; ++i) layerSprite[i] = stage.FindHolder("layer" + std::to_string(i));
  fadingSprite = stage.FindHolder("mask");
  alertImage = stage.FindHolder("alert");
  turnLeftButton = stage.FindButton("turnLeftButton");
  turnRightButton = stage.FindButton("turnRightButton");
  goBackButton = stage.FindButton("goBackButton");
  informationButton = stage.FindButton("informationButton");
  tipsButton = stage.FindButton("tipsButton");
  leftButton = stage.FindButton("leftButton");
  rightButton = stage.FindButton("rightButton");
  turnLeftButton->OnClick([this] { OnTurnLeftButtonClicked(); });
  turnRightButton->OnClick([this] { OnTurnRightButtonClicked(); });
  goBackButton->OnClick([this] { OnGoBackButtonClicked(); });
  informationButton->OnClick([this] { OnInformationButtonClicked(); });
  tipsButton->OnClick([this] { OnTipsButtonClicked(); });
  leftButton->OnClick([this] { OnLeftButtonClicked(); });
  rightButton->OnClick([this] { OnRightButtonClicked(); });

  fadingAlpha = 0;
  disabledUI = false;

  for (int k = 0; k < 7; ++k) {
    itemBox[k].button = stage.FindButton("itemBox" + std::to_string(k + 1));
    itemBox[k].button->OnClick([this, k] { OnItemBoxClicked(k + 1); });
  }
  SetSound();
  touch.AdjustTouchPoint();

  chapterNum = 0;
  LoadData();
  SwitchButtons(true);
  ClearSelectedItemBox();

  grid.SetTargets();
  itemBoxPage = true;
  DistanceCheck();

  CloseOpenedDoors();

  gotItem = false;
  hotItemName = "BLANK";
  currentItemName = "BLANK";
  itemMode = false;

  // Hiding the dialog also gives input back 0.5 s from now; the entry fade
  // started by the composition below blocks it until then.
  ShowAlert(false);

  watchedAD = false;
  tipsError = false;
  east.Abandon();
  sceneLook = false;
  gimmickTrigger = 0;
  eastWindow = 0;
  westWindow = 0;
  southWindow = 0;
  num0 = 0;

  SetScene();
}

void GameController::Update() {
  if (touch.PollRelease(svc.log) && !disabledUI) CheckAction();
}

void GameController::OnApplicationQuit() {
  themeSound->Stop();
  whiteNoiseSound->Stop();
  SaveData();
}

void GameController::SwitchButtons(bool bl) {
  buttonStat = bl;
  for (Button* b : {turnRightButton, turnLeftButton, goBackButton, informationButton}) b->SetShown(bl);
  for (ItemBox& box : itemBox) box.button->SetShown(bl);
  // No hints once the dome has drained.
  tipsButton->SetShown(bl && dome.domeStat < LIQUID_OFF);
}

void GameController::SetSound() {
  soundList.clear();
  for (const SoundSlot& slot : SoundSlots()) {
    soundList.push_back(svc.sounds.Open(slot.setup));
    this->*slot.field = soundList.back().get();
  }
}

}  // namespace dome
