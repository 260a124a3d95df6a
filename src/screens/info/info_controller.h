// The information screen "Info": the menu (reset, language, privacy policy
// where the deployment has one, the sound switch), the reset confirmation,
// home and return, and the interstitial advertisement shown on leaving.
#pragma once

#include <memory>
#include <string>

#include "common/screen_controller.h"
#include "common/touch.h"

namespace dome {

class BannerAdManager;

class InfoController : public ScreenController {
 public:
  static constexpr int COVER = 0;
  static constexpr int RESET = 1;

  // Requests the interstitial, as the screen object is created.
  explicit InfoController(Services& services);
  ~InfoController() override;

  void Start() override;
  void Update() override;
  void OnApplicationQuit() override;
  // The menu's three lines; none under the reset question.
  std::vector<TappableRegion> TappableRegions() const override;

  void CheckAction();
  void SetScene();
  void ShowAlert(bool onOff);
  void RequestInterstitial();
  void HandleAdClosed();

  void OnHomeButtonClicked();
  void OnReturnButtonClicked();
  // The reset question's yes and no.
  void OnResetConfirmed();
  void OnResetDeclined();
  // Switches the whole game's sound off or on, as the desktop's M key does.
  void OnSoundButtonClicked();

  Sequence GoTitle();
  Sequence ReturnGame();
  Sequence GoEnd();
  Sequence GoPrivacy();
  Sequence DelayFalse();

  void LoadData();
  void SaveData();
  void SetSound();
  void SetPos();

  // State, as plain fields.
  std::unique_ptr<InterstitialAd> interstitial;
  bool interstitialClosed = false;  // the interstitial was closed; the next request replaces it
  Touch touch;
  Holder* baseSprite = nullptr;
  bool japanMode = false;
  bool disabledUI = false;
  int chapterNum = 0;
  int infoMode = COVER;  // COVER the menu, RESET the reset question
  Holder* alertImage = nullptr;
  Button* leftButton = nullptr;
  Button* rightButton = nullptr;
  Button* homeButton = nullptr;
  Button* returnButton = nullptr;
  Button* soundButton = nullptr;
  Holder* privacySprite = nullptr;  // the privacy entry, shown only with a privacy site
  std::string adUnitId;
  bool fromInfo = false;
  std::unique_ptr<SoundSource> searchSound;
  TouchPoint resetPos;
  TouchPoint languagePos;
  TouchPoint privacyPos;
  std::unique_ptr<BannerAdManager> banner;

 private:
  // The leaving sequences' common end: buttons away, the gray picture, 0.5 s.
  void ShowLeaving();
  void ShowInterstitial();
  bool HasPrivacyPage() const;
  // The sound switch shows the sound's state (the M key may change it too).
  void ShowSoundState();
};

// The screen's objects, as its set-up lays them out.
void LayOutInfo(Stage& stage);

}  // namespace dome
