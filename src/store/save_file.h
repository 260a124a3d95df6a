// Opening the player's saved game file. A damaged save of ours is never
// written to: it is moved aside next to itself under a dated name, and a new
// game starts in a fresh file. A save that is in use, locked by another
// program or read-only, and a file that is not ours, are left exactly as they
// are and the game does not start on them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/store.h"

namespace dome {

struct OpenedSave {
  std::unique_ptr<Store> store;  // never null
  // For the player, in plain words; empty when the file opened as it was.
  std::string message;
  // Where the damaged file now lies; empty when nothing was moved.
  std::string keptAs;
  // The save's last good copy is played in its place.
  bool restoredCopy = false;
  // False when the game runs on a store held in memory only, because no file
  // could be opened or created at the path.
  bool persistent = true;
  // The game must not start: `message` says why, and nothing was changed.
  bool refused = false;
  StoreProblem problem = StoreProblem::CannotOpen;
};

// The name a damaged file at `path` is kept under: "PATH.damaged-YYYYMMDD-HHMMSS"
// (UTC, from seconds since 1970), with "-2", "-3" ... added when that name is taken.
std::string DamagedName(const std::string& path, std::int64_t unixSeconds);

// `unixSeconds` is the current time, for the dated name.
OpenedSave OpenSaveOrMoveAside(const std::string& path, std::int64_t unixSeconds);

}  // namespace dome
