// The settings file: `key = value` lines, `#` comments. A malformed line or
// value gets a message naming its line and keeps the default; the other lines
// still apply.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/settings.h"

namespace dome {

struct ParsedSettings {
  Settings settings;
  // One message per rejected line, each starting with "line N: ".
  std::vector<std::string> messages;
};

// Reads the settings text over the given defaults.
ParsedSettings ParseSettings(std::string_view text, const Settings& defaults = {});

// Whether a privacy site is a plain web address "http://host" or
// "https://host" with an optional ":port": no user, path, query or fragment,
// nothing a browser or a shell could read as more than an address.
bool IsWebSite(std::string_view site);

}  // namespace dome
