// Sound sources on SDL_mixer: each bound to "<root>/Sound/<clip>.wav". A clip
// that is missing or unreadable (or no audio device at all) is silence,
// reported once. The device opens after the first frame is drawn, so start-up
// does not wait for it; a looping source started before then begins once the
// device is open.
#pragma once

#include <SDL_mixer.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "backends/sdl/picture_cache.h"
#include "platform/sound.h"

namespace dome::sdl {

class DesktopSounds : public SoundBank {
 public:
  DesktopSounds(AssetRoots roots, std::function<void(const std::string&)> onMissing);
  ~DesktopSounds() override;
  DesktopSounds(const DesktopSounds&) = delete;
  DesktopSounds& operator=(const DesktopSounds&) = delete;

  std::unique_ptr<SoundSource> Open(const SoundSetup& setup) override;

  // Opens the audio device (false: none, every source stays silent).
  bool OpenDevice();
  bool Ready() const { return ready_; }

  // The master volume (0 .. 100 percent) and mute, over every source's own.
  void SetMaster(int percent, bool muted);
  // The menu's sound button asks the window, which keeps the switch with the
  // volume, as for the M key (onMuted), and sets it here through SetMaster.
  bool Muted() const override { return muted_; }
  void SetMuted(bool muted) override {
    if (onMuted) onMuted(muted);
  }
  std::function<void(bool)> onMuted;
  // Pauses every playing sound where it is, or resumes them all.
  void Pause(bool paused);
  bool Paused() const { return paused_; }
  // Stops every sound at once (the game is ending).
  void Halt();

  // For the sources.
  Mix_Chunk* Clip(const std::string& clip);
  class Source;
  std::set<Source*> sources;

 private:
  AssetRoots roots_;
  bool ready_ = false, opened_ = false, paused_ = false, muted_ = false;
  int master_ = 100;
  void ApplyMaster() const;
  std::function<void(const std::string&)> onMissing_;
  std::map<std::string, Mix_Chunk*> clips_;  // loaded clips only
  std::set<std::string> unreadable_;          // reported once each
};

}  // namespace dome::sdl
