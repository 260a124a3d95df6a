/*
 * Turns the command line into Options and finds and reads the settings file of a run. ParseOptions
 * walks the arguments once and checks combinations afterwards, because options may come in any
 * order. LoadSettings takes the path from those options or asks DefaultSettingsPath, which looks
 * at the environment. A bad option gives an error for the caller to report, whereas a bad settings
 * file costs only a message and the run goes on with defaults or with what could be parsed.
 */
#include "app/options.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "util/echo.h"
#include "common/settings_file.h"

namespace dome::app {

const char* const kUsage =
    "usage: dome-escape [options]\n"
    "  (no options)            play the game in a window\n"
    "  --headless SCRIPT       run a script without window or sound (SCRIPT '-' reads standard input)\n"
    "  --store PATH            the saved game file (headless default: in memory)\n"
    "  --first-screen NAME     the screen to start on (default Title)\n"
    "  --trace                 print every sound, screen load, log line, browser and ad event\n"
    "  --settings PATH         the settings file (default ~/.config/dome-escape/settings.conf)\n"
    "  --assets DIR            a folder searched first for pictures and sounds\n"
    "  --record FILE           write the session's input as a runner script\n"
    "  --replay FILE           play a runner script in the window (default store: in memory)\n"
    "  --exit-after-replay     close the window once the replay has ended\n"
    "  --fullscreen            start in fullscreen (F11 or Alt+Enter toggles)\n"
    "  --windowed              start in a window\n"
    "  --exit-after-frames N   close the window after N drawn frames\n"
    "  --headless --solve      print the moves from the saved game (--store PATH) to the ending;\n"
    "                          the save itself is only read\n"
    "  --version               the program's version\n"
    "  --help                  this text\n";

// The three literals are joined at compile time, so DOME_VERSION has to be defined by the build as
// a quoted string.
const char* const kVersionLine = "dome-escape " DOME_VERSION "\n";

// Look at error before using options: after a failure they hold just what was read up to that
// point. An unknown option therefore wins over a --help that came before it.
ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  ParsedOptions out;
  Options& o = out.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument whatever it looks like, so a value may begin with a dash, and moves
    // i past it so that the loop does not read it as an option. Only a missing argument is an
    // error.
    auto value = [&](std::optional<std::string>& into) {
      if (i + 1 >= args.size()) {
        out.error = a + " needs a value";
        return false;
      }
      into = args[++i];
      return true;
    };
    std::optional<std::string> v;
    // This branch must stand before the plain --headless one, which would take "--solve" as the
    // script's name. It does not advance i, so the next round meets --solve or --monkey and
    // handles it in its own branch.
    if (a == "--headless" && i + 1 < args.size() && (args[i + 1] == "--solve" || args[i + 1] == "--monkey")) {
      o.headlessScript = "";  // the solver needs no script; --monkey is told where it went
    } else if (a == "--solve") {
      o.solve = true;
    } else if (a == "--headless") {
      if (!value(o.headlessScript)) return out;
    } else if (a == "--monkey") {
      out.error = "random play is a tool of its own: dome-monkey --events N --seed S";
      return out;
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
    } else if (a == "--exit-after-replay") {
      o.exitAfterReplay = true;
    } else if (a == "--fullscreen" || a == "--windowed") {
      // When both are given, the later one wins.
      o.fullscreen = a == "--fullscreen";
    } else if (a == "--exit-after-frames") {
      if (!value(v)) return out;
      long n = -1;
      auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
      // The number has to use up the whole text: "12x" parses as 12 but stops at the x, so it is
      // refused. Empty or overflowing text sets ec, and "-5" parses but is below zero. Zero is
      // accepted, and the default of -1 can never be typed in.
      if (ec != std::errc() || p != v->data() + v->size() || n < 0) {
        out.error = "--exit-after-frames needs a whole number of frames";
        return out;
      }
      o.exitAfterFrames = n;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else {
      out.error = "unknown option " + Quoted(a, 60);
      return out;
    }
  }
  if (o.exitAfterReplay && !o.replayPath) out.error = "--exit-after-replay needs --replay";
  // An empty script name is the mark that --headless --solve left. A lone --solve has no script at
  // all and a named script is not empty, so both are refused here.
  if (o.solve && (!o.headlessScript || !o.headlessScript->empty()))
    out.error = "--solve runs only as --headless --solve";
  // The same mark without solve comes from an empty argument, as in --headless "", and is told
  // like a missing value.
  if (!o.solve && o.headlessScript && o.headlessScript->empty())
    out.error = "--headless needs a value";
  return out;
}

namespace {

// A settings file is a few lines; anything much larger is not one.
constexpr std::uintmax_t kMaxSettingsBytes = 64 * 1024;
// A file of many bad lines is told by its first few and a count.
constexpr std::size_t kMaxSettingsMessages = 5;

}  // namespace

// An empty or relative XDG_CONFIG_HOME is no error: the search falls through to HOME, which has to
// pass the same test. A path returned from here is therefore absolute.
std::optional<std::string> DefaultSettingsPath() {
  namespace fs = std::filesystem;
  // Relative values are to be ignored, as the base directory rules say.
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && *xdg && fs::path(xdg).is_absolute()) return (fs::path(xdg) / "dome-escape" / "settings.conf").string();
  const char* home = std::getenv("HOME");
  if (home && *home && fs::path(home).is_absolute())
    return (fs::path(home) / ".config" / "dome-escape" / "settings.conf").string();
  return std::nullopt;
}

Settings LoadSettings(const Options& options, std::ostream& err) {
  namespace fs = std::filesystem;
  std::optional<std::string> path = options.settingsPath;
  bool given = path.has_value();
  if (!given) path = DefaultSettingsPath();
  if (!path) return {};
  std::error_code ec;
  // The overloads with an error code do not throw; a path that cannot be examined counts as one
  // that does not exist.
  bool exists = fs::exists(*path, ec);
  // Having no default file is normal and passes in silence. A file named by --settings was asked
  // for, so its absence is reported below.
  if (!given && !exists) return {};
  const std::string prefix = "dome-escape: settings file " + Quoted(*path);
  if (!exists || !fs::is_regular_file(*path, ec)) {
    err << prefix << (exists ? " is not a regular file" : " does not exist") << "; using the default settings\n";
    return {};
  }
  // The size is checked before the buffer is allocated, so a huge file costs no memory. Exactly
  // 65536 bytes still pass; 65537 do not.
  std::uintmax_t size = fs::file_size(*path, ec);
  if (ec || size > kMaxSettingsBytes) {
    err << prefix << (ec ? " cannot be read" : " is larger than 64 KiB") << "; using the default settings\n";
    return {};
  }
  std::ifstream in(*path, std::ios::binary);
  std::string text(static_cast<std::size_t>(size), '\0');
  // An empty file passes, since reading zero bytes succeeds, and its empty text goes to the
  // parser. A file that became shorter after its size was taken fails the read and gives the
  // defaults.
  if (!in || !in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
    err << prefix << " cannot be read; using the default settings\n";
    return {};
  }
  ParsedSettings parsed = ParseSettings(text);
  // With 8 messages the first 5 are printed here and the line below reports 3 more; with exactly 5
  // there is no such line.
  for (std::size_t i = 0; i < parsed.messages.size() && i < kMaxSettingsMessages; ++i)
    err << prefix << ", " << parsed.messages[i] << '\n';
  if (parsed.messages.size() > kMaxSettingsMessages)
    err << prefix << ": " << parsed.messages.size() - kMaxSettingsMessages << " more problems like these\n";
  return parsed.settings;
}

}  // namespace dome::app
