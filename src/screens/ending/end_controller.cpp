/*
 * Runs the closing screen: Start fills the pictures, loads the saved keys, stores chapter 2 and
 * then either runs a timed fade or, on a return from the Info screen, shows the picture at once.
 * disabledUI holds the information button back until that picture is fully opaque. The button
 * saves and loads Info half a second later; the fromInfo key that Info stores on its way back
 * picks the branch in the next Start.
 */
#include "screens/ending/end_controller.h"

#include "ads/banner_ad_manager.h"
#include "common/layout.h"
#include "common/saved_keys.h"
#include "common/saved_state.h"

namespace dome {

namespace {

// The screen's saved keys, read by LoadData and written by SaveData.
std::array<SavedKey, 3> EndKeys(EndController& c) {
  // Pairs each key with a pointer to a field, so one table serves both directions and a key added
  // here is loaded and saved alike.
  return {{{key::kChapter, &c.chapterNum}, {key::kJapanese, &c.japanMode}, {key::kFromInfo, &c.fromInfo}}};
}

}  // namespace

void LayOutEnd(Stage& stage) {
  stage.AddHolder("BASE");
  stage.AddHolder("ThankYou");
  stage.AddHolder("Congrats");
  Button& info = stage.AddButton("informationButton", layout::kEndInformation);
  info.SetImage("UI/INFORMATION");
  info.SetShown(true);
}

EndController::EndController(Services& services) : ScreenController(services), touch(services.input) {}

EndController::~EndController() = default;

void EndController::Start() {
  banner = std::make_unique<BannerAdManager>(svc);
  banner->Start();

  baseSprite = svc.stage.FindHolder("BASE");
  thankYouSprite = svc.stage.FindHolder("ThankYou");
  congratsSprite = svc.stage.FindHolder("Congrats");
  informationButton = svc.stage.FindButton("informationButton");
  informationButton->OnClick([this] { OnInformationButtonClicked(); });

  baseSprite->Put("ETC/BLUE");
  thankYouSprite->Put("ETC/RETURN");
  congratsSprite->Put("ETC/CONGRATS");

  fadingAlpha = 0;
  disabledUI = true;
  thankYouSprite->SetTint(0);

  SetSound();
  touch.AdjustTouchPoint();
  LoadData();

  // Must follow LoadData, which would overwrite it with the stored chapter. Info's return button
  // compares with this 2 to come back here instead of going to Main.
  chapterNum = 2;
  SaveData();

  if (!fromInfo) {
    themeSound->Play();
    StartSequence(ThankYouFadeIn());
  } else {
    // Back from the menu: no wait and no fade. The stored flag changes with
    // the next save.
    fromInfo = false;
    disabledUI = false;
    thankYouSprite->SetTint(1);
    themeSound->Play();
  }
}

void EndController::Update() {
  // Taps on the pictures only leave the log line.
  touch.PollRelease(svc.log);
}

void EndController::OnApplicationQuit() {
  themeSound->Stop();
  SaveData();
}

void EndController::OnInformationButtonClicked() {
  if (disabledUI) return;
  searchSound->Play();
  // Both branches of Start leave fromInfo false, so this save clears the stored flag until Info's
  // GoEnd sets it again.
  SaveData();
  StartSequence(GoInfo());
}

// Waits 4 seconds, then ramps the tint from 0 to 1 over 2 more, so the button starts to answer
// about 6 seconds after Start.
Sequence EndController::ThankYouFadeIn() {
  co_await Wait{4};
  thankYouSprite->Put("ETC/RETURN");
  time = 0;
  fadetime = 2;
  fadingAlpha = 0;
  auto show = [this](float alpha) { thankYouSprite->SetTint(alpha); };
  show(fadingAlpha);
  co_await AlphaRamp(fadingAlpha, time, fadetime, Ramp::Rising, show);
  thankYouSprite->SetTint(1);
  disabledUI = false;
}

Sequence EndController::GoInfo() {
  co_await Wait{0.5};
  svc.screens.LoadScreen("Info");
}

void EndController::LoadData() { LoadKeys(svc.store, EndKeys(*this)); }

void EndController::SaveData() {
  SaveScope save(svc.store);
  SaveKeys(svc.store, EndKeys(*this));
}

void EndController::SetSound() {
  searchSound = svc.sounds.Open({"searchSound", "search", false});
  themeSound = svc.sounds.Open({"themeSound", "theme_end", true});
}

}  // namespace dome
