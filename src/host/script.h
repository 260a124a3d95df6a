// The runner's script language, one command per line:
//   size W H | tap X Y | tappx X Y | finger X Y | click NAME | wait S | frames N | fps N
//   ad ready|none|reward|noreward | quit | dump | shot PATH | hotspots on|off
// Blank lines and lines starting with '#' are ignored; a UTF-8 byte-order mark
// at the start is skipped. A script is outside input, so it is bounded.
#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace dome::host {

struct Command {
  // Finger: what a finger does at a point: the shown button there is clicked,
  // else the view is tapped (tap never clicks a button).
  enum class Kind { Size, Tap, TapPx, Finger, Click, Wait, Frames, Fps, Ad, Quit, Dump, Shot, Hotspots };
  Kind kind = Kind::Dump;
  int line = 0;
  double a = 0, b = 0;
  std::string word;  // button name, ad behaviour, file path, on or off
};

struct ScriptLimits {
  std::size_t lineBytes = 4096;
  std::size_t scriptBytes = std::size_t{16} << 20;
  std::size_t commands = 1000000;
};
inline constexpr double kMaxScriptSeconds = 86400;  // game time of a whole run

struct ScriptError {
  int line = 0;
  std::string message;
};

// Parses a script a command at a time, each handed to `each` as it is read;
// the first bad line ends it with its error (what was handed over before is
// the caller's to drop).
std::optional<ScriptError> ParseScript(std::istream& in, const ScriptLimits& limits,
                                       const std::function<void(Command&&)>& each);

// Parses a whole script; on the first bad line returns the error instead.
struct ParsedScript {
  std::vector<Command> commands;
  std::optional<ScriptError> error;
};
ParsedScript ParseScript(std::istream& in, const ScriptLimits& limits = {});
ParsedScript ParseScript(const std::string& text, const ScriptLimits& limits = {});

// The script's game time (waits, frames, and a frame for each tap and click,
// at the script's frame rates), added up a command at a time: the first
// command where it passes kMaxScriptSeconds, once it has.
class RunTime {
 public:
  std::optional<ScriptError> Add(const Command& c);

 private:
  double fps_ = 60, seconds_ = 0;
  std::optional<ScriptError> over_;
};

// The text of a command as it would appear in a script.
std::string FormatCommand(const Command& c);

}  // namespace dome::host
