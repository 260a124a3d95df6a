#include "store/sqlite_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "util/echo.h"

namespace dome {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS saved_state ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " int_value INTEGER,"
    " text_value TEXT)";

// Opening waits this long for another program's lock before saying so.
constexpr int kOpenWaitMs = 1000;
// The end of a run may wait this long for one; a frame never waits.
constexpr int kFinishWaitMs = 2000;
// Between frames, failed saves are tried again this often: a lock is usually
// gone soon; a full disk is not, and each try writes a journal.
constexpr auto kRetryBusy = std::chrono::milliseconds(100);
constexpr auto kRetryOther = std::chrono::seconds(1);
// A lock that keeps saves out for longer than this is told to the player.
constexpr auto kBusyGrace = std::chrono::seconds(1);

constexpr char kMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};

bool IsBusy(int code) {
  code &= 0xff;
  return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

// The cause of a failure in plain words, then SQLite's own.
std::string Cause(sqlite3* db) {
  if (!db) return "out of memory";
  std::string detail = sqlite3_errmsg(db);
  // The system's own word on a failed read or write ("File too large").
  if (const int err = sqlite3_system_errno(db); err != 0 && (sqlite3_extended_errcode(db) & 0xff) == SQLITE_IOERR)
    detail += std::string(": ") + std::strerror(err);
  const char* cause = nullptr;
  switch (sqlite3_extended_errcode(db) & 0xff) {
    case SQLITE_FULL: cause = "the disk is full"; break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: cause = "the saved game is locked by another program"; break;
    case SQLITE_READONLY:
    case SQLITE_PERM: cause = "the saved game is read-only"; break;
    case SQLITE_CANTOPEN: cause = "no file can be made beside the saved game (is its folder read-only?)"; break;
    case SQLITE_IOERR: cause = "the disk reported an error"; break;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: cause = "the saved game is damaged"; break;
    default: break;
  }
  return cause ? std::string(cause) + " (" + detail + ")" : detail;
}

bool FolderWritable(const std::string& path) {
  std::filesystem::path dir = std::filesystem::path(path).parent_path();
  if (dir.empty()) dir = ".";
  return ::access(dir.c_str(), W_OK | X_OK) == 0;
}

// A failed open or read, by what SQLite says.
[[noreturn]] void Fail(sqlite3* db, const std::string& name, const std::string& what) {
  StoreProblem problem = StoreProblem::CannotOpen;
  switch (sqlite3_extended_errcode(db) & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: problem = StoreProblem::Locked; break;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: problem = StoreProblem::Damaged; break;
    case SQLITE_READONLY:
    case SQLITE_PERM: problem = StoreProblem::ReadOnly; break;
    default: break;
  }
  if (problem == StoreProblem::Locked)
    throw StoreError("the saved game " + name + " is locked by another program; it was left as it is. (" +
                         std::string(sqlite3_errmsg(db)) + ")",
                     problem);
  throw StoreError(what + ": " + Cause(db), problem);
}

// Only an empty file becomes a new save; anything else must start as a
// database does, or it is someone else's file.
void CheckStart(const std::string& name, long long size, const char* head, long long got) {
  if (size > 0 && (got != static_cast<long long>(sizeof kMagic) || std::memcmp(head, kMagic, sizeof kMagic) != 0))
    throw StoreError(name + " is not a saved game of Dome Escape; it was left as it is", StoreProblem::NotOurs);
}

// Whether the database has our table. Reading the schema fails on a file that
// is not a database; it also rolls back a save that a crash interrupted.
bool ReadSchema(sqlite3* db, const std::string& name) {
  sqlite3_stmt* st = nullptr;
  bool hasOurTable = false;
  int tables = 0;
  int rc = sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type='table'", -1, &st, nullptr);
  if (rc == SQLITE_OK) {
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      ++tables;
      const unsigned char* t = sqlite3_column_text(st, 0);
      if (t && std::string(reinterpret_cast<const char*>(t)) == "saved_state") hasOurTable = true;
    }
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_OK) Fail(db, name, "cannot read saved game " + name);
  if (!hasOurTable && tables > 0)
    throw StoreError(name + " is a database but not a saved game of Dome Escape; it was left as it is",
                     StoreProblem::NotOurs);
  return hasOurTable;
}

