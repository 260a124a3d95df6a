/*
 * Turns script text into checked commands, adds up the game time they take, and writes commands
 * back as text. ParseScript pulls one bounded line at a time through ReadLine, splits it with
 * Words, lets ReadCommand check it and hands the command on before reading the next, so a long
 * script need not be held in memory. The first failure ends the parse with its line number.
 * RunTime is fed separately, one command at a time in script order, because a change of frame rate
 * affects the commands after it.
 */
#include "host/script.h"

#include <cstdlib>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "util/echo.h"

namespace dome::host {

namespace {

// Words split at blanks, as `>>` splits them (into `out`: a run of a
// million lines reuses its strings).
void Words(const std::string& line, std::vector<std::string>& out) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; };
  out.clear();
  for (std::size_t i = 0; i < line.size();) {
    while (i < line.size() && blank(line[i])) ++i;
    std::size_t start = i;
    while (i < line.size() && !blank(line[i])) ++i;
    if (i > start) out.emplace_back(line, start, i - start);
  }
}

// A finite number in plain decimal; nothing else may follow it.
bool Number(const std::string& s, double& out) {
  // The length cap comes first, so a very long word is refused before its characters are looked
  // at.
  if (s.empty() || s.size() > 32) return false;
  // Plain decimal only: no hex, no inf/nan, no leading blanks.
  for (char ch : s)
    if (!((ch >= '0' && ch <= '9') || ch == '.' || ch == '-' || ch == '+' || ch == 'e' || ch == 'E')) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  // strtod stops at the first character it cannot use, so "1-2" and "1e" pass the character check
  // but fail here for not being read to the end. "1e999" is read whole but overflows to infinity,
  // which isfinite refuses.
  return end == s.c_str() + s.size() && std::isfinite(out);
}

// Whole by value, not by spelling: "720.0" and "1e3" pass. The bounds are inclusive, and out may
// already be overwritten when the result is false.
bool Integer(const std::string& s, double& out, double lo, double hi) {
  return Number(s, out) && out == std::floor(out) && out >= lo && out <= hi;
}

enum class LineRead { Line, End, TooLong };

// One line without its newline, never longer than `most` bytes: an endless
// line (a device, a file without newlines) ends the read there.
LineRead ReadLine(std::istream& in, std::string& line, std::size_t& total, std::size_t most) {
  line.clear();
  // Bytes come straight from the stream's buffer, so the end is told by the return value and not
  // by the stream's state flags.
  std::streambuf* sb = in.rdbuf();
  bool any = false;
  for (int c; sb && (c = sb->sbumpc()) != std::char_traits<char>::eof();) {
    any = true;
    ++total;
    if (c == '\n') return LineRead::Line;
    // The newline is tested before the length, so a line of exactly `most` bytes still reads. One
    // byte more ends the read with the rest of the line left in the stream, so the caller must
    // stop there.
    if (line.size() >= most) return LineRead::TooLong;
    line.push_back(static_cast<char>(c));
  }
  // A last line without a newline still counts as a line, while text that ends in a newline gives
  // no extra empty one.
  return any ? LineRead::Line : LineRead::End;
}

// args leaves out the command's own word, which is why ReadCommand compares the word count with
// args + 1.
struct Op {
  const char* name;
  Command::Kind kind;
  std::size_t args;
};

constexpr Op kOps[] = {
    {"size", Command::Kind::Size, 2},         {"tap", Command::Kind::Tap, 2},     {"tappx", Command::Kind::TapPx, 2},
    {"finger", Command::Kind::Finger, 2},     {"click", Command::Kind::Click, 1}, {"wait", Command::Kind::Wait, 1},
    {"frames", Command::Kind::Frames, 1},     {"fps", Command::Kind::Fps, 1},     {"ad", Command::Kind::Ad, 1},
    {"quit", Command::Kind::Quit, 0},         {"dump", Command::Kind::Dump, 0},   {"shot", Command::Kind::Shot, 1},
    {"hotspots", Command::Kind::Hotspots, 1},
};

// The command of a line's words; empty when it reads, else why not.
std::string ReadCommand(const std::vector<std::string>& w, Command& c) {
  // The caller must pass at least one word; ParseScript skips blank lines before calling.
  const std::string& op = w[0];
  const Op* known = nullptr;
  for (const Op& o : kOps)
    if (op == o.name) known = &o;
  if (!known) return "unknown command " + Quoted(op, 40);
  // This check also makes the w[1] and w[2] below valid to index, since each case reads no more
  // words than its kOps entry asks for.
  if (w.size() != known->args + 1)
    return "'" + op + "' takes " + std::to_string(known->args) + " argument" + (known->args == 1 ? "" : "s");
  c.kind = known->kind;
  using K = Command::Kind;
  switch (c.kind) {
    case K::Size:
      if (!Integer(w[1], c.a, 1, 16384) || !Integer(w[2], c.b, 1, 16384))
        return "size needs two whole numbers from 1 to 16384";
      break;
    case K::Tap:
    case K::TapPx:
    case K::Finger:
      if (!Number(w[1], c.a) || !Number(w[2], c.b)) return op + " needs two numbers";
      break;
    case K::Wait:
      if (!Number(w[1], c.a) || c.a < 0 || c.a > 86400) return "wait needs seconds from 0 to 86400";
      break;
    case K::Frames:
      if (!Integer(w[1], c.a, 0, 10000000)) return "frames needs a whole number from 0 to 10000000";
      break;
    case K::Fps:
      if (!Integer(w[1], c.a, 1, 1000)) return "fps needs a whole number from 1 to 1000";
      break;
    case K::Ad:
      if (w[1] != "ready" && w[1] != "none" && w[1] != "reward" && w[1] != "noreward")
        return "ad takes ready, none, reward or noreward";
      c.word = w[1];
      break;
    case K::Hotspots:
      if (w[1] != "on" && w[1] != "off") return "hotspots takes on or off";
      c.word = w[1];
      break;
    case K::Click:
    // The name or path is a single word: one with a blank in it splits in two and fails the
    // argument count above.
    case K::Shot: c.word = w[1]; break;
    case K::Quit:
    case K::Dump: break;
  }
  return {};
}

}  // namespace

