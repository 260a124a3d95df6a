// A saved text as it stands in the save file, read past the game's lock (the
// game plays one save at a time): for tests that watch a running game's
// process save. Empty while there is none.
#pragma once

#include <filesystem>
#include <string>

#include "store/sqlite_store.h"

namespace dome::test {

inline std::string SavedText(const std::filesystem::path& save, const std::string& key) {
  try {
    for (const StoreEntry& e : ReadSaveFile(save.string()))
      if (e.key == key) return e.textValue;
  } catch (const StoreError&) {
  }
  return {};
}

}  // namespace dome::test
