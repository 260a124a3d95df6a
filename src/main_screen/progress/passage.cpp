// The two slow fades of the whole screen to grey: through the hole behind the
// cabinet into room 2, and out through the opened dome to the ending.
#include <algorithm>

#include "main_screen/core/game_controller.h"

namespace dome {

namespace {

using G = GameController;

constexpr float kPassageFade = 5;

void StartGreyFade(G& g) {
  g.maskFade.Stop();  // an entry fade still running stops here
  g.time = 0;
  g.fadetime = kPassageFade;
  g.fadingAlpha = 0;
  g.fadingSprite->Put("ETC/GRAY20");
  g.ApplyMaskAlpha();
}

}  // namespace

Sequence GameController::GoDesert() {
  disabledUI = true;
  sounds_[Sound::WhiteNoise].SetVolume(0);
  Play(Sound::WhiteNoise);
  StartGreyFade(*this);

  // The noise rises with the grey; the last opacity is the first above 1.
  auto show = [this](float alpha) {
    sounds_[Sound::WhiteNoise].SetVolume(std::min(alpha, 1.0f));
    ApplyMaskAlpha();
  };
  co_await AlphaRamp(fadingAlpha, time, fadetime, Ramp::Rising, show);
  co_await Wait{0.5};

  disabledUI = false;
  sounds_[Sound::WhiteNoise].Stop();
  items_.ClearSelection();
  view_.ClearStock();
  view_.Open("BLANK");
  view_.Face("2N");
  SaveData();
  SetScene();
}

Sequence GameController::EndAnime() {
  disabledUI = true;
  StartGreyFade(*this);

  auto show = [this](float) { ApplyMaskAlpha(); };
  co_await AlphaRamp(fadingAlpha, time, fadetime, Ramp::Rising, show);
  co_await Wait{0.5};

  Play(Sound::CloseDoor);
  co_await Wait{0.5};
  disabledUI = false;
  SaveData();
  svc.screens.LoadScreen("End");
}

}  // namespace dome
