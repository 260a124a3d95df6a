// The mask in front of the twelve layers: the grey that opens a restored or
// new game and fades away, the pictures that rise over the whole screen (the
// passages, the tutorial's clean room), and the grey under which the screen
// is left. Whichever fade starts takes the mask over and stops the one before.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/stage.h"
#include "main_screen/core/main_screen.h"
#include "main_screen/core/saved_game.h"

namespace dome {

class Mask {
 public:
  explicit Mask(MainScreen& screen);

  void Attach(Holder* holder) { holder_ = holder; }
  // Screen start: transparent, until something fades in.
  void Reset() { alpha_ = 0; }
  // A new game opens with the grey fade too.
  void AskEntryFade() { entry_ = true; }
  // The composition's part: the entry fade once it is asked for (the grey
  // holds 0.8 s, then fades in 1 s), otherwise no mask at all.
  void Compose();
  // `picture` rises from transparent over the whole screen in `seconds`,
  // frame by frame; `each` sees every frame's opacity (the last one is the
  // first above 1).
  Sequence Rise(std::string picture, float seconds, std::function<void(float)> each = {});
  // The screen is left for another under the grey cover: the layers
  // emptied, the grey over them.
  void LeaveFor(std::string_view screen);

  void Load(const SavedGame& game) { entry_ = game.entryFade; }
  void Save(SavedGame& game) const { game.entryFade = entry_; }

 private:
  Sequence FadeIn(float hold, float fade);
  void Apply() { holder_->SetTint(alpha_); }

  MainScreen& screen_;
  Holder* holder_ = nullptr;
  bool entry_ = false;  // the next composition fades in from grey
  float alpha_ = 0;     // the mask's opacity
  float time_ = 0;      // into the fade (rising) or left of it (falling), seconds
  float fadeTime_ = 0;  // the fade's whole length, seconds
  // The fade that drives the mask. Two fades sharing the time would hold
  // each other still forever with input blocked (a passage tapped during the
  // entry fade).
  SequenceHandle fade_;
};

}  // namespace dome
