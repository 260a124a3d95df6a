/*
 * Drives the information menu: Start binds the laid-out holders and buttons, loads the saved keys
 * and draws the menu, after which Update hands released touches to CheckAction and the buttons
 * call their own handlers. infoMode chooses between the menu and the reset question; disabledUI
 * blocks the menu and the home, return and sound buttons while the question is up and for half a
 * second after it is declined. Leaving for another screen saves first, then runs a sequence that
 * clears the pictures and loads the next screen after 0.5 seconds.
 */
#include "screens/info/info_controller.h"

#include "ads/banner_ad_manager.h"
#include "common/layout.h"
#include "common/saved_keys.h"
#include "common/saved_state.h"
#include "common/settings_file.h"

namespace dome {

namespace {

// The screen's saved keys, read by LoadData and written by SaveData.
std::array<SavedKey, 3> InfoKeys(InfoController& c) {
  return {{{key::kChapter, &c.chapterNum}, {key::kJapanese, &c.japanMode}, {key::kFromInfo, &c.fromInfo}}};
}

}  // namespace

void LayOutInfo(Stage& stage) {
  stage.AddHolder("BASE");
  stage.AddHolder("privacy", layout::kPrivacy);
  stage.AddHolder("alert", layout::kAlert);
  stage.AddButton("homeButton", layout::kHome).SetImage("UI/HOME");
  stage.AddButton("returnButton", layout::kReturn).SetImage("UI/RETURN");
  stage.AddButton("soundButton", layout::kSound).SetImage("UI/SOUND_ON");
  // These two get no picture here; SetScene gives them the one for the current language when the
  // reset question opens.
  stage.AddButton("leftButton", layout::kAlertLeft);
  stage.AddButton("rightButton", layout::kAlertRight);
}

InfoController::InfoController(Services& services)
    : ScreenController(services), touch(services.input), adUnitId(services.settings.interstitialUnitId) {
  // The body runs after the initialiser list, so adUnitId is already set. Asking this early gives
  // the advertisement the whole stay on the screen to load.
  RequestInterstitial();
}

InfoController::~InfoController() = default;

void InfoController::RequestInterstitial() {
  if (interstitialClosed) interstitial.reset();
  interstitial = svc.ads.CreateInterstitial(adUnitId);
  interstitial->Load();
  interstitial->onClosed = [this] { HandleAdClosed(); };
  interstitialClosed = false;
}

// Sets a mark and leaves the object alone, so the advertisement is not destroyed inside its own
// callback; RequestInterstitial drops it later.
void InfoController::HandleAdClosed() { interstitialClosed = true; }

void InfoController::Start() {
  banner = std::make_unique<BannerAdManager>(svc);
  banner->Start();

  baseSprite = svc.stage.FindHolder("BASE");
  privacySprite = svc.stage.FindHolder("privacy");
  alertImage = svc.stage.FindHolder("alert");
  leftButton = svc.stage.FindButton("leftButton");
  rightButton = svc.stage.FindButton("rightButton");
  homeButton = svc.stage.FindButton("homeButton");
  returnButton = svc.stage.FindButton("returnButton");
  soundButton = svc.stage.FindButton("soundButton");
  homeButton->OnClick([this] { OnHomeButtonClicked(); });
  returnButton->OnClick([this] { OnReturnButtonClicked(); });
  soundButton->OnClick([this] { OnSoundButtonClicked(); });
  leftButton->OnClick([this] { OnResetConfirmed(); });
  rightButton->OnClick([this] { OnResetDeclined(); });

  homeButton->SetShown(true);
  returnButton->SetShown(true);
  soundButton->SetShown(true);
  ShowSoundState();

  SetSound();
  touch.AdjustTouchPoint();
  SetPos();
  // Must come before SetScene, which picks its pictures by japanMode.
  LoadData();
  SetScene();
}

void InfoController::Update() {
  ShowSoundState();
  if (touch.PollRelease(svc.log)) CheckAction();
}

void InfoController::ShowSoundState() {
  std::string_view picture = svc.sounds.Muted() ? "UI/SOUND_OFF" : "UI/SOUND_ON";
  // Update calls this over and over, so the comparison keeps the picture from being set again
  // while nothing has changed.
  if (soundButton->Image() != picture) soundButton->SetImage(picture);
}

// One test decides whether the privacy line is drawn, listed, accepted and opened, which keeps
// SetScene, TappableRegions, CheckAction and GoPrivacy in step.
bool InfoController::HasPrivacyPage() const { return IsWebSite(svc.settings.privacySite); }

void InfoController::OnApplicationQuit() { SaveData(); }

// Redraws for the current infoMode and language, so it has to be called after either changes. The
// RESET branch leaves the base picture alone, and the menu stays visible behind the question.
void InfoController::SetScene() {
  homeButton->SetShown(true);
  returnButton->SetShown(true);
  soundButton->SetShown(true);
  if (infoMode == RESET) {
    alertImage->Put(japanMode ? "ETC/RESET_J" : "ETC/RESET");
    rightButton->SetImage(japanMode ? "ETC/NO_J" : "ETC/NO");
    leftButton->SetImage(japanMode ? "ETC/YES_J" : "ETC/YES");
    ShowAlert(true);
  }
  if (infoMode == COVER) {
    baseSprite->Put(japanMode ? "ETC/INFOLIST_J" : "ETC/INFOLIST");
    if (HasPrivacyPage())
      privacySprite->Put(japanMode ? "ETC/PRIVACY_J" : "ETC/PRIVACY");
    else
      privacySprite->Remove();
    ShowAlert(false);
  }
}

// Opening blocks input at once, while closing lifts the block through DelayFalse 0.5 seconds
// later, so taps just after a "no" do not reach the menu. Start and a language switch also pass
// false; input is not blocked to begin with on those paths.
void InfoController::ShowAlert(bool onOff) {
  if (onOff) disabledUI = true;
  if (!onOff) StartSequence(DelayFalse());
  leftButton->SetShown(onOff);
  rightButton->SetShown(onOff);
  alertImage->SetActive(onOff);
}

Sequence InfoController::DelayFalse() {
  co_await Wait{0.5};
  disabledUI = false;
}

// Repeats the conditions of CheckAction, so a line added to the menu has to be added in both.
std::vector<TappableRegion> InfoController::TappableRegions() const {
  if (disabledUI || infoMode != COVER) return {};
  if (!HasPrivacyPage()) return {{"resetPos", resetPos}, {"languagePos", languagePos}};
  return {{"resetPos", resetPos}, {"languagePos", languagePos}, {"privacyPos", privacyPos}};
}

void InfoController::CheckAction() {
  if (disabledUI || infoMode != COVER) return;
  if (touch.CheckTouchPos(resetPos)) {
    searchSound->Play();
    infoMode = RESET;
    SetScene();
  } else if (touch.CheckTouchPos(languagePos)) {
    searchSound->Play();
    japanMode = !japanMode;
    SetScene();
  } else if (HasPrivacyPage() && touch.CheckTouchPos(privacyPos)) {
    searchSound->Play();
    StartSequence(GoPrivacy());
  }
}

void InfoController::OnResetConfirmed() {
  // The confirmation acts although input is blocked behind it.
  searchSound->Play();
  chapterNum = 0;
  // Title reads the chapter from the store, so the 0 has to be written before that screen loads.
  // It then asks for the language again.
  SaveData();
  StartSequence(GoTitle());
}

void InfoController::OnResetDeclined() {
  searchSound->Play();
  infoMode = COVER;
  // The menu picture stayed under the alert; no redraw.
  ShowAlert(false);
}

void InfoController::OnSoundButtonClicked() {
  if (disabledUI) return;
  svc.sounds.SetMuted(!svc.sounds.Muted());
  ShowSoundState();
  // Heard only when the sound has just come back on.
  searchSound->Play();
}

void InfoController::OnHomeButtonClicked() {
  if (disabledUI) return;
  searchSound->Play();
  SaveData();
  StartSequence(GoTitle());
}

void InfoController::OnReturnButtonClicked() {
  if (disabledUI) return;
  searchSound->Play();
  SaveData();
  // 2 is the chapter the ending screen stores, so return leads back there; with another value it
  // leads to the main screen.
  if (chapterNum == 2)
    StartSequence(GoEnd());
  else
    StartSequence(ReturnGame());
}

void InfoController::ShowInterstitial() {
  // One that has not finished loading is skipped; leaving never waits for it.
  if (interstitial && interstitial->IsLoaded()) interstitial->Show();
}

void InfoController::ShowLeaving() {
  homeButton->SetShown(false);
  returnButton->SetShown(false);
  soundButton->SetShown(false);
  privacySprite->Remove();
  baseSprite->Put("ETC/GRAY20");
}

Sequence InfoController::GoTitle() {
  // A reset has set the chapter to 0 already, so it shows no advertisement.
  if (chapterNum != 0) ShowInterstitial();
  ShowLeaving();
  co_await Wait{0.5};
  svc.screens.LoadScreen("Title");
}

Sequence InfoController::ReturnGame() {
  ShowInterstitial();
  ShowLeaving();
  co_await Wait{0.5};
  svc.screens.LoadScreen("Main");
}

Sequence InfoController::GoEnd() {
  ShowInterstitial();
  fromInfo = true;
  // The button handler has already saved, but with the flag still as loaded. This second save
  // stores it as true, which makes the ending screen skip its wait and fade.
  SaveData();
  ShowLeaving();
  co_await Wait{0.5};
  svc.screens.LoadScreen("End");
}

Sequence InfoController::GoPrivacy() {
  co_await Wait{0.5};
  // The site comes from the settings; only a plain web address is handed on.
  const std::string& site = svc.settings.privacySite;
  if (!HasPrivacyPage()) co_return;
  svc.browser.Open(site + (japanMode ? "/privacy-policy-jp/" : "/privacy-policy-en/"));
}

void InfoController::LoadData() { LoadKeys(svc.store, InfoKeys(*this)); }

void InfoController::SaveData() {
  // The scope object lives until the function returns, so the keys are written while it is in
  // force.
  SaveScope save(svc.store);
  SaveKeys(svc.store, InfoKeys(*this));
}

void InfoController::SetSound() { searchSound = svc.sounds.Open({"searchSound", "search", false}); }

void InfoController::SetPos() {
  // Arguments run x0, y0, x1, y1. The language line ends at y 610 where the reset line begins, so
  // moving one edge means moving the other.
  resetPos = TouchPoint(150, 610, 570, 750);
  languagePos = TouchPoint(150, 470, 570, 610);
  // Uses the rectangle LayOutInfo gives the privacy holder, so the tap area follows the picture.
  privacyPos = TouchPoint(layout::kPrivacy.x0, layout::kPrivacy.y0, layout::kPrivacy.x1, layout::kPrivacy.y1);
}

}  // namespace dome