long long Pragma(sqlite3* db, const char* sql) {
  sqlite3_stmt* q = nullptr;
  long long v = -1;
  if (sqlite3_prepare_v2(db, sql, -1, &q, nullptr) == SQLITE_OK && sqlite3_step(q) == SQLITE_ROW)
    v = sqlite3_column_int64(q, 0);
  sqlite3_finalize(q);
  return v;
}

// A file cut short by less than a page still reads (the missing bytes come
// back as zeros) and would be damaged further by the next save: its size must
// be whole pages, as many as its header counts, and it must pass the quick
// check (a millisecond on a file this small).
void CheckWhole(sqlite3* db, const std::string& name, long long size) {
  const long long pages = Pragma(db, "PRAGMA page_count"), pageSize = Pragma(db, "PRAGMA page_size");
  if (pages <= 0 || pageSize <= 0 || pages * pageSize != size)
    throw StoreError("the saved game " + name + " is damaged: it was cut short (" + std::to_string(size) +
                         " bytes where " + std::to_string(pages > 0 ? pages * pageSize : 0) + " belong)",
                     StoreProblem::Damaged);
  sqlite3_stmt* st = nullptr;
  std::string verdict;
  if (sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
    const unsigned char* t = sqlite3_column_text(st, 0);
    verdict = t ? reinterpret_cast<const char*>(t) : "";
  } else {
    verdict = sqlite3_errmsg(db);
  }
  sqlite3_finalize(st);
  if (verdict == "ok") return;
  if (IsBusy(sqlite3_extended_errcode(db))) Fail(db, name, "cannot read saved game " + name);
  throw StoreError("the saved game " + name + " is damaged: it fails its integrity check (" + verdict + ")",
                   StoreProblem::Damaged);
}

template <class Map>
void ReadValues(sqlite3* db, const std::string& name, Map& values) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, "SELECT key, int_value, text_value FROM saved_state", -1, &st, nullptr);
  if (rc == SQLITE_OK) {
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      const unsigned char* key = sqlite3_column_text(st, 0);
      if (!key) continue;
      std::string k(reinterpret_cast<const char*>(key));
      if (sqlite3_column_type(st, 1) == SQLITE_INTEGER) {
        sqlite3_int64 v = sqlite3_column_int64(st, 1);
        // A hand-edited value beyond 32 bits is not one we wrote: read as absent.
        if (v >= INT32_MIN && v <= INT32_MAX) values[k] = static_cast<std::int32_t>(v);
      } else if (sqlite3_column_type(st, 2) == SQLITE_TEXT) {
        const unsigned char* t = sqlite3_column_text(st, 2);
        values[k] = std::string(reinterpret_cast<const char*>(t), sqlite3_column_bytes(st, 2));
      }
    }
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
  }
  sqlite3_finalize(st);
  if (rc == SQLITE_OK) return;
  // A table of our name without our columns is no save a game of ours wrote.
  if ((sqlite3_extended_errcode(db) & 0xff) == SQLITE_ERROR)
    throw StoreError("the saved game " + name + " is damaged: " + sqlite3_errmsg(db), StoreProblem::Damaged);
  Fail(db, name, "cannot read saved game " + name);
}

}  // namespace

SqliteStore::SqliteStore(const std::string& path) : SqliteStore(path, SaveLock(path)) {}

SqliteStore::SqliteStore(const std::string& path, SaveLock&& lock) {
  try {
    Open(path, lock);
  } catch (...) {
    sqlite3_finalize(upsert_);
    sqlite3_close(db_);
    db_ = nullptr;
    throw;
  }
  // Kept only now: on failure the caller still holds the file.
  lock_ = std::move(lock);
}

