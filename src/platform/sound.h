// Sound sources: each bound to one clip, played, stopped, set in volume.
#pragma once

#include <memory>
#include <string>

namespace dome {

struct SoundSetup {
  std::string field;  // the controller's name for it, e.g. "searchSound"
  std::string clip;   // clip file name without extension, e.g. "search"
  bool loop = false;  // themes loop
};

class SoundSource {
 public:
  virtual ~SoundSource() = default;
  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual void SetVolume(float volume) = 0;  // 0 .. 1
  virtual float Volume() const = 0;
  virtual bool IsPlaying() const = 0;
};

class SoundBank {
 public:
  virtual ~SoundBank() = default;
  virtual std::unique_ptr<SoundSource> Open(const SoundSetup& setup) = 0;
  // The whole game's sound switched off or on again (the desktop's M key,
  // the menu's sound button); the platform remembers it across starts.
  // Sources play on as before, unheard while it is off.
  virtual bool Muted() const { return false; }
  virtual void SetMuted(bool) {}
};

}  // namespace dome
