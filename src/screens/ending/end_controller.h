// The ending screen "End": the closing pictures and theme; it marks the
// chapter as finished and leads to the information screen.
#pragma once

#include <memory>

#include "common/screen_controller.h"
#include "common/touch.h"

namespace dome {

class BannerAdManager;

class EndController : public ScreenController {
 public:
  explicit EndController(Services& services);
  ~EndController() override;

  void Start() override;
  void Update() override;
  void OnApplicationQuit() override;

  void OnInformationButtonClicked();
  Sequence ThankYouFadeIn();
  Sequence GoInfo();

  void LoadData();
  void SaveData();
  void SetSound();

  // State, as plain fields.
  Touch touch;
  bool disabledUI = false;
  bool japanMode = false;
  bool fromInfo = false;
  int chapterNum = 0;
  float fadingAlpha = 0;
  Button* informationButton = nullptr;
  Holder* baseSprite = nullptr;
  Holder* thankYouSprite = nullptr;
  Holder* congratsSprite = nullptr;
  float time = 0;      // time into the fade of the return picture, seconds
  float fadetime = 0;  // that fade's length, seconds
  std::unique_ptr<SoundSource> searchSound;
  std::unique_ptr<SoundSource> themeSound;
  std::unique_ptr<BannerAdManager> banner;
};

// The screen's objects, as its set-up lays them out.
void LayOutEnd(Stage& stage);

}  // namespace dome
