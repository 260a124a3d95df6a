// Outside input (a script line, a path, a button name) echoed in a message:
// control bytes and bytes that are not UTF-8 are shown as \xNN, so that
// nothing read from a file can move a terminal's cursor or change its
// colours, and an endless value is cut. Printable text, in any language,
// stays as it is.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dome {

// The length of a valid, printable UTF-8 sequence starting at s[i]; 0 when
// the byte must be escaped (C0 and C1 controls, DEL, malformed sequences).
inline std::size_t PrintableRun(std::string_view s, std::size_t i) {
  auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = at(i);
  if (c >= 0x20 && c < 0x7f) return 1;
  std::size_t n = c >= 0xc2 && c <= 0xdf ? 2 : c >= 0xe0 && c <= 0xef ? 3 : c >= 0xf0 && c <= 0xf4 ? 4 : 0;
  if (n == 0 || i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k)
    if ((at(i + k) & 0xc0) != 0x80) return 0;
  if (c == 0xc2 && at(i + 1) < 0xa0) return 0;   // C1 controls
  if (c == 0xe0 && at(i + 1) < 0xa0) return 0;   // overlong
  if (c == 0xed && at(i + 1) >= 0xa0) return 0;  // surrogates
  if (c == 0xf0 && at(i + 1) < 0x90) return 0;   // overlong
  if (c == 0xf4 && at(i + 1) >= 0x90) return 0;  // beyond U+10FFFF
  return n;
}

// `s` with every byte that must not reach a terminal escaped, cut after
// `maxShown` bytes (with "..." added).
inline std::string Echo(std::string_view s, std::size_t maxShown = 200) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  std::size_t i = 0;
  while (i < s.size() && i < maxShown) {
    std::size_t n = PrintableRun(s, i);
    if (n > 0) {
      out.append(s.substr(i, n));
      i += n;
      continue;
    }
    auto c = static_cast<unsigned char>(s[i]);
    out += "\\x";
    out += kHex[c >> 4];
    out += kHex[c & 15];
    ++i;
  }
  if (i < s.size()) out += "...";
  return out;
}

// Echo in single quotes, as messages name a value.
inline std::string Quoted(std::string_view s, std::size_t maxShown = 200) { return "'" + Echo(s, maxShown) + "'"; }

}  // namespace dome
