// A saved game's bytes, read whole by the game itself and checked in memory.
// A read that fails is told apart from damage: only bytes that were read
// whole and fail the checks make a save damaged. (SQLite reads a file of its
// own through the same calls, and a passing read error there can look to it
// like a malformed page.)
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/store.h"
#include "store/memory_store.h"

struct sqlite3;

namespace dome {

// A save of the game is a few kilobytes; one far larger than this is not one
// it wrote, and is never read into memory. A journal holds at most a save's
// pages once more, with a header and checksums.
inline constexpr long long kMaxSaveBytes = 1LL << 20;
inline constexpr long long kMaxJournalBytes = 3 * kMaxSaveBytes;

inline constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS saved_state ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " int_value INTEGER,"
    " text_value TEXT)";
// How many saves the file has been through, and which file it began as: what
// tells a save and its last good copy apart (see save_copy.h).
inline constexpr const char* kCountSchema =
    "CREATE TABLE IF NOT EXISTS save_count ("
    " one INTEGER PRIMARY KEY CHECK (one = 1),"
    " lineage INTEGER NOT NULL,"
    " saves INTEGER NOT NULL)";

struct SaveImage {
  SavedValues values;
  bool hasTable = false;     // false: an empty file, or a database made but never saved into
  std::int64_t lineage = 0;  // 0: a save of a game from before the count was kept
  std::int64_t saves = 0;
};

// The whole file behind `fd`, at most `most` bytes. Throws StoreError:
// Unreadable when a read fails, NotOurs when the file is larger.
std::string ReadWhole(int fd, const std::string& name, long long most);

// The whole file at `file`, at most `most` bytes, opened without following a
// link or waiting on a FIFO. Throws StoreError: CannotOpen, NotOurs (not a
// regular file, or larger), Unreadable.
std::string ReadWholeFile(const std::string& file, const std::string& name, long long most);

// Whether the bytes can be a save of ours at all (empty, or a database in the
// rollback-journal mode the game writes), before SQLite is let near the file.
// Throws StoreError (NotOurs).
void CheckStart(const std::string& name, const std::string& bytes);

// Checks `bytes` as a saved game of ours and reads its values. Throws
// StoreError: NotOurs (not a database, another program's, a mode the game
// never writes), Damaged (cut short, failing its integrity check, our table
// without our columns).
SaveImage CheckSaveBytes(const std::string& bytes, const std::string& name);

// The cause of SQLite's last failure in plain words, then SQLite's own.
std::string SqliteCause(sqlite3* db);
// Throws the StoreError that SQLite's last failure on a saved game stands for.
[[noreturn]] void ThrowSqlite(sqlite3* db, const std::string& name, const std::string& what);

}  // namespace dome
