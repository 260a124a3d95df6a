// The main screen's sounds: one enum, one table of clips in the order of the
// screen's sound list (the order in which they are opened).
#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "platform/sound.h"

namespace dome {

// clang-format off
enum class Sound {
  Search, GetItem, Click, Unlock, Unlock2, Drop, BoxOpen, DrawerOpen, CabinetMove, Theme, WhiteNoise,
  LightOn, Lever, Airlock, Motor, Success, Sign1, Sign2, Sign3, Sign4, Sign5, Sign6, Fail, Water,
  Reaction, CloseDoor, Locked, Step, Count
};
// clang-format on

inline constexpr std::size_t kSoundCount = static_cast<std::size_t>(Sound::Count);

// The tone `n` places after `first` (the six tones of the east panel).
constexpr Sound NthSound(Sound first, int n) { return static_cast<Sound>(static_cast<int>(first) + n); }

class Sounds {
 public:
  // Opens every sound of the table, in its order.
  void Open(SoundBank& bank);
  void Play(Sound sound) { (*this)[sound].Play(); }
  SoundSource& operator[](Sound sound) { return *sources_[static_cast<std::size_t>(sound)]; }
  const SoundSource& operator[](Sound sound) const { return *sources_[static_cast<std::size_t>(sound)]; }

 private:
  std::array<std::unique_ptr<SoundSource>, kSoundCount> sources_;
};

}  // namespace dome
