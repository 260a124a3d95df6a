/*
 * Turns the window's remembered state into text and back, and moves that text to and from disk.
 * LoadWindowState checks the file before reading it, then ParseWindowState splits the text into
 * lines and Apply sets one key at a time. SaveWindowState writes what FormatWindowState returns.
 * Bad input becomes messages for the caller, and a refused line leaves the state as it was.
 */
#include "backends/sdl/window_state.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace dome::sdl {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kMaxFileBytes = 16 * 1024;  // a few lines; more is not ours

// The carriage return goes too, so a file with Windows line ends reads the same.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// A value as it may be echoed: printable ASCII only, cut short.
std::string Shown(std::string_view s) {
  std::string out = "'";
  for (std::size_t i = 0; i < s.size() && i < 40; ++i) {
    auto c = static_cast<unsigned char>(s[i]);
    out += c >= 0x20 && c < 0x7f ? static_cast<char>(c) : '?';
  }
  return out + (s.size() > 40 ? "...'" : "'");
}

// The number must fill the whole value: "12px", an empty value and a leading plus all fail, and
// one too large for an int is reported through `ec`.
std::optional<int> Whole(std::string_view v, int lo, int hi) {
  int n = 0;
  auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
  if (ec != std::errc() || p != v.data() + v.size() || n < lo || n > hi) return std::nullopt;
  return n;
}

std::optional<bool> Flag(std::string_view v) {
  if (v == "true") return true;
  if (v == "false") return false;
  return std::nullopt;
}

// Applies one line; the problem, or empty.
std::string Apply(WindowState& s, std::string_view key, std::string_view value) {
  auto range = [](int lo, int hi) { return "a whole number from " + std::to_string(lo) + " to " + std::to_string(hi); };
  if (key == "x" || key == "y") {
    auto n = Whole(value, -WindowState::kMaxPosition, WindowState::kMaxPosition);
    if (!n) return std::string(key) + " must be " + range(-WindowState::kMaxPosition, WindowState::kMaxPosition);
    (key == "x" ? s.x : s.y) = *n;
  } else if (key == "width" || key == "height") {
    auto n = Whole(value, WindowState::kMinSize, WindowState::kMaxSize);
    if (!n) return std::string(key) + " must be " + range(WindowState::kMinSize, WindowState::kMaxSize);
    (key == "width" ? s.width : s.height) = *n;
  } else if (key == "frame") {
    // left top right bottom
    WindowFrame f;
    // Filled in a local copy, so a bad third number leaves the state's frame untouched.
    int* parts[] = {&f.left, &f.top, &f.right, &f.bottom};
    std::string_view rest = value;
    for (int* part : parts) {
      rest = Trim(rest);
      // At the last number `end` is npos and substr takes all that is left. With "4 30 4" the
      // fourth round then finds empty text and fails.
      std::size_t end = rest.find_first_of(" \t");
      auto n = Whole(rest.substr(0, end), 0, WindowFrame::kMax);
      if (!n) return "frame must be four whole numbers from 0 to " + std::to_string(WindowFrame::kMax);
      *part = *n;
      rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    }
    // Catches a fifth value, as in "4 30 4 4 9".
    if (!Trim(rest).empty()) return "frame must be four whole numbers from 0 to " + std::to_string(WindowFrame::kMax);
    s.frame = f;
  } else if (key == "volume") {
    auto n = Whole(value, 0, WindowState::kMaxVolume);
    if (!n) return "volume must be " + range(0, WindowState::kMaxVolume);
    s.volume = *n;
  } else if (key == "fullscreen" || key == "muted") {
    auto b = Flag(value);
    if (!b) return std::string(key) + " must be true or false";
    (key == "fullscreen" ? s.fullscreen : s.muted) = *b;
  } else {
    return "unknown key " + Shown(key) + " (known: x, y, width, height, frame, fullscreen, volume, muted)";
  }
  return {};
}

}  // namespace

