#include "screens/tips/tips_controller.h"

#include "ads/banner_ad_manager.h"
#include "common/layout.h"
#include "common/saved_state.h"

namespace dome {

std::string TipsPicture(int nowTips, bool tipsLook, bool japanMode) {
  // A stored number outside the hints only names a picture that does not
  // exist (a negative one not even a valid path), so "BASE" stays empty.
  std::string path = "Tips/TIPS" + std::to_string(nowTips);
  if ((nowTips == 6 || nowTips == 9) && tipsLook) path += "_2";
  if (!japanMode) path += "_E";
  return path;
}

void LayOutTips(Stage& stage) {
  stage.AddHolder("BASE");
  stage.AddButton("returnButton", layout::kReturn).SetImage("UI/RETURN");
}

TipsController::TipsController(Services& services) : ScreenController(services), touch(services.input) {}

TipsController::~TipsController() = default;

void TipsController::Start() {
  banner = std::make_unique<BannerAdManager>(svc);
  banner->Start();

  baseSprite = svc.stage.FindHolder("BASE");
  returnButton = svc.stage.FindButton("returnButton");
  returnButton->OnClick([this] { OnReturnButtonClicked(); });
  returnButton->SetShown(true);

  SetSound();
  touch.AdjustTouchPoint();
  SetPos();
  LoadData();

  tipsLook = false;
  nowTips = 0;
  SetScene();
}

void TipsController::Update() {
  if (touch.PollRelease(svc.log)) CheckAction();
}

void TipsController::OnApplicationQuit() { SaveData(); }

void TipsController::SetScene() {
  returnButton->SetShown(true);
  baseSprite->Put(TipsPicture(nowTips, tipsLook, japanMode));
}

void TipsController::CheckAction() {
  if (disabledUI) return;
  if (nowTips == 6 || nowTips == 9) {
    if (!tipsLook && touch.CheckTouchPos(nextButtonPos)) {
      tipsLook = true;
      nowTips = tipsNum;
      SetScene();
    }
  } else if (nowTips == 0 && touch.CheckTouchPos(showTipsPos)) {
    nowTips = tipsNum;
    SetScene();
  }
  if (touch.CheckTouchPos(allPos)) searchSound->Play();
}

void TipsController::OnReturnButtonClicked() {
  if (disabledUI) return;
  searchSound->Play();
  SaveData();
  StartSequence(returnGame());
}

Sequence TipsController::returnGame() {
  returnButton->SetShown(false);
  baseSprite->Put("ETC/GRAY20");
  co_await Wait{0.5};
  svc.screens.LoadScreen("Main");
}

void TipsController::LoadData() {
  chapterNum = svc.store.GetInt("CHAPTERNUM");
  tipsNum = svc.store.GetInt("TIPSNUM");
  getMap = svc.store.GetInt("GETMAP");
  japanMode = LoadBool(svc.store, "JAPANMODE");
}

void TipsController::SaveData() {
  SaveScope save(svc.store);
  svc.store.SetInt("CHAPTERNUM", chapterNum);
  svc.store.SetInt("TIPSNUM", tipsNum);
  svc.store.SetInt("GETMAP", getMap);
  SaveBool(svc.store, "JAPANMODE", japanMode);
}

void TipsController::SetSound() { searchSound = svc.sounds.Open({"searchSound", "search", false}); }

void TipsController::SetPos() {
  allPos = TouchPoint(0, 0, 720, 1160);
  nextButtonPos = TouchPoint(160, 180, 560, 280);
  showTipsPos = TouchPoint(140, 560, 580, 750);
}

}  // namespace dome
