// Command-line options of dome-escape.
#pragma once

#include <optional>
#include <string>
#include <vector>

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
  long exitAfterFrames = -1;
  bool help = false;
};

// Parses argv; on a bad option returns the message instead.
struct ParsedOptions {
  Options options;
  std::optional<std::string> error;
};
ParsedOptions ParseOptions(const std::vector<std::string>& args);

extern const char* const kUsage;

}  // namespace dome::app
