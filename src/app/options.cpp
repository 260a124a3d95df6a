#include "app/options.h"

#include <charconv>

namespace dome::app {

const char* const kUsage =
    "usage: dome-escape [options]\n"
    "  (no options)            play the game in a window\n"
    "  --headless SCRIPT       run a script without window or sound (SCRIPT '-' reads standard input)\n"
    "  --store PATH            the saved game file (headless default: in memory)\n"
    "  --first-screen NAME     the screen to start on (default Title)\n"
    "  --trace                 print every sound, screen load, log line, browser and ad event\n"
    "  --settings PATH         the settings file\n"
    "  --assets DIR            a folder searched first for pictures and sounds\n"
    "  --record FILE           write the session's input as a runner script\n"
    "  --replay FILE           play a runner script in the window\n"
    "  --exit-after-frames N   close the window after N drawn frames\n"
    "  --help                  this text\n";

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  ParsedOptions out;
  Options& o = out.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::optional<std::string>& into) {
      if (i + 1 >= args.size()) {
        out.error = a + " needs a value";
        return false;
      }
      into = args[++i];
      return true;
    };
    std::optional<std::string> v;
    if (a == "--headless") {
      if (!value(o.headlessScript)) return out;
    } else if (a == "--store") {
      if (!value(o.storePath)) return out;
    } else if (a == "--first-screen") {
      if (!value(v)) return out;
      o.firstScreen = *v;
    } else if (a == "--trace") {
      o.trace = true;
    } else if (a == "--settings") {
      if (!value(o.settingsPath)) return out;
    } else if (a == "--assets") {
      if (!value(o.assetsDir)) return out;
    } else if (a == "--record") {
      if (!value(o.recordPath)) return out;
    } else if (a == "--replay") {
      if (!value(o.replayPath)) return out;
    } else if (a == "--exit-after-frames") {
      if (!value(v)) return out;
      long n = -1;
      auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
      if (ec != std::errc() || p != v->data() + v->size() || n < 0) {
        out.error = "--exit-after-frames needs a whole number of frames";
        return out;
      }
      o.exitAfterFrames = n;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else {
      out.error = "unknown option '" + a + "'";
      return out;
    }
  }
  return out;
}

}  // namespace dome::app
