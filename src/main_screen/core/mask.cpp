#include "main_screen/core/mask.h"

namespace dome {

Mask::Mask(MainScreen& screen) : screen_(screen) {}

void Mask::Compose() {
  if (entry_) {
    fade_.Stop();  // a fade still running gives the mask up
    fade_ = screen_.Run(FadeIn(0.8f, 1.0f));
  } else {
    holder_->Remove();
  }
}

Sequence Mask::FadeIn(float hold, float fade) {
  // Input comes back from elsewhere: the dialog hidden at start.
  screen_.BlockInput(true);
  if (entry_) {
    entry_ = false;
    holder_->Put("ETC/GRAY20");
  }
  time_ = fade;
  fadeTime_ = fade;
  alpha_ = 1;
  Apply();
  co_await Wait{hold};

  // Ends on the first frame below 0, which shows as transparent, unless a
  // later fade takes the mask over and stops this one.
  auto show = [this](float) { Apply(); };
  co_await AlphaRamp(alpha_, time_, fadeTime_, Ramp::Falling, show);
}

Sequence Mask::Rise(std::string picture, float seconds, std::function<void(float)> each) {
  fade_.Stop();  // an entry fade still running stops here
  time_ = 0;
  fadeTime_ = seconds;
  alpha_ = 0;
  holder_->Put(picture);
  Apply();
  auto show = [this, &each](float alpha) {
    if (each) each(alpha);
    Apply();
  };
  co_await AlphaRamp(alpha_, time_, fadeTime_, Ramp::Rising, show);
}

void Mask::LeaveFor(std::string_view screen) {
  for (int i = 0; i < kLayers; ++i) screen_.ClearPicture(i);
  holder_->Put("ETC/GRAY20");
  alpha_ = 1;
  Apply();
  screen_.Leave(screen);
}

}  // namespace dome
