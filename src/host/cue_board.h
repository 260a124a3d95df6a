// Visual cues for the sounds that carry meaning, for players with the sound
// off. A platform wraps its sound bank in CueSounds: each source that starts
// playing tells the cue board its name, and the board keeps that sound's cue
// for a moment, at the last release or around the picture. The logic plays
// its sounds as always and knows nothing of it; each platform draws what the
// board holds over the game (host/overlay.h).
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sound.h"

namespace dome::host {

// Where a cue shows.
enum class CuePlace {
  // An icon with a ring pulsing out of it at the last release: the thing
  // tapped answered (locked, wrong, correct, unlocked, taken).
  Tap,
  // The picture's frame flashing, the icon at its top: a machine or the dome
  // reacting, often a moment after the tap and away from it.
  Frame,
};

struct CueKind {
  std::string_view name;     // as the runner's dump names it: "locked"
  std::string_view picture;  // its icon: "Cue/LOCKED"
  CuePlace place;
  unsigned rgb;    // the colour of its ring or frame, 0xRRGGBB
  double seconds;  // how long it shows at most (the next tap ends a tap cue sooner)
};

// Every kind, in a fixed order (platforms load their icons ahead).
std::span<const CueKind> CueKinds();
// The cue of a sound source by its SoundSetup field ("lockedSound"); null for
// the sounds that only go with what the pictures already show (turning, clicks,
// drawers, levers, tones, music).
const CueKind* CueOfSound(std::string_view field);

// A cue on the screen now.
struct ShownCue {
  const CueKind* kind = nullptr;
  float x = 0, y = 0;     // the icon's centre, reference coordinates
  float progress = 0;     // 0 when it began .. 1 when it ends
};

class CueBoard {
 public:
  static constexpr double kSeconds = 1.0;        // how long a cue shows
  static constexpr double kResultSeconds = 2.0;  // a result (correct, wrong): players look a moment later
  static constexpr float kIconSize = 120;  // the icon's side, reference units
  static constexpr float kLift = 120;     // from the tap to the icon's centre

  // `now` gives the game time.
  explicit CueBoard(std::function<double()> now) : now_(std::move(now)) {}

  bool enabled = true;  // the sound_cues setting
  // A release at reference coordinates, whether or not it did anything: the
  // place of the tap cues that follow it; the last tap's cue ends.
  void Released(float x, float y);
  // A sound source started. Its cue, if any, replaces the cue showing at the
  // same place: the latest sound speaks.
  void Played(std::string_view field);
  std::vector<ShownCue> Shown() const;
  double Now() const { return now_(); }
  // A screen is loaded: the cues of the one before go with it.
  void Clear() { cues_.clear(); }

 private:
  struct Cue {
    const CueKind* kind;
    float x, y;
    double start;
  };
  std::function<double()> now_;
  float lastX_ = 360, lastY_ = 840;  // the middle of the picture until a release
  std::vector<Cue> cues_;            // at most one per place
};

// A sound bank whose sources tell the board when they start.
class CueSounds : public SoundBank {
 public:
  CueSounds(SoundBank& inner, CueBoard& board) : inner_(inner), board_(board) {}
  std::unique_ptr<SoundSource> Open(const SoundSetup& setup) override;
  bool Muted() const override { return inner_.Muted(); }
  void SetMuted(bool muted) override { inner_.SetMuted(muted); }

 private:
  SoundBank& inner_;
  CueBoard& board_;
};

}  // namespace dome::host