void SqliteStore::Open(const std::string& path, SaveLock& lock) {
  const std::string name = Quoted(path);
  const long long size = lock.Size();
  char head[sizeof kMagic] = {};
  CheckStart(name, size, head, lock.ReadStart(head, sizeof head));

  int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
  if (rc != SQLITE_OK) throw StoreError("cannot open saved game " + name + ": " + Cause(db_));
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kOpenWaitMs);

  const bool hasOurTable = ReadSchema(db_, name);
  // Measured after the schema read, which rolled back an interrupted save. A
  // first save cut off by a crash rolls back to an empty file: a new game.
  const long long whole = size > 0 ? lock.Size() : 0;
  if (whole > 0) CheckWhole(db_, name, whole);
  // Each save writes a journal beside the file.
  if (!FolderWritable(path))
    throw StoreError("the saved game " + name + " cannot be written: its folder is read-only", StoreProblem::ReadOnly);
  if (!hasOurTable && !Exec(kSchema)) Fail(db_, name, "cannot create saved game " + name);
  ReadValues(db_, name, values_);
  rc = sqlite3_prepare_v2(db_,
                          "INSERT INTO saved_state(key, int_value, text_value) VALUES(?1, ?2, ?3) "
                          "ON CONFLICT(key) DO UPDATE SET int_value=excluded.int_value, text_value=excluded.text_value",
                          -1, &upsert_, nullptr);
  if (rc != SQLITE_OK) Fail(db_, name, "cannot prepare saved game " + name);
  // From here on a save never waits for a lock.
  sqlite3_busy_timeout(db_, 0);
}

std::vector<StoreEntry> ReadSaveFile(const std::string& path) {
  const std::string name = Quoted(path);
  // Read-only and without the game's lock: the game may be playing it.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) throw StoreError("cannot read saved game " + name + " (" + std::strerror(errno) + ")");
  sqlite3* db = nullptr;
  auto done = [&] {
    sqlite3_close(db);
    ::close(fd);  // after the database: closing it first would drop SQLite's locks
  };
  try {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
      throw StoreError(name + " is not a regular file, so it is not a saved game", StoreProblem::NotOurs);
    char head[sizeof kMagic] = {};
    const ssize_t got = ::pread(fd, head, sizeof head, 0);
    CheckStart(name, st.st_size, head, got);
    std::map<std::string, std::variant<std::int32_t, std::string>> values;
    if (st.st_size > 0) {
      if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        throw StoreError("cannot open saved game " + name + ": " + Cause(db));
      sqlite3_extended_result_codes(db, 1);
      sqlite3_busy_timeout(db, kOpenWaitMs);
      if (ReadSchema(db, name)) {
        struct stat now {};
        CheckWhole(db, name, ::fstat(fd, &now) == 0 ? static_cast<long long>(now.st_size) : -1);
        ReadValues(db, name, values);
      }
    }
    done();
    std::vector<StoreEntry> out;
    for (const auto& [key, value] : values) {
      StoreEntry e;
      e.key = key;
      if (const auto* i = std::get_if<std::int32_t>(&value)) {
        e.isInt = true;
        e.intValue = *i;
      } else {
        e.textValue = std::get<std::string>(value);
      }
      out.push_back(std::move(e));
    }
    return out;
  } catch (...) {
    done();
    throw;
  }
}

SqliteStore::~SqliteStore() {
  if (depth_ > 0) depth_ = 0;
  // One wait for a lock at the end of a run is enough.
  if (db_ && !dirty_.empty()) finished_ ? static_cast<void>(Commit()) : static_cast<void>(Finish());
  sqlite3_finalize(upsert_);
  sqlite3_close(db_);
  // lock_ closes after the database: closing a descriptor of the file first
  // would drop SQLite's locks.
}

bool SqliteStore::Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

std::int32_t SqliteStore::GetInt(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return 0;
  const auto* v = std::get_if<std::int32_t>(&it->second);
  return v ? *v : 0;
}

std::string SqliteStore::GetText(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return {};
  const auto* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string();
}

void SqliteStore::SetInt(std::string_view key, std::int32_t value) { Write(key, value); }

void SqliteStore::SetText(std::string_view key, std::string_view value) { Write(key, std::string(value)); }

