// The save's path and the files beside it. SQLite keeps a save in progress in
// a journal beside the file (and would keep a write-ahead log and its index
// there, in a mode the game never uses); the game keeps the save's last good
// copy there. They are looked at before SQLite opens anything, so that a
// FIFO, a device, a folder or a link beside the save is said, the save is
// left alone, and nothing blocks.
#pragma once

#include <cstddef>
#include <string>

namespace dome {

inline constexpr const char* kSideFiles[] = {"-journal", "-wal", "-shm"};

// The save's own path with symbolic links followed, so that everything the
// game and SQLite keep beside it is beside the file itself. Throws StoreError
// (CannotOpen) for a link that leads nowhere or round in a loop.
std::string ResolveSavePath(const std::string& path);

struct SideFiles {
  // A journal with its header: a save was cut off (or the journal came from
  // somewhere else). SQLite plays it back into the save when it opens it.
  bool hotJournal = false;
  // A write-ahead log with something in it. The game never writes one, but
  // SQLite plays one it finds into the save, whatever mode the save is in.
  bool foreignLog = false;
};

// Throws StoreError (CannotOpen) when the save's name leaves no room for the
// names kept beside it, before anything is made there.
void CheckNameRoom(const std::string& path);

// Throws StoreError: NotOurs when a side file is not a regular file (a link
// included) or a journal is larger than a save's can be.
SideFiles CheckSideFiles(const std::string& path);

}  // namespace dome
