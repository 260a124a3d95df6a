/*
 * Reads a saved game's bytes from disk, checks them as an SQLite database held in memory, and
 * words SQLite's failures as StoreError. CheckSaveBytes looks at the header first, then gives a
 * copy of the bytes to an in-memory connection and reads the schema, size, integrity, values and
 * count in that order. A step that finds a fault throws, so a SaveImage that comes back has passed
 * them. Empty input passes at once, as an image without a table.
 */
#include "store/save_bytes.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace dome {

namespace {

constexpr char kMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};

struct CloseDb {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Db = std::unique_ptr<sqlite3, CloseDb>;

struct Statement {
  sqlite3_stmt* st = nullptr;
  // A statement that cannot be prepared leaves st null. Users test for that before stepping, and
  // finalizing null does nothing.
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &st, nullptr); }
  ~Statement() { sqlite3_finalize(st); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
};

std::string Text(sqlite3_stmt* st, int column) {
  const unsigned char* t = sqlite3_column_text(st, column);
  // The length comes from SQLite, so a text with a zero byte inside is kept whole. It is asked for
  // after the text, since fetching the text may convert the value and change its length.
  return t ? std::string(reinterpret_cast<const char*>(t), static_cast<std::size_t>(sqlite3_column_bytes(st, column)))
           : std::string();
}

[[noreturn]] void Damaged(const std::string& name, const std::string& why) {
  throw StoreError("the saved game " + name + " is damaged: " + why, StoreProblem::Damaged);
}

}  // namespace

// Only an empty file becomes a new save; anything else must start as a
// database does, or it is someone else's file.
void CheckStart(const std::string& name, const std::string& bytes) {
  if (bytes.empty()) return;
  // The size is tested first so that memcmp stays inside the bytes. All 16 bytes must match, the
  // closing zero included.
  if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
    throw StoreError(name + " is not a saved game of Dome Escape; it was left as it is", StoreProblem::NotOurs);
  // The header's write and read versions: 2 is a write-ahead log, whose newest
  // pages live in another file. The game writes only rollback-journal saves.
  if (bytes.size() >= 20 && (bytes[18] == 2 || bytes[19] == 2))
    throw StoreError(name + " is a database in write-ahead-log mode, which no saved game of Dome Escape is; it was left "
                            "as it is",
                     StoreProblem::NotOurs);
}

