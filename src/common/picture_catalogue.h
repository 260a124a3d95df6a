// Every picture path the game can ask for, built from the same families the
// composition rules, the sequences and the screens build their paths from
// (a prefix and a number range, a state suffix, a language suffix). The asset
// generator draws exactly this set; a test checks the logic stays inside it.
#pragma once

#include <set>
#include <string>

namespace dome {

const std::set<std::string>& PictureCatalogue();

}  // namespace dome
