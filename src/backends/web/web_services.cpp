/*
 * Carries the platform's picture, sound, browser and log interfaces over to the page's functions.
 * A sound is a page id with its volume and playing state kept here, picture indices are cached,
 * and the mute switch is asked of the page at each call. An address is checked before a tab opens.
 */
#include "backends/web/web_services.h"

#include "common/settings_file.h"
#include "backends/web/js_bridge.h"

namespace dome::web {
namespace {

class WebSound : public SoundSource {
 public:
  WebSound(int id, bool loop) : id_(id), loop_(loop) {}
  ~WebSound() override { Stop(); }
  void Play() override {
    playing_ = true;
    dome_js_sound_play(id_);
  }
  void Stop() override {
    // A clip that ran out by itself still counts as playing here, so this skips the page call only
    // when nothing was played since the last stop.
    if (!playing_) return;
    playing_ = false;
    dome_js_sound_stop(id_);
  }
  void SetVolume(float volume) override {
    volume_ = volume;
    dome_js_sound_volume(id_, volume);
  }
  float Volume() const override { return volume_; }
  // As on every platform: a theme plays until stopped; a clip is never
  // waited for.
  bool IsPlaying() const override { return playing_ && loop_; }

 private:
  int id_;
  bool loop_;
  bool playing_ = false;
  float volume_ = 1;
};

}  // namespace

int WebPictures::Index(const std::string& path) const {
  auto it = known_.find(path);
  if (it != known_.end()) return it->second;
  int index = dome_js_picture(path.c_str());
  // An index of -1 is remembered too, so the page is asked about a missing picture only once.
  known_.emplace(path, index);
  return index;
}

std::unique_ptr<SoundSource> WebSounds::Open(const SoundSetup& setup) {
  return std::make_unique<WebSound>(dome_js_sound_open(setup.clip.c_str(), setup.loop ? 1 : 0), setup.loop);
}

bool WebSounds::Muted() const { return dome_js_muted() != 0; }

void WebSounds::SetMuted(bool muted) { dome_js_set_muted(muted ? 1 : 0); }

bool IsOpenableUrl(std::string_view url) {
  // The site part must be a plain web site; the page path after it is the
  // game's own (letters, digits, '-', '/').
  std::size_t scheme = url.find("://");
  if (scheme == std::string_view::npos) return false;
  // Starting three characters on skips the separator's own slashes, so the slash found is the one
  // that begins the path.
  std::size_t slash = url.find('/', scheme + 3);
  std::string_view site = url.substr(0, slash), rest = slash == std::string_view::npos ? "" : url.substr(slash);
  if (!IsWebSite(site)) return false;
  for (char c : rest) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '/';
    if (!ok) return false;
  }
  return true;
}

void WebBrowser::Open(std::string_view url) {
  std::string u(url);
  if (!IsOpenableUrl(u)) {
    dome_js_log(("not opening '" + u + "': not a plain http or https address").c_str(), 1);
    return;
  }
  dome_js_open_tab(u.c_str());
}

void ConsoleLog::Write(std::string_view line) {
  // The copy supplies the terminating null that a string_view does not promise.
  if (enabled) dome_js_log(std::string(line).c_str(), 0);
}

}  // namespace dome::web