std::optional<ScriptError> ParseScript(std::istream& in, const ScriptLimits& limits,
                                       const std::function<void(Command&&)>& each) {
  std::optional<ScriptError> result;
  std::string raw;
  int lineNo = 0;
  std::size_t count = 0;
  // Used as `return fail(...), result`: the comma runs fail first, which fills result, and then
  // result is returned.
  auto fail = [&](const std::string& msg) { result = ScriptError{lineNo, msg}; };
  std::size_t total = 0;
  std::vector<std::string> w;
  for (LineRead r; (r = ReadLine(in, raw, total, limits.lineBytes)) != LineRead::End;) {
    ++lineNo;
    if (r == LineRead::TooLong)
      return fail("the line is longer than " + std::to_string(limits.lineBytes) + " bytes"), result;
    // total counts newlines too and runs over the whole script, so many short lines meet this
    // limit as well. It is tested after a line is read, and a script of exactly the limit passes.
    if (total > limits.scriptBytes)
      return fail("the script is larger than " + std::to_string(limits.scriptBytes) + " bytes"), result;
    // Editors on some systems start a file with a byte-order mark.
    if (lineNo == 1 && raw.rfind("\xEF\xBB\xBF", 0) == 0) raw.erase(0, 3);
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    Words(raw, w);
    // Words never yields an empty word, so w[0][0] exists. Only a '#' opening the first word makes
    // a comment; one after a command counts as an argument.
    if (w.empty() || w[0][0] == '#') continue;
    Command c;
    c.line = lineNo;
    if (std::string why = ReadCommand(w, c); !why.empty()) return fail(why), result;
    // Tested before counting, so exactly limits.commands are accepted. Blank lines and comments do
    // not count.
    if (count >= limits.commands)
      return fail("the script has more than " + std::to_string(limits.commands) + " commands"), result;
    ++count;
    each(std::move(c));
  }
  return result;
}

ParsedScript ParseScript(std::istream& in, const ScriptLimits& limits) {
  ParsedScript result;
  result.error = ParseScript(in, limits, [&](Command&& c) { result.commands.push_back(std::move(c)); });
  // Commands read before the bad line are dropped, so a caller never gets half a script along with
  // an error.
  if (result.error) result.commands.clear();
  return result;
}

std::optional<ScriptError> RunTime::Add(const Command& c) {
  // Once over the limit, later calls return the same error, which names the command that passed
  // it.
  if (over_) return over_;
  switch (c.kind) {
    case Command::Kind::Fps: fps_ = c.a; break;
    // A wait lasts a whole number of frames: at 60 a second, 0.51 s is 30.6 frames, rounded to 31,
    // and adds about 0.517 s.
    case Command::Kind::Wait: seconds_ += static_cast<double>(std::lround(c.a * fps_)) / fps_; break;
    case Command::Kind::Frames: seconds_ += c.a / fps_; break;
    case Command::Kind::Tap:
    case Command::Kind::TapPx:
    case Command::Kind::Finger:
    // These share one sum: each takes a single frame at the current rate, 1/60 s until an fps
    // command changes it.
    case Command::Kind::Click: seconds_ += 1 / fps_; break;
    default: break;
  }
  if (seconds_ > kMaxScriptSeconds)
    over_ = ScriptError{c.line, "the script runs longer than " + std::to_string(static_cast<long>(kMaxScriptSeconds)) +
                                    " s of game time in all"};
  return over_;
}

ParsedScript ParseScript(const std::string& text, const ScriptLimits& limits) {
  std::istringstream in(text);
  return ParseScript(in, limits);
}

std::string FormatCommand(const Command& c) {
  std::ostringstream o;
  // %g drops trailing zeros, so 360.0 is written as 360 and 0.50 as 0.5.
  auto num = [](double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return std::string(buf);
  };
  switch (c.kind) {
    case Command::Kind::Size: o << "size " << num(c.a) << ' ' << num(c.b); break;
    case Command::Kind::Tap: o << "tap " << num(c.a) << ' ' << num(c.b); break;
    case Command::Kind::TapPx: o << "tappx " << num(c.a) << ' ' << num(c.b); break;
    case Command::Kind::Finger: o << "finger " << num(c.a) << ' ' << num(c.b); break;
    case Command::Kind::Click: o << "click " << c.word; break;
    case Command::Kind::Wait: o << "wait " << num(c.a); break;
    case Command::Kind::Frames: o << "frames " << num(c.a); break;
    case Command::Kind::Fps: o << "fps " << num(c.a); break;
    case Command::Kind::Ad: o << "ad " << c.word; break;
    case Command::Kind::Quit: o << "quit"; break;
    case Command::Kind::Dump: o << "dump"; break;
    case Command::Kind::Shot: o << "shot " << c.word; break;
    case Command::Kind::Hotspots: o << "hotspots " << c.word; break;
  }
  return o.str();
}

}  // namespace dome::host