ParsedWindowState ParseWindowState(std::string_view text) {
  ParsedWindowState out;
  int lineNo = 0;
  while (!text.empty()) {
    // Counted before blank lines and comments are skipped, so messages match an editor's
    // numbering.
    ++lineNo;
    std::size_t nl = text.find('\n');
    std::string_view line = Trim(text.substr(0, nl));
    // A last line without a newline empties the text here, which ends the loop.
    text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
    if (line.empty() || line.front() == '#') continue;
    std::string where = "line " + std::to_string(lineNo) + ": ";
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      out.messages.push_back(where + "expected 'key = value', found " + Shown(line));
      continue;
    }
    std::string_view key = Trim(line.substr(0, eq)), value = Trim(line.substr(eq + 1));
    // A key given twice keeps its last valid value: 30 and then 900 for the volume leaves 30.
    std::string problem = Apply(out.state, key, value);
    if (!problem.empty()) out.messages.push_back(where + problem + ", not " + Shown(value) + "; ignored");
  }
  // A position or size is only used whole.
  if (out.state.x.has_value() != out.state.y.has_value()) out.state.x = out.state.y = std::nullopt;
  // A good width beside a refused height is dropped here, and the default size applies.
  if (out.state.width.has_value() != out.state.height.has_value()) out.state.width = out.state.height = std::nullopt;
  return out;
}

std::string FormatWindowState(const WindowState& s) {
  std::string out = "# Dome Escape keeps its window and volume here; it is rewritten when the game closes.\n";
  // Unset values are left out, so reading the text back leaves them unset.
  if (s.x && s.y) out += "x = " + std::to_string(*s.x) + "\ny = " + std::to_string(*s.y) + "\n";
  if (s.frame != WindowFrame{})
    out += "frame = " + std::to_string(s.frame.left) + " " + std::to_string(s.frame.top) + " " +
           std::to_string(s.frame.right) + " " + std::to_string(s.frame.bottom) + "\n";
  if (s.width && s.height) out += "width = " + std::to_string(*s.width) + "\nheight = " + std::to_string(*s.height) + "\n";
  out += std::string("fullscreen = ") + (s.fullscreen ? "true" : "false") + "\n";
  out += "volume = " + std::to_string(s.volume) + "\n";
  out += std::string("muted = ") + (s.muted ? "true" : "false") + "\n";
  return out;
}

ParsedWindowState LoadWindowState(const std::string& path) {
  ParsedWindowState out;
  std::error_code ec;
  fs::file_status st = fs::status(path, ec);
  if (st.type() == fs::file_type::not_found) return out;
  const std::string prefix = "window state file '" + path + "'";
  // A failed status call other than "not found" ends here too, as its type is not regular. Testing
  // before the open also keeps a FIFO from blocking the start.
  if (!fs::is_regular_file(st)) {
    out.messages.push_back(prefix + " is not a regular file; ignored");
    return out;
  }
  std::uintmax_t size = fs::file_size(path, ec);
  // `ec` is tested first because the size means nothing after an error; the limit holds before the
  // buffer is allocated.
  if (ec || size > kMaxFileBytes) {
    out.messages.push_back(prefix + (ec ? " cannot be read" : " is larger than 16 KiB") + "; ignored");
    return out;
  }
  std::ifstream in(path, std::ios::binary);
  std::string text(static_cast<std::size_t>(size), '\0');
  // Fails if the file shrank since its size was taken. An empty file reads zero bytes, succeeds
  // and gives the defaults.
  if (!in || !in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
    out.messages.push_back(prefix + " cannot be read; ignored");
    return out;
  }
  out = ParseWindowState(text);
  for (std::string& m : out.messages) m = prefix + ", " + m;
  return out;
}

std::optional<std::string> SaveWindowState(const std::string& path, const WindowState& state) {
  std::error_code ec;
  fs::path p(path);
  // An error here is not reported on its own: without the folder the stream below fails to open,
  // and that is.
  if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
  fs::path tmp = p;
  tmp += ".new";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << FormatWindowState(state);
    // Pushes the text out so that a write error shows in the stream's state; a failed open shows
    // there as well. The block then closes the file before the rename.
    out.flush();
    if (!out) return "cannot write '" + tmp.string() + "'";
  }
  fs::rename(tmp, p, ec);
  if (ec) {
    fs::remove(tmp, ec);
    return "cannot replace '" + path + "'";
  }
  return std::nullopt;
}

}  // namespace dome::sdl
