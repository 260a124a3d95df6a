#include "backends/sdl/desktop_sound.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>

namespace dome::sdl {

class DesktopSounds::Source : public SoundSource {
 public:
  Source(DesktopSounds& bank, SoundSetup setup) : bank_(bank), setup_(std::move(setup)) { bank_.sources.insert(this); }
  ~Source() override {
    Stop();
    bank_.sources.erase(this);
  }
  void Play() override {
    if (!bank_.Ready()) {
      // Before the device is open only a loop is worth keeping for later.
      pending_ = setup_.loop;
      return;
    }
    Mix_Chunk* chunk = bank_.Clip(setup_.clip);
    if (!chunk) return;
    Stop();
    chunk_ = chunk;
    channel_ = Mix_PlayChannel(-1, chunk_, setup_.loop ? -1 : 0);
    if (channel_ >= 0) Mix_Volume(channel_, Level());
  }
  void Stop() override {
    pending_ = false;
    if (Mine()) Mix_HaltChannel(channel_);
    channel_ = -1;
  }
  void SetVolume(float volume) override {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (Mine()) Mix_Volume(channel_, Level());
  }
  float Volume() const override { return volume_; }
  bool IsPlaying() const override { return pending_ || Mine(); }

  void DeviceOpened() {
    if (pending_) Play();
  }

 private:
  // A channel is shared with later sounds once ours has ended.
  bool Mine() const { return channel_ >= 0 && Mix_Playing(channel_) && Mix_GetChunk(channel_) == chunk_; }
  int Level() const { return static_cast<int>(volume_ * MIX_MAX_VOLUME + 0.5f); }
  DesktopSounds& bank_;
  SoundSetup setup_;
  Mix_Chunk* chunk_ = nullptr;
  int channel_ = -1;
  bool pending_ = false;
  float volume_ = 1;
};

DesktopSounds::DesktopSounds(AssetRoots roots, std::function<void(const std::string&)> onMissing)
    : roots_(std::move(roots)), onMissing_(std::move(onMissing)) {}

DesktopSounds::~DesktopSounds() {
  if (ready_) Mix_HaltChannel(-1);
  for (auto& [name, chunk] : clips_) Mix_FreeChunk(chunk);
  if (ready_) Mix_CloseAudio();
}

bool DesktopSounds::OpenDevice() {
  if (opened_) return ready_;
  opened_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return false;
  Mix_AllocateChannels(32);
  ready_ = true;
  ApplyMaster();
  for (Source* s : std::set<Source*>(sources)) s->DeviceOpened();
  if (paused_) Mix_Pause(-1);
  return true;
}

void DesktopSounds::SetMaster(int percent, bool muted) {
  master_ = std::clamp(percent, 0, 100);
  muted_ = muted;
  ApplyMaster();
}

void DesktopSounds::ApplyMaster() const {
  if (ready_) Mix_MasterVolume(muted_ ? 0 : (master_ * MIX_MAX_VOLUME + 50) / 100);
}

void DesktopSounds::Halt() {
  if (!ready_) return;
  Mix_HaltChannel(-1);
}

void DesktopSounds::Pause(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  if (!ready_) return;
  if (paused)
    Mix_Pause(-1);
  else
    Mix_Resume(-1);
}

Mix_Chunk* DesktopSounds::Clip(const std::string& clip) {
  // Only loaded clips are kept: a load that failed is tried again at the next
  // play, so one bad moment never silences a clip for the rest of the run.
  auto it = clips_.find(clip);
  if (it != clips_.end()) return it->second;
  std::string file = roots_.Find("Sound/" + clip + ".wav");
  if (file.empty()) {
    if (onMissing_) onMissing_(clip);
    return nullptr;
  }
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  if (!chunk) {
    if (unreadable_.insert(clip).second)
      std::cerr << "dome-escape: sound clip \"" << clip << "\": cannot load '" << file << "' (" << SDL_GetError()
                << ")\n";
    return nullptr;
  }
  // The mixer converts a clip in a buffer sized for the conversion's worst
  // case and keeps all of it: the game's clips (22 kHz, one channel) kept
  // three times their converted size, 16 MB in all. Only the sound is kept.
  if (chunk->allocated && chunk->alen > 0)
    if (void* fitted = SDL_realloc(chunk->abuf, chunk->alen)) chunk->abuf = static_cast<Uint8*>(fitted);
  clips_[clip] = chunk;
  return chunk;
}

std::unique_ptr<SoundSource> DesktopSounds::Open(const SoundSetup& setup) {
  return std::make_unique<Source>(*this, setup);
}

}  // namespace dome::sdl
