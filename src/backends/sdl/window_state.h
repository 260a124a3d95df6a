// What the window remembers between runs: its size (inside), position (the
// corner of its frame) and fullscreen state, and the master volume and mute. Kept as `key = value` lines in
// `window.conf` in the settings folder. The file is the program's own but
// lies where a person can edit or damage it: a line that cannot be read gets
// a message with its line number and keeps the default; the rest still apply.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dome::sdl {

// The widths of the frame the window manager draws around the window.
struct WindowFrame {
  static constexpr int kMax = 512;
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const WindowFrame&) const = default;
};

struct WindowState {
  static constexpr int kMinSize = 90, kMaxSize = 16384;  // window pixels
  static constexpr int kMaxPosition = 65536;             // |x|, |y|
  static constexpr int kMaxVolume = 100;

  std::optional<int> x, y;  // the frame's top left corner; none: centred
  WindowFrame frame;        // as last drawn, for fitting the window on the next start
  std::optional<int> width, height;  // none: the default portrait size
  bool fullscreen = false;
  int volume = kMaxVolume;  // master volume, percent
  bool muted = false;
};

struct ParsedWindowState {
  WindowState state;
  std::vector<std::string> messages;  // each "line N: ..."
};

ParsedWindowState ParseWindowState(std::string_view text);
std::string FormatWindowState(const WindowState& state);

// Reads the file; a missing file is the defaults, without a message. Each
// problem is one line in `messages`, naming the file.
ParsedWindowState LoadWindowState(const std::string& path);
// Writes the file (its folder made if needed) through a temporary file, so a
// crash leaves the old one whole. The reason when it cannot.
std::optional<std::string> SaveWindowState(const std::string& path, const WindowState& state);

}  // namespace dome::sdl
