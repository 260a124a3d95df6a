#include "host/cue_board.h"

#include <algorithm>
#include <array>

namespace dome::host {

namespace {

using P = CuePlace;
constexpr double kShort = CueBoard::kSeconds, kResult = CueBoard::kResultSeconds;

// A result (correct, wrong) often comes a moment after the tap, when the
// player may already look elsewhere: it stays longer, unless a tap ends it.
constexpr std::array<CueKind, 9> kKinds{{
    {"locked", "Cue/LOCKED", P::Tap, 0xff8a3d, kShort},
    {"wrong", "Cue/WRONG", P::Tap, 0xff3b30, kResult},
    {"correct", "Cue/CORRECT", P::Tap, 0x3fd45a, kResult},
    {"unlock", "Cue/UNLOCK", P::Tap, 0xffd23f, kShort},
    {"item", "Cue/ITEM", P::Tap, 0x5ac8fa, kShort},
    {"machine", "Cue/MACHINE", P::Frame, 0xffe14d, kShort},
    {"water", "Cue/WATER", P::Frame, 0x3d8bff, kShort},
    {"dome", "Cue/DOME", P::Frame, 0x4de8d0, kShort},
    {"step", "Cue/STEP", P::Tap, 0x9be15d, kShort},
}};

struct SoundCue {
  std::string_view field;
  std::size_t kind;  // index into kKinds
};

// Read from where the main screen plays each source:
// - lockedSound: a locked door or box refuses the tap, a console lever
//   pulled before the console has power;
// - stepSound: a tap on a locked symbol door that counted in its order (the
//   last one too, just before the door opens);
// - failSound / successSound: the east question answered wrongly or a round
//   of it right, a wrong console lever, a symbol door's try lost, a wrong key
//   half tried on the other, 45 on the south lever, the grid solved, the key
//   head set as the photo shows;
// - unlockSound / unlock2Sound: a lock giving way and its door swinging;
// - getItemSound: an item taken into the boxes;
// - lightOnSound / motorSound: a lamp of a machine or of the dome lighting,
//   the south machine's pump running;
// - waterSound: the dome filling or draining;
// - airlockSound / reactionSound: the dome closing or opening, the filled
//   dome answering the console.
// Turning, clicks, drawers, levers, the east tones and the music go with what
// the pictures show, and get no cue.
constexpr std::array<SoundCue, 12> kSoundCues{{
    {"lockedSound", 0},
    {"stepSound", 8},
    {"failSound", 1},
    {"successSound", 2},
    {"unlockSound", 3},
    {"unlock2Sound", 3},
    {"getItemSound", 4},
    {"lightOnSound", 5},
    {"motorSound", 5},
    {"waterSound", 6},
    {"airlockSound", 7},
    {"reactionSound", 7},
}};

// The frame cues' icon: at the top of the picture area, inside its frame.
constexpr float kFrameIconX = 360, kFrameIconY = 1190;

}  // namespace

std::span<const CueKind> CueKinds() { return kKinds; }

const CueKind* CueOfSound(std::string_view field) {
  for (const SoundCue& s : kSoundCues)
    if (s.field == field) return &kKinds[s.kind];
  return nullptr;
}

void CueBoard::Released(float x, float y) {
  // The whole icon stays on the screen.
  const float half = kIconSize / 2 + 10;
  // Above the finger that tapped, which would hide it, and off what the tap
  // touched (a door's lit windows); below the finger at the top edge.
  const float above = y + kLift, below = y - kLift;
  lastX_ = std::clamp(x, half, 720 - half);
  lastY_ = std::clamp(above + half <= 1280 ? above : below, half, 1280 - half);
  // A tap's cue answers that tap: the next tap ends it, so that it is never
  // read as the answer to a tap that did something else (a close-up opening
  // under the icon of the door that was just unlocked).
  std::erase_if(cues_, [](const Cue& c) { return c.kind->place == CuePlace::Tap; });
}

void CueBoard::Played(std::string_view field) {
  if (!enabled) return;
  const CueKind* kind = CueOfSound(field);
  if (!kind) return;
  std::erase_if(cues_, [&](const Cue& c) { return c.kind->place == kind->place; });
  bool tap = kind->place == CuePlace::Tap;
  cues_.push_back({kind, tap ? lastX_ : kFrameIconX, tap ? lastY_ : kFrameIconY, now_()});
}

std::vector<ShownCue> CueBoard::Shown() const {
  std::vector<ShownCue> out;
  double now = now_();
  for (const Cue& c : cues_) {
    double age = now - c.start;
    if (age < 0 || age >= c.kind->seconds) continue;
    out.push_back({c.kind, c.x, c.y, static_cast<float>(age / c.kind->seconds)});
  }
  return out;
}

namespace {

class CueSource : public SoundSource {
 public:
  CueSource(std::unique_ptr<SoundSource> inner, CueBoard& board, std::string field)
      : inner_(std::move(inner)), board_(board), field_(std::move(field)) {}
  void Play() override {
    inner_->Play();
    board_.Played(field_);
  }
  void Stop() override { inner_->Stop(); }
  void SetVolume(float volume) override { inner_->SetVolume(volume); }
  float Volume() const override { return inner_->Volume(); }
  bool IsPlaying() const override { return inner_->IsPlaying(); }

 private:
  std::unique_ptr<SoundSource> inner_;
  CueBoard& board_;
  std::string field_;
};

}  // namespace

std::unique_ptr<SoundSource> CueSounds::Open(const SoundSetup& setup) {
  return std::make_unique<CueSource>(inner_.Open(setup), board_, setup.field);
}

}  // namespace dome::host
