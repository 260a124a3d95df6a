/*
 * Runs each slow change of place as one coroutine: input is shut, the grey rises, and only after a
 * further wait is input given back and the new place saved.
 */
#include "main_screen/progress/passage.h"

#include <algorithm>

#include "main_screen/core/mask.h"
#include "main_screen/core/view.h"
#include "main_screen/progress/inventory.h"

namespace dome {

namespace {

constexpr float kPassageFade = 5;

}  // namespace

Sequence Passage::GoDesert() {
  screen_.BlockInput(true);
  SoundSource& noise = screen_.sounds()[Sound::WhiteNoise];
  noise.SetVolume(0);
  noise.Play();
  // Each alpha of the fade becomes the volume, capped at 1, so an alpha of 1.2 still plays at 1.
  co_await mask_.Rise("ETC/GRAY20", kPassageFade, [&noise](float alpha) { noise.SetVolume(std::min(alpha, 1.0f)); });
  co_await Wait{0.5};

  screen_.BlockInput(false);
  noise.Stop();
  screen_.items().ClearSelection();
  screen_.view().OpenAlone(kNone);
  screen_.view().Face("2N");
  screen_.Save();
  screen_.Compose();
}

Sequence Passage::EndAnime() {
  screen_.BlockInput(true);
  co_await mask_.Rise("ETC/GRAY20", kPassageFade);
  co_await Wait{0.5};

  screen_.Play(Sound::CloseDoor);
  co_await Wait{0.5};
  screen_.BlockInput(false);
  screen_.Save();
  screen_.Leave("End");
}

}  // namespace dome
