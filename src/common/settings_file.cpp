/*
 * Turns settings text into a Settings value and a list of messages, one line at a time.
 * ParseSettings starts from a copy of the defaults, looks each name up in kKeys and hands the
 * value to Apply, which checks it before writing the field. A refused value therefore leaves its
 * field as it was, and parsing goes on with the next line.
 */
#include "common/settings_file.h"

#include <array>
#include <cstdio>

namespace dome {

namespace {

constexpr std::size_t kMaxValue = 200;
constexpr std::size_t kMaxHost = 253;

// The carriage return is dropped only at the end, so lines ending in CR LF read like those ending
// in LF.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// A value as it may be echoed to a terminal: control and non-ASCII bytes
// escaped, long values cut.
std::string Quote(std::string_view s) {
  constexpr std::size_t kShown = 60;
  std::string out = "'";
  for (std::size_t i = 0; i < s.size() && i < kShown; ++i) {
    // Without this cast a byte such as 0xE9 could be a negative char, pass as below 0x20 and print
    // as ffffffe9 instead of e9.
    auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0x20 && c < 0x7f && c != '\'') {
      out += static_cast<char>(c);
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      out += buf;
    }
  }
  if (s.size() > kShown) out += "...";
  return out + "'";
}

bool Printable(std::string_view s) {
  for (char ch : s) {
    auto c = static_cast<unsigned char>(ch);
    if (c <= 0x20 || c >= 0x7f) return false;
  }
  return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Dot-separated labels of letters, digits and inner hyphens.
bool IsHostName(std::string_view host) {
  if (host.empty() || host.size() > kMaxHost) return false;
  std::size_t start = 0;
  for (;;) {
    // Each round checks the label up to the next dot. In "a..b" the second round finds its dot at
    // start, so the label is empty and the name is refused; a trailing dot fails the same way.
    std::size_t dot = host.find('.', start);
    std::string_view label = host.substr(start, dot == std::string_view::npos ? host.npos : dot - start);
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
    for (char c : label)
      if (!IsLetter(c) && !IsDigit(c) && c != '-') return false;
    if (dot == std::string_view::npos) return true;
    start = dot + 1;
  }
}

// Five digits at most keep n within 99999, so it cannot overflow. Refusing a leading zero rules
// out both "0" and "080".
bool IsPort(std::string_view port) {
  if (port.empty() || port.size() > 5 || port.front() == '0') return false;
  long n = 0;
  for (char c : port) {
    if (!IsDigit(c)) return false;
    n = n * 10 + (c - '0');
  }
  return n <= 65535;
}

enum class Key { Banner, Interstitial, Rewarded, Privacy, Ads, PauseWhen, SoundCues, Hotspots };

struct KeyName {
  std::string_view name;
  Key key;
};
// ParseSettings indexes seenOn by position in this table. The size must equal the number of
// entries: a spare one would have an empty name and match a line such as "= 5".
constexpr std::array<KeyName, 8> kKeys{{
    {"banner_unit_id", Key::Banner},
    {"interstitial_unit_id", Key::Interstitial},
    {"rewarded_unit_id", Key::Rewarded},
    {"privacy_site", Key::Privacy},
    {"ads", Key::Ads},
    {"pause_when", Key::PauseWhen},
    {"sound_cues", Key::SoundCues},
    {"hotspots", Key::Hotspots},
}};

// Applies one value; returns the problem, or empty when it was taken.
std::string Apply(Settings& s, Key key, std::string_view name, std::string_view value) {
  std::string n(name);
  switch (key) {
    case Key::Banner:
    case Key::Interstitial:
    case Key::Rewarded: {
      if (value.empty()) return n + " is empty";
      if (value.size() > kMaxValue) return n + " is longer than " + std::to_string(kMaxValue) + " characters";
      if (!Printable(value)) return n + " " + Quote(value) + " has spaces or control characters";
      std::string& field = key == Key::Banner         ? s.bannerUnitId
                           : key == Key::Interstitial ? s.interstitialUnitId
                                                      : s.rewardedUnitId;
      field = std::string(value);
      return {};
    }
    case Key::Privacy: {
      std::string_view site = value;
      // "https://host/" names the same site as "https://host".
      if (site.size() > 1 && site.back() == '/' && site[site.size() - 2] != '/') site.remove_suffix(1);
      if (!IsWebSite(site))
        return n + " " + Quote(value) + " is not a web address like https://host (http or https, no path)";
      s.privacySite = std::string(site);
      return {};
    }
    case Key::Ads:
      if (value == "none" || value == "stand-in") {
        s.ads = value == "none" ? AdsMode::None : AdsMode::StandIn;
        return {};
      }
      return n + " must be none or stand-in, not " + Quote(value);
    case Key::PauseWhen:
      if (value == "minimised" || value == "unfocused") {
        s.pauseWhenUnfocused = value == "unfocused";
        return {};
      }
      return n + " must be minimised or unfocused, not " + Quote(value);
    case Key::SoundCues:
    case Key::Hotspots: {
      if (value != "true" && value != "false") return n + " must be true or false, not " + Quote(value);
      bool& field = key == Key::SoundCues ? s.soundCues : s.hotspots;
      field = value == "true";
      return {};
    }
  }
  return {};
}

}  // namespace

bool IsWebSite(std::string_view site) {
  std::string_view rest;
  if (site.substr(0, 7) == "http://")
    rest = site.substr(7);
  else if (site.substr(0, 8) == "https://")
    rest = site.substr(8);
  else
    return false;
  std::size_t colon = rest.find(':');
  if (colon == std::string_view::npos) return IsHostName(rest);
  return IsHostName(rest.substr(0, colon)) && IsPort(rest.substr(colon + 1));
}

ParsedSettings ParseSettings(std::string_view text, const Settings& defaults) {
  ParsedSettings out{defaults, {}};
  // The line that last set each key; 0 means not set yet, as line numbers start at 1.
  std::array<int, kKeys.size()> seenOn{};
  // A UTF-8 byte order mark would otherwise become part of the first name, or hide a leading "#".
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  int lineNo = 0;
  while (!text.empty()) {
    ++lineNo;
    std::size_t nl = text.find('\n');
    std::string_view raw = text.substr(0, nl);
    // A last line without a newline needs its own case: npos + 1 wraps to 0, nothing would be
    // removed and the loop would never end.
    text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
    std::string_view line = Trim(raw);
    if (line.empty() || line.front() == '#') continue;
    std::string where = "line " + std::to_string(lineNo) + ": ";

    // Only the first "=" separates, so a value may contain more of them.
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      out.messages.push_back(where + "expected 'key = value', found " + Quote(line));
      continue;
    }
    std::string_view name = Trim(line.substr(0, eq));
    std::string_view value = Trim(line.substr(eq + 1));
    std::size_t k = 0;
    while (k < kKeys.size() && kKeys[k].name != name) ++k;
    if (k == kKeys.size()) {
      std::string known;
      for (const KeyName& key : kKeys) known += (known.empty() ? "" : ", ") + std::string(key.name);
      out.messages.push_back(where + "unknown setting " + Quote(name) + " (known: " + known + ")");
      continue;
    }
    std::string problem = Apply(out.settings, kKeys[k].key, name, value);
    if (!problem.empty()) {
      out.messages.push_back(where + problem + "; keeping " +
                             (seenOn[k] ? "the value of line " + std::to_string(seenOn[k]) : std::string("the default")));
      continue;
    }
    if (seenOn[k])
      out.messages.push_back(where + std::string(name) + " was already set on line " + std::to_string(seenOn[k]) +
                             "; this line wins");
    seenOn[k] = lineNo;
  }
  return out;
}

}  // namespace dome
