/*
 * Turns the store's entries into one text value and back. The text is a header line, one line per
 * entry with type letter, key and value, and an end line with entry count and checksum. Reading
 * checks the size, header and final newline before it splits lines, and accepts the entries only
 * when the end line matches.
 */
#include "backends/web/save_text.h"

#include <charconv>
#include <cstdint>
#include <cstdio>

namespace dome::web {
namespace {

constexpr std::string_view kHeader = "dome-escape save 1\n";

std::uint32_t Checksum(std::string_view text) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  // Without the cast, a byte above 0x7f would sign-extend where char is signed and change the
  // upper bits of h.
  for (char c : text) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

bool PlainKey(std::string_view key) {
  if (key.empty() || key.size() > kMaxKeyBytes) return false;
  for (char c : key)
    if (c <= ' ' || c == 0x7f) return false;
  return true;
}

// A raw newline would end the entry's line early. The backslash is doubled so that a backslash
// followed by n in the text does not come back as a newline.
void Escape(std::string_view in, std::string& out) {
  for (char c : in) {
    if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else out += c;
  }
}

bool Unescape(std::string_view in, std::string& out) {
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (in[i] != '\\') {
      out += in[i];
      continue;
    }
    if (++i == in.size()) return false;
    if (in[i] == '\\') out += '\\';
    else if (in[i] == 'n') out += '\n';
    else if (in[i] == 'r') out += '\r';
    else return false;
  }
  return true;
}

std::string Hex(std::uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%08x", v);
  return buf;
}

}  // namespace

std::string FormatSave(const std::vector<StoreEntry>& entries) {
  std::string body(kHeader);
  for (const StoreEntry& e : entries) {
    body += e.isInt ? "i " : "t ";
    body += e.key;
    body += ' ';
    if (e.isInt) body += std::to_string(e.intValue);
    else Escape(e.textValue, body);
    body += '\n';
  }
  return body + "end " + std::to_string(entries.size()) + ' ' + Hex(Checksum(body)) + '\n';
}

ParsedSave ParseSave(std::string_view text) {
  ParsedSave out;
  auto fail = [&out](std::string why) {
    out.entries.clear();
    out.error = std::move(why);
    return out;
  };
  if (text.size() > kMaxSaveBytes) return fail("the saved game is larger than a saved game can be");
  if (text.substr(0, kHeader.size()) != kHeader) return fail("the saved game has no known header");
  if (text.empty() || text.back() != '\n') return fail("the saved game is cut short");
  // Starting before the final newline finds the one that ends the previous line. With the header
  // alone there is none: lastLine + 1 wraps to 0, body is empty and the end-line comparison fails.
  std::size_t lastLine = text.rfind('\n', text.size() - 2);
  std::string_view body = text.substr(0, lastLine + 1), end = text.substr(lastLine + 1);
  std::size_t pos = kHeader.size();
  while (pos < body.size()) {
    std::size_t nl = body.find('\n', pos);
    std::string_view line = body.substr(pos, nl - pos);
    pos = nl + 1;
    if (out.entries.size() >= kMaxSaveEntries) return fail("the saved game has too many values");
    std::size_t space = line.find(' ', 2);
    if (line.size() < 4 || (line[0] != 'i' && line[0] != 't') || line[1] != ' ' || space == std::string_view::npos)
      return fail("a line of the saved game is not a value");
    StoreEntry e;
    e.key = std::string(line.substr(2, space - 2));
    if (!PlainKey(e.key)) return fail("a key of the saved game is not a plain name");
    std::string_view value = line.substr(space + 1);
    e.isInt = line[0] == 'i';
    if (e.isInt) {
      // from_chars stops at the first character that does not fit: 12x gives 12 without an error,
      // so ptr must also reach the end.
      auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), e.intValue);
      if (ec != std::errc() || ptr != value.data() + value.size() || value.empty())
        return fail("the value of " + e.key + " is not a number");
    } else if (!Unescape(value, e.textValue)) {
      return fail("the text of " + e.key + " is damaged");
    }
    out.entries.push_back(std::move(e));
  }
  // The count and checksum are computed afresh and compared as text, so the end line must match in
  // spacing and zero padding too.
  std::string expected = "end " + std::to_string(out.entries.size()) + ' ' + Hex(Checksum(body)) + '\n';
  if (end != expected) return fail("the saved game does not match its checksum");
  return out;
}

}  // namespace dome::web
