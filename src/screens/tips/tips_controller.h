// The hints screen "Tips": a cover, then the hint unlocked on the main screen
// (hints 6 and 9 have a second page), and the return to the main screen.
#pragma once

#include <memory>
#include <string>

#include "common/screen_controller.h"
#include "common/touch.h"

namespace dome {

class BannerAdManager;

// The picture for a hint number (0 is the cover), its page and language.
std::string TipsPicture(int nowTips, bool tipsLook, bool japanMode);

class TipsController : public ScreenController {
 public:
  explicit TipsController(Services& services);
  ~TipsController() override;

  void Start() override;
  void Update() override;
  void OnApplicationQuit() override;
  // The cover's "show the hint" and a first page's "next page".
  std::vector<TappableRegion> TappableRegions() const override;

  void CheckAction();
  void SetScene();
  void OnReturnButtonClicked();
  Sequence returnGame();

  void LoadData();
  void SaveData();
  void SetSound();
  void SetPos();

  // State, as plain fields.
  Touch touch;
  Holder* baseSprite = nullptr;
  Button* returnButton = nullptr;
  bool japanMode = false;
  bool disabledUI = false;
  bool tipsLook = false;  // the second page of a two-page hint is shown
  int chapterNum = 0;
  int nowTips = 0;  // the picture shown: 0 the cover, then the hint tipsNum
  int tipsNum = 0;  // the hint unlocked on the main screen
  int getMap = 0;   // kept in the saved state as it was read; nothing uses it
  std::unique_ptr<SoundSource> searchSound;
  TouchPoint allPos;
  TouchPoint nextButtonPos;
  TouchPoint showTipsPos;
  std::unique_ptr<BannerAdManager> banner;
};

// The screen's objects, as its set-up lays them out.
void LayOutTips(Stage& stage);

}  // namespace dome
