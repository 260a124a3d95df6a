// The gray fade that opens a view, the early release of input during a short
// fade, and the short flash of one picture.
#include "main_screen/core/game_controller.h"

namespace dome {

Sequence GameController::FadeIn(float intervalTime, float excecuteTime, bool shortCut) {
  // Input comes back from elsewhere: the dialog hidden at start, or ShortCuts.
  disabledUI = true;
  if (entryFlag || fadeFlag) {
    // Only the request that chose this fade is used up; the entry one wins.
    (entryFlag ? entryFlag : fadeFlag) = false;
    fadingSprite->Put("ETC/GRAY20");
  }
  if (shortCut) Run(ShortCuts(excecuteTime));
  time = excecuteTime;
  fadetime = excecuteTime;
  fadingAlpha = 1;
  ApplyMaskAlpha();
  co_await Wait{intervalTime};

  // Ends on the first frame below 0, which shows as transparent, unless a
  // later fade takes the mask over and stops this one (maskFade).
  auto show = [this](float) { ApplyMaskAlpha(); };
  co_await AlphaRamp(fadingAlpha, time, fadetime, Ramp::Falling, show);
}

Sequence GameController::ShortCuts(float excecuteTime) {
  co_await Wait{excecuteTime * 0.5};
  disabledUI = false;
}

Sequence GameController::MomentAnime(std::string SceneName, float tm) {
  SetSceneImage(SceneName, 1);
  co_await Wait{tm};
  SetScene();
}

}  // namespace dome
