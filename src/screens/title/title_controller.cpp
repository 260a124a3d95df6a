/*
 * Opens the game: Start loads the saved keys and, at chapter 0 or 2, asks for the language first;
 * otherwise the opening begins at once. The opening plays the theme, waits and fades the title in,
 * and while it runs stopTouch turns a release into a shortcut to its end. After that a tap within
 * allPos starts LoadingGame, which saves and loads Main.
 */
#include "screens/title/title_controller.h"

#include "ads/banner_ad_manager.h"
#include "common/layout.h"
#include "common/saved_keys.h"
#include "common/saved_state.h"

namespace dome {

namespace {

// The screen's saved keys, read by LoadData and written by SaveData.
std::array<SavedKey, 4> TitleKeys(TitleController& c) {
  return {{{key::kChapter, &c.chapterNum},
           {key::kJapanese, &c.japanMode},
           {key::kFromInfo, &c.fromInfo},
           {key::kEntryFade, &c.entryFlag}}};
}

}  // namespace

void LayOutTitle(Stage& stage) {
  stage.AddHolder("BASE");
  stage.AddHolder("OW");
  stage.AddHolder("OW2");
  stage.AddHolder("OW3");
  stage.AddHolder("LANGUAGE");
}

TitleController::TitleController(Services& services) : ScreenController(services), touch(services.input) {}

TitleController::~TitleController() = default;

void TitleController::Start() {
  banner = std::make_unique<BannerAdManager>(svc);
  banner->Start();

  baseSprite = svc.stage.FindHolder("BASE");
  owSprite = svc.stage.FindHolder("OW");
  ow2Sprite = svc.stage.FindHolder("OW2");
  ow3Sprite = svc.stage.FindHolder("OW3");
  languageSprite = svc.stage.FindHolder("LANGUAGE");

  baseSprite->Put("ETC/BLUE");
  owSprite->Put("ETC/TITLE_IMAGE0");
  ow2Sprite->Put("ETC/TITLE");
  ow3Sprite->Put("ETC/COPYRIGHT");
  ow2Sprite->SetTint(0);

  SetSound();
  touch.AdjustTouchPoint();
  SetPos();
  LoadData();

  // Must follow LoadData. The save at the end of Start then stores false, so passing through the
  // title cancels the ending screen's shortcut.
  fromInfo = false;
  stopTouch = false;
  fadingAlpha = 1;
  time = 5;

  if (chapterNum == 0) {
    SelectLanguage();
  } else if (chapterNum == 2) {
    // A finished game starts over: the 2 left by the ending screen becomes 0 and is stored below.
    // Another value, such as 1, keeps its chapter and language and skips the question.
    chapterNum = 0;
    SelectLanguage();
  } else {
    languageSprite->Remove();
    opening = StartSequence(OpeningProcedure());
  }

  entryFlag = true;
  SaveData();
}

void TitleController::Update() {
  // While the title opens, a release only cuts the opening short: it is not
  // read as a tap, so the log holds only the taps the title acts on.
  if (stopTouch) {
    if (svc.input.PointerReleased()) FinishOpening();
    return;
  }
  if (touch.PollRelease(svc.log)) CheckAction();
}

// Stops whichever part is running, the wait or the fade, as opening holds the handle of either. It
// then sets what TitleFadeIn would have left: full tint, 2 seconds elapsed and touches allowed.
// The theme plays on.
void TitleController::FinishOpening() {
  opening.Stop();
  fadingAlpha = 1;
  time = 2;
  ow2Sprite->SetTint(1);
  stopTouch = false;
}

void TitleController::OnApplicationQuit() {
  themeSound->Stop();
  SaveData();
}

std::vector<TappableRegion> TitleController::TappableRegions() const {
  if (stopTouch || !nowLanguage) return {};
  return {{"japanesePos", japanesePos}, {"englishPos", englishPos}};
}

void TitleController::CheckAction() {
  if (stopTouch) return;
  if (nowLanguage) {
    // Needs no initial value: a tap outside both areas returns before it is read, and the question
    // stays up.
    bool japanese;
    if (touch.CheckTouchPos(japanesePos))
      japanese = true;
    else if (touch.CheckTouchPos(englishPos))
      japanese = false;
    else
      return;
    searchSound->Play();
    japanMode = japanese;
    SaveData();
    CloseLanguage();
    return;
  }
  if (touch.CheckTouchPos(allPos)) {
    searchSound->Play();
    StartSequence(LoadingGame());
  }
}

void TitleController::SelectLanguage() {
  nowLanguage = true;
  languageSprite->SetActive(true);
  languageSprite->Put("ETC/SELECTLANGUAGE");
}

void TitleController::CloseLanguage() {
  nowLanguage = false;
  languageSprite->SetActive(false);
  languageSprite->Remove();
  opening = StartSequence(OpeningProcedure());
}

void TitleController::LoadData() { LoadKeys(svc.store, TitleKeys(*this)); }

void TitleController::SaveData() {
  SaveScope save(svc.store);
  SaveKeys(svc.store, TitleKeys(*this));
}

void TitleController::SetSound() {
  searchSound = svc.sounds.Open({"searchSound", "search", false});
  themeSound = svc.sounds.Open({"themeSound", "theme_title", true});
}

void TitleController::SetPos() {
  allPos = TouchPoint(0, 0, 720, 1280);
  englishPos = TouchPoint(140, 470, 580, 550);
  japanesePos = TouchPoint(140, 780, 580, 860);
}

// stopTouch stays true through the 2-second wait and is cleared at the end of the 2-second fade,
// so an untouched opening lasts about 4 seconds.
Sequence TitleController::OpeningProcedure() {
  stopTouch = true;
  themeSound->Play();
  co_await Wait{2};
  // Replaces the handle of this very sequence so that FinishOpening can stop the fade too. As the
  // last statement, it leaves nothing here to run afterwards.
  opening = StartSequence(TitleFadeIn());
}

Sequence TitleController::TitleFadeIn() {
  const float fadeTime = 2;
  fadingAlpha = 0;
  time = 0;
  auto show = [this](float alpha) { ow2Sprite->SetTint(alpha); };
  show(fadingAlpha);
  co_await AlphaRamp(fadingAlpha, time, fadeTime, Ramp::Rising, show);
  ow2Sprite->SetTint(1);
  stopTouch = false;
}

// The title stays up for 1 second, then the grey picture for 0.5, so Main loads about 1.5 seconds
// after the tap.
Sequence TitleController::LoadingGame() {
  co_await Wait{1};
  owSprite->Remove();
  ow2Sprite->Remove();
  ow3Sprite->Put("ETC/GRAY20");
  co_await Wait{0.5};
  SaveData();
  svc.screens.LoadScreen("Main");
}

}  // namespace dome
