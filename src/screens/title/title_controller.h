// The title screen "Title": the title pictures, the language choice on a first
// run, the title theme and fade, and the way into the main screen.
#pragma once

#include <memory>

#include "common/screen_controller.h"
#include "common/touch.h"

namespace dome {

class BannerAdManager;

class TitleController : public ScreenController {
 public:
  explicit TitleController(Services& services);
  ~TitleController() override;

  void Start() override;
  void Update() override;
  void OnApplicationQuit() override;
  // The two languages while the question is shown; the rest of the title is
  // "tap anywhere".
  std::vector<TappableRegion> TappableRegions() const override;
  // Past the language question a tap anywhere acts: it cuts the opening
  // short, or starts the game.
  bool TapsAnywhere() const override { return !nowLanguage; }

  void CheckAction();
  void SelectLanguage();
  void CloseLanguage();
  void LoadData();
  void SaveData();
  void SetSound();
  void SetPos();

  Sequence OpeningProcedure();
  Sequence TitleFadeIn();
  Sequence LoadingGame();
  // A tap while the title opens: the fade ends at once, the title is shown
  // whole and the next tap enters the game.
  void FinishOpening();

  // State, as plain fields.
  Touch touch;
  std::unique_ptr<SoundSource> searchSound;
  std::unique_ptr<SoundSource> themeSound;
  Holder* baseSprite = nullptr;
  // The title's pictures over the background ("OW"): the image, the title
  // that fades in, and the copyright (the grey cover on leaving).
  Holder* owSprite = nullptr;
  Holder* ow2Sprite = nullptr;
  Holder* ow3Sprite = nullptr;
  Holder* languageSprite = nullptr;
  int chapterNum = 0;
  bool japanMode = false;
  bool fromInfo = false;
  bool entryFlag = false;
  bool stopTouch = false;    // taps ignored while the title opens
  bool nowLanguage = false;  // the language question is shown
  float fadingAlpha = 1;     // the title's opacity while it fades in
  float time = 5;            // time into that fade, seconds
  TouchPoint allPos;
  TouchPoint japanesePos;
  TouchPoint englishPos;
  std::unique_ptr<BannerAdManager> banner;
  SequenceHandle opening;  // the opening's wait, then its fade
};

// The screen's objects, as its set-up lays them out.
void LayOutTitle(Stage& stage);

}  // namespace dome