namespace {

// Which tables there are: ours, the count, anything else.
bool ReadSchema(sqlite3* db, const std::string& name, bool& hasCount) {
  // A database without tables gives false and is no error: it was made but not yet saved into.
  // hasCount is only ever raised here, so the caller must pass it in as false.
  Statement q(db, "SELECT name FROM sqlite_master WHERE type='table'");
  bool hasOurTable = false;
  // Starting from SQLITE_ERROR makes a statement that could not be prepared end as Damaged below,
  // the same as a step that fails.
  int tables = 0, rc = SQLITE_ERROR;
  if (q.st) {
    while ((rc = sqlite3_step(q.st)) == SQLITE_ROW) {
      ++tables;
      const std::string t = Text(q.st, 0);
      hasOurTable = hasOurTable || t == "saved_state";
      hasCount = hasCount || t == "save_count";
    }
  }
  if (rc != SQLITE_DONE) Damaged(name, sqlite3_errmsg(db));
  // Other tables beside saved_state are accepted; only a database that has tables but lacks ours
  // is refused.
  if (!hasOurTable && tables > 0)
    throw StoreError(name + " is a database but not a saved game of Dome Escape; it was left as it is",
                     StoreProblem::NotOurs);
  return hasOurTable;
}

long long Pragma(sqlite3* db, const char* sql) {
  Statement q(db, sql);
  return q.st && sqlite3_step(q.st) == SQLITE_ROW ? sqlite3_column_int64(q.st, 0) : -1;
}

// A file cut short by less than a page still reads (the missing bytes come
// back as zeros) and would be damaged further by the next save: its size must
// be whole pages, as many as its header counts, and it must pass the quick
// check (a millisecond on a file this small).
void CheckWhole(sqlite3* db, const std::string& name, long long size) {
  // For example, 3 pages of 4096 bytes call for exactly 12288 bytes; a file of 12000 is reported
  // as cut short.
  const long long pages = Pragma(db, "PRAGMA page_count"), pageSize = Pragma(db, "PRAGMA page_size");
  if (pages <= 0 || pageSize <= 0 || pages * pageSize != size)
    Damaged(name, "it was cut short (" + std::to_string(size) + " bytes where " +
                      std::to_string(pages > 0 && pageSize > 0 ? pages * pageSize : 0) + " belong)");
  // The argument 1 stops the check at the first problem, which is enough for the message. A sound
  // database answers with the single row "ok".
  Statement q(db, "PRAGMA quick_check(1)");
  // If the check itself cannot run, SQLite's message becomes the verdict and counts as damage,
  // being anything but "ok".
  const std::string verdict = q.st && sqlite3_step(q.st) == SQLITE_ROW ? Text(q.st, 0) : sqlite3_errmsg(db);
  if (verdict != "ok") Damaged(name, "it fails its integrity check (" + verdict + ")");
}

void ReadValues(sqlite3* db, const std::string& name, SavedValues& values) {
  Statement q(db, "SELECT key, int_value, text_value FROM saved_state");
  // A table of our name without our columns is no save a game of ours wrote.
  if (!q.st) Damaged(name, sqlite3_errmsg(db));
  int rc;
  while ((rc = sqlite3_step(q.st)) == SQLITE_ROW) {
    // Text would turn a null key into an empty one, so such a row is passed over.
    if (sqlite3_column_type(q.st, 0) == SQLITE_NULL) continue;
    std::string key = Text(q.st, 0);
    // An integer wins over a text in the same row. One outside 32 bits, such as 2147483648, drops
    // the row without falling back to its text, and a row with neither type sets nothing.
    if (sqlite3_column_type(q.st, 1) == SQLITE_INTEGER) {
      sqlite3_int64 v = sqlite3_column_int64(q.st, 1);
      // A hand-edited value beyond 32 bits is not one we wrote: read as absent.
      if (v >= INT32_MIN && v <= INT32_MAX) values[key] = static_cast<std::int32_t>(v);
    } else if (sqlite3_column_type(q.st, 2) == SQLITE_TEXT) {
      values[key] = Text(q.st, 2);
    }
  }
  // The loop also ends on an error, so without this test a half-read table would pass for a
  // complete one.
  if (rc != SQLITE_DONE) Damaged(name, sqlite3_errmsg(db));
}

void ReadCount(sqlite3* db, const std::string& name, SaveImage& image) {
  Statement q(db, "SELECT lineage, saves FROM save_count WHERE one = 1");
  if (!q.st) Damaged(name, sqlite3_errmsg(db));
  // No row is not an error: lineage and saves stay 0, as for a save without the count table.
  const int rc = sqlite3_step(q.st);
  if (rc == SQLITE_ROW) {
    image.lineage = sqlite3_column_int64(q.st, 0);
    image.saves = sqlite3_column_int64(q.st, 1);
  } else if (rc != SQLITE_DONE) {
    Damaged(name, sqlite3_errmsg(db));
  }
}

}  // namespace

std::string ReadWhole(int fd, const std::string& name, long long most) {
  std::string bytes;
  char buf[16384];
  for (;;) {
    // Reading at the offset of what is already held makes short reads harmless and starts at the
    // file's beginning wherever the descriptor's own position stands.
    const ssize_t n = ::pread(fd, buf, sizeof buf, static_cast<off_t>(bytes.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0)
      throw StoreError("the saved game " + name + " cannot be read: the disk reported an error (" +
                           std::strerror(errno) + "); it was left as it is",
                       StoreProblem::Unreadable);
    if (n == 0) return bytes;
    // Tested before appending, so no more than `most` bytes are ever held. A file of exactly that
    // size still passes, and the end is known only from a read of 0 bytes.
    if (static_cast<long long>(bytes.size()) + n > most)
      throw StoreError(name + " is larger than any saved game of Dome Escape (at most " +
                           std::to_string(most >> 10) + " KiB); it was left as it is",
                       StoreProblem::NotOurs);
    bytes.append(buf, static_cast<std::size_t>(n));
  }
}

std::string ReadWholeFile(const std::string& file, const std::string& name, long long most) {
  int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) throw StoreError("cannot read " + name + " (" + std::strerror(errno) + ")");
  struct stat st {};
  // The open descriptor is examined, not the path, so the file that was checked is the one that
  // gets read even if the name is replaced meanwhile.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    throw StoreError(name + " is not a regular file; it was left as it is", StoreProblem::NotOurs);
  }
  // ReadWhole throws on a failed read or too large a file, and the descriptor must be closed on
  // that way out too.
  try {
    std::string bytes = ReadWhole(fd, name, most);
    ::close(fd);
    return bytes;
  } catch (...) {
    ::close(fd);
    throw;
  }
}

