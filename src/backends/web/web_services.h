// The smaller browser services: pictures of the page's asset set, sound
// sources on Web Audio, new tabs for the privacy page, and the console.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/browser.h"
#include "platform/log.h"
#include "platform/pictures.h"
#include "platform/sound.h"

namespace dome::web {

// A picture exists when the asset set has it; asking for one starts its
// decode. Indices are remembered, as the stage asks for the same paths often.
class WebPictures : public Pictures {
 public:
  bool Has(std::string_view path) const override { return Index(std::string(path)) >= 0; }
  int Index(const std::string& path) const;

 private:
  mutable std::map<std::string, int, std::less<>> known_;
};

// The sound switch lives with the page, which keeps it across starts.
class WebSounds : public SoundBank {
 public:
  std::unique_ptr<SoundSource> Open(const SoundSetup& setup) override;
  bool Muted() const override;
  void SetMuted(bool muted) override;
};

// The privacy page: only a plain http or https address, in a new tab.
class WebBrowser : public Browser {
 public:
  void Open(std::string_view url) override;
};

// Debug lines on the console (and kept in the trace when asked).
class ConsoleLog : public DebugLog {
 public:
  bool enabled = false;
  void Write(std::string_view line) override;
};

// Whether a URL is a plain http or https address that may be opened.
bool IsOpenableUrl(std::string_view url);

}  // namespace dome::web
