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
  const int fade = ++maskFade;
  time = excecuteTime;
  fadetime = excecuteTime;
  fadingAlpha = 1;
  ApplyMaskAlpha();
  co_await Wait{intervalTime};

  // Ends on the first frame below 0, which shows as transparent, or when a
  // later fade has taken the mask over.
  while (fadingAlpha >= 0 && maskFade == fade) {
    time -= sequences.Delta();
    co_await NextFrame{};
    fadingAlpha = time / fadetime;
    ApplyMaskAlpha();
  }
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