SaveImage CheckSaveBytes(const std::string& bytes, const std::string& name) {
  CheckStart(name, bytes);
  SaveImage image;
  if (bytes.empty()) return image;
  sqlite3* raw = nullptr;
  if (sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    // SQLite can hand back a connection even when opening fails, and it must be closed; closing
    // null does nothing.
    sqlite3_close(raw);
    throw StoreError("cannot check saved game " + name + ": out of memory");
  }
  Db db(raw);
  // The buffer must come from SQLite's allocator, because FREEONCLOSE below makes SQLite release
  // it.
  auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
  if (!copy) throw StoreError("cannot check saved game " + name + ": out of memory");
  std::memcpy(copy, bytes.data(), bytes.size());
  const auto size = static_cast<sqlite3_int64>(bytes.size());
  // From this call on SQLite owns the copy, and frees it even if the call fails, so the throw must
  // not free it again.
  if (sqlite3_deserialize(db.get(), "main", copy, size, size,
                          SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) != SQLITE_OK)
    throw StoreError("cannot check saved game " + name + ": out of memory");
  bool hasCount = false;
  // The schema is read before the size and integrity checks, so another program's database is
  // reported as NotOurs rather than as damaged.
  image.hasTable = ReadSchema(db.get(), name, hasCount);
  CheckWhole(db.get(), name, size);
  if (image.hasTable) ReadValues(db.get(), name, image.values);
  if (hasCount) ReadCount(db.get(), name, image);
  return image;
}

std::string SqliteCause(sqlite3* db) {
  if (!db) return "out of memory";
  std::string detail = sqlite3_errmsg(db);
  // An extended code carries its primary code in the low byte: SQLITE_IOERR_SHORT_READ is 522, and
  // 522 & 0xff is 10, SQLITE_IOERR. The switch uses the primary code, the read test below the full
  // one.
  const int code = sqlite3_extended_errcode(db);
  const int err = sqlite3_system_errno(db);
  // The system's own word on a failed read or write ("File too large").
  if (err != 0 && ((code & 0xff) == SQLITE_IOERR || (code & 0xff) == SQLITE_CANTOPEN))
    detail += std::string(": ") + std::strerror(err);
  std::string cause;
  switch (code & 0xff) {
    case SQLITE_FULL: cause = "the disk is full"; break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: cause = "the saved game is locked by another program"; break;
    case SQLITE_READONLY:
    case SQLITE_PERM: cause = "the saved game is read-only"; break;
    case SQLITE_CANTOPEN:
      // The journal beside the save could not be made: say why.
      switch (err) {
        case ENAMETOOLONG: cause = "the saved game's name is too long for the journal kept beside it"; break;
        case ELOOP: cause = "a symbolic link stands beside the saved game where its journal goes"; break;
        case EISDIR: cause = "a folder stands beside the saved game where its journal goes"; break;
        case ENOSPC: cause = "the disk is full"; break;
        case EACCES:
        case EPERM:
        case EROFS: cause = "no file can be made beside the saved game: its folder is read-only"; break;
        default: cause = "no file can be made beside the saved game"; break;
      }
      break;
    case SQLITE_IOERR:
      cause = code == SQLITE_IOERR_READ || code == SQLITE_IOERR_SHORT_READ
                  ? "the disk reported an error while reading the saved game"
                  : "the disk reported an error";
      break;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: cause = "the saved game is damaged"; break;
    default: break;
  }
  // A full disk reads "the disk is full (database or disk is full)"; a code without words of its
  // own leaves SQLite's message alone.
  return cause.empty() ? detail : cause + " (" + detail + ")";
}

// Sorts the failure by its primary code; one that is not listed, a full disk among them, stays
// CannotOpen. A lock has its own message, which leaves `what` out. The connection must still be
// open and its last call the one that failed, since both code and text are read from it.
void ThrowSqlite(sqlite3* db, const std::string& name, const std::string& what) {
  StoreProblem problem = StoreProblem::CannotOpen;
  switch (sqlite3_extended_errcode(db) & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: problem = StoreProblem::Locked; break;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: problem = StoreProblem::Damaged; break;
    case SQLITE_READONLY:
    case SQLITE_PERM: problem = StoreProblem::ReadOnly; break;
    case SQLITE_IOERR: problem = StoreProblem::Unreadable; break;
    default: break;
  }
  if (problem == StoreProblem::Locked)
    throw StoreError("the saved game " + name + " is locked by another program; it was left as it is. (" +
                         std::string(sqlite3_errmsg(db)) + ")",
                     problem);
  throw StoreError(what + ": " + SqliteCause(db), problem);
}

}  // namespace dome
