/*
 * Shows a cover first and, on a tap, the hint whose number was loaded from the store, with a
 * second page for hints 6 and 9. nowTips and tipsLook say what is drawn: CheckAction changes them
 * and SetScene turns them into a picture name through TipsPicture. The return button saves, greys
 * the screen and loads Main after half a second.
 */
#include "screens/tips/tips_controller.h"

#include "ads/banner_ad_manager.h"
#include "common/layout.h"
#include "common/saved_keys.h"
#include "common/saved_state.h"

namespace dome {

namespace {

// The screen's saved keys, read by LoadData and written by SaveData.
std::array<SavedKey, 4> TipsKeys(TipsController& c) {
  return {{{key::kChapter, &c.chapterNum}, {key::kHint, &c.tipsNum}, {key::kHintMap, &c.getMap}, {key::kJapanese, &c.japanMode}}};
}

}  // namespace

std::string TipsPicture(int nowTips, bool tipsLook, bool japanMode) {
  // A stored number outside the hints only names a picture that does not
  // exist (a negative one not even a valid path), so "BASE" stays empty.
  std::string path = "Tips/TIPS" + std::to_string(nowTips);
  // The page suffix comes before the language one: hint 6, second page, not Japanese gives
  // "Tips/TIPS6_2_E". For other hints tipsLook changes nothing.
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

  // These two are not among the saved keys, so each visit begins at the cover whatever hint is
  // stored.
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

std::vector<TappableRegion> TipsController::TappableRegions() const {
  if (disabledUI) return {};
  // Lists what CheckAction would accept in the same state; the two must change together.
  if ((nowTips == 6 || nowTips == 9) && !tipsLook) return {{"nextButtonPos", nextButtonPos}};
  if (nowTips == 0) return {{"showTipsPos", showTipsPos}};
  return {};
}

void TipsController::CheckAction() {
  if (disabledUI) return;
  if (nowTips == 6 || nowTips == 9) {
    if (!tipsLook && touch.CheckTouchPos(nextButtonPos)) {
      tipsLook = true;
      // tipsNum has not changed since the cover branch copied it, so nowTips keeps its 6 or 9 and
      // just the page turns.
      nowTips = tipsNum;
      SetScene();
    }
  } else if (nowTips == 0 && touch.CheckTouchPos(showTipsPos)) {
    // A stored number of 0 draws the cover again, and the same tap stays open.
    nowTips = tipsNum;
    SetScene();
  }
  // Stands outside the branches, so a tap inside allPos sounds even where it changes nothing.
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

void TipsController::LoadData() { LoadKeys(svc.store, TipsKeys(*this)); }

void TipsController::SaveData() {
  SaveScope save(svc.store);
  SaveKeys(svc.store, TipsKeys(*this));
}

void TipsController::SetSound() { searchSound = svc.sounds.Open({"searchSound", "search", false}); }

void TipsController::SetPos() {
  allPos = TouchPoint(0, 0, 720, 1160);
  nextButtonPos = TouchPoint(160, 180, 560, 280);
  showTipsPos = TouchPoint(140, 560, 580, 750);
}

}  // namespace dome
