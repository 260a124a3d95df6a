// Command-line options of dome-escape.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "common/settings.h"

namespace dome::app {

struct Options {
  std::optional<std::string> headlessScript;  // "-" for standard input
  std::optional<std::string> storePath;
  std::string firstScreen = "Title";
  bool trace = false;
  std::optional<std::string> settingsPath;
  std::optional<std::string> assetsDir;
  std::optional<std::string> recordPath;
  std::optional<std::string> replayPath;
  bool exitAfterReplay = false;
  std::optional<bool> fullscreen;  // --fullscreen / --windowed; default: as the window was left
  long exitAfterFrames = -1;
  bool solve = false;  // --headless --solve: the way from the saved game to the ending
  bool help = false;
  bool version = false;
};

// Parses argv; on a bad option returns the message instead.
struct ParsedOptions {
  Options options;
  std::optional<std::string> error;
};
ParsedOptions ParseOptions(const std::vector<std::string>& args);

extern const char* const kUsage;
// "dome-escape VERSION", as --version prints it.
extern const char* const kVersionLine;

// Where the settings file is looked for without --settings:
// $XDG_CONFIG_HOME/dome-escape/settings.conf, else
// ~/.config/dome-escape/settings.conf; none when neither variable is usable.
std::optional<std::string> DefaultSettingsPath();

// The settings of this run: the file of --settings, else the default file when
// it exists, over the built-in defaults. Each problem is written to err as one
// line; the game goes on with what could be read.
Settings LoadSettings(const Options& options, std::ostream& err);

}  // namespace dome::app
