// The runner's script language, one command per line:
//   size W H | tap X Y | tappx X Y | click NAME | wait S | frames N | fps N
//   ad ready|none|reward|noreward | quit | dump | shot PATH | hotspots on|off
// Blank lines and lines starting with '#' are ignored.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace dome::host {

struct Command {
  enum class Kind { Size, Tap, TapPx, Click, Wait, Frames, Fps, Ad, Quit, Dump, Shot, Hotspots };
  Kind kind = Kind::Dump;
  int line = 0;
  double a = 0, b = 0;
  std::string word;  // button name, ad behaviour, file path, on or off
};

struct ScriptError {
  int line = 0;
  std::string message;
};

// Parses a whole script; on the first bad line returns the error instead.
struct ParsedScript {
  std::vector<Command> commands;
  std::optional<ScriptError> error;
};
ParsedScript ParseScript(std::istream& in);
ParsedScript ParseScript(const std::string& text);

// The text of a command as it would appear in a script.
std::string FormatCommand(const Command& c);

}  // namespace dome::host