void SqliteStore::Write(std::string_view key, const Value& value) {
  values_[std::string(key)] = value;
  dirty_[std::string(key)] = value;
  // A write outside a save is a save of its own.
  if (depth_ == 0) {
    BeginSave();
    EndSave();
  }
}

void SqliteStore::BeginSave() { ++depth_; }

void SqliteStore::FlushDirty() {
  for (const auto& [key, value] : dirty_) {
    sqlite3_reset(upsert_);
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
      sqlite3_bind_int(upsert_, 2, *i);
      sqlite3_bind_null(upsert_, 3);
    } else {
      const std::string& t = std::get<std::string>(value);
      sqlite3_bind_null(upsert_, 2);
      sqlite3_bind_text(upsert_, 3, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
    }
    if (sqlite3_step(upsert_) != SQLITE_DONE) throw StoreError(Cause(db_));
  }
  sqlite3_reset(upsert_);
}

bool SqliteStore::EndSave() {
  if (depth_ == 0) return true;
  if (--depth_ > 0) return true;
  if (dirty_.empty()) return true;
  return Commit();
}

bool SqliteStore::Commit() {
  lastTry_ = Clock::now();
  // The whole save in one transaction; on failure nothing of it is kept on disk
  // and the values stay dirty for the next try.
  if (!Exec("BEGIN IMMEDIATE")) {
    lastError_ = Cause(db_);
    Failed();
    return false;
  }
  try {
    FlushDirty();
  } catch (const StoreError& e) {
    lastError_ = e.what();
    Exec("ROLLBACK");
    Failed();
    return false;
  }
  if (!Exec("COMMIT")) {
    lastError_ = Cause(db_);
    Exec("ROLLBACK");
    Failed();
    return false;
  }
  dirty_.clear();
  lastError_.clear();
  failing_ = false;
  // A lock that let go before anyone was told was no failure to speak of.
  if (busyRun_ && unreported_) unreported_ = false;
  busyRun_ = false;
  return true;
}

void SqliteStore::Failed() {
  const bool busy = IsBusy(sqlite3_extended_errcode(db_));
  if (!unreported_ && !failing_) {
    // The first failure of a run.
    unreported_ = true;
    busyRun_ = busy;
    runStart_ = lastTry_;
  } else if (!busy) {
    busyRun_ = false;
  }
  failing_ = true;
  lastFailure_ = lastError_;
}

void SqliteStore::Counted() {
  unreported_ = false;
  ++failedRuns_;
}

std::string SqliteStore::TakeSaveFailure() {
  if (!unreported_) return {};
  if (busyRun_ && Clock::now() - runStart_ < kBusyGrace) return {};
  Counted();
  return lastFailure_.empty() ? std::string("the saved game could not be written") : lastFailure_;
}

void SqliteStore::Retry() {
  if (depth_ > 0 || dirty_.empty() || lastError_.empty()) return;
  if (Clock::now() - lastTry_ < (busyRun_ ? kRetryBusy : kRetryOther)) return;
  Commit();
}

bool SqliteStore::Finish() {
  finished_ = true;
  if (db_ && depth_ == 0 && !dirty_.empty()) {
    sqlite3_busy_timeout(db_, kFinishWaitMs);
    Commit();
    sqlite3_busy_timeout(db_, 0);
  }
  // Whatever failed and was not told yet counts now (a lock that let go in
  // time was cleared by its successful retry).
  if (unreported_) Counted();
  return dirty_.empty();
}

void SqliteStore::LimitPages(int pages) {
  // max_page_count never goes below the file's current size; a large value
  // stands for no cap.
  std::string sql = "PRAGMA max_page_count=" + std::to_string(pages > 0 ? pages : 1073741823);
  Exec(sql.c_str());
}

std::vector<StoreEntry> SqliteStore::Entries() const {
  std::vector<StoreEntry> out;
  for (const auto& [key, value] : values_) {
    StoreEntry e;
    e.key = key;
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
      e.isInt = true;
      e.intValue = *i;
    } else {
      e.textValue = std::get<std::string>(value);
    }
    out.push_back(std::move(e));
  }
  return out;
}

}  // namespace dome
