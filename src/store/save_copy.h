// The save's last good copy, "PATH.previous": after every save whose bytes
// pass the integrity check, the file is copied there whole (synced, then
// renamed into place). Each save also counts itself in the file, beside a
// number drawn when the file began (its lineage). At load the game plays the
// newest of the two that passes its checks; the copy stands in for a save
// that is damaged, empty, older, or that a journal not its own would take
// back to an older game. So a player never loses more than the last step.
#pragma once

#include <optional>
#include <string>

#include "store/save_bytes.h"

namespace dome {

std::string CopyPath(const std::string& path);

struct SaveCopy {
  std::string bytes;
  SaveImage image;
};

// The copy beside the save at `path` when it is there and passes its checks.
std::optional<SaveCopy> ReadCopy(const std::string& path);

// Writes `bytes` (a save that passed its checks) as the copy. False when it
// could not be written; the save itself is not the worse for it.
bool WriteCopy(const std::string& path, const std::string& bytes);

// Whether the save itself is played rather than its copy. `journal`: the
// save is what a journal left beside it made of it. Played back, a journal of
// the save's own last save (cut off by a crash) gives the copy's game again
// or one newer; a journal from anywhere else gives another.
bool MainHolds(const SaveImage& main, const SaveImage& copy, bool journal);

// Why the copy stands in, for the player: "<why>; ...".
std::string WhyCopy(const std::string& name, const SaveImage& main, const SaveImage& copy, bool journal);

// Plays the journal `journal` into the save `bytes` as SQLite would at open,
// on a private copy in a new folder named after `scratch` (removed after), and
// checks the result. Nothing of the player's is written. Throws StoreError.
SaveImage PlayJournalOnCopy(const std::string& bytes, const std::string& journal, const std::string& scratch,
                            const std::string& name);

}  // namespace dome
