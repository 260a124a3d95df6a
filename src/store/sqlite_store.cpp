#include "store/sqlite_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <thread>

#include "util/echo.h"
#include "store/save_bytes.h"
#include "store/save_copy.h"
#include "store/side_files.h"

namespace dome {

namespace {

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
// A read that failed is tried this many times, a moment apart, before the
// save is said to be unreadable.
constexpr int kReadTries = 3;

bool IsBusy(int code) {
  code &= 0xff;
  return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

bool FolderWritable(const std::string& path) {
  std::filesystem::path dir = std::filesystem::path(path).parent_path();
  if (dir.empty()) dir = ".";
  return ::access(dir.c_str(), W_OK | X_OK) == 0;
}

void Pause(int attempt) { std::this_thread::sleep_for(std::chrono::milliseconds(20 * attempt * attempt)); }

// Tries `read` again while the disk fails to read; what keeps failing is told.
template <class Read>
auto WithRetries(Read read) {
  for (int attempt = 1;; ++attempt) {
    try {
      return read();
    } catch (const StoreError& e) {
      if (e.problem != StoreProblem::Unreadable || attempt == kReadTries) throw;
      Pause(attempt);
    }
  }
}

std::int64_t NewLineage() {
  std::random_device rd;
  std::uint64_t v = (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
  return static_cast<std::int64_t>(v >> 1) | 1;  // positive, never 0
}

// Why a journal on its own must not be trusted: what the game's choice of
// save says, for the message.
std::string CopyNote(const std::string& path) {
  return "; its last good copy " + Quoted(CopyPath(path)) + " holds the game as it was last saved";
}

// The first reading of the save through SQLite plays back a journal that a
// crash left. A failure there that is not a lock or a mode is kept to be told
// only once the bytes themselves have been checked.
int ReadThroughSqlite(sqlite3* db) {
  return sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
}

bool DecidedBySqlite(int code) {
  code &= 0xff;
  return IsBusy(code) || code == SQLITE_READONLY || code == SQLITE_PERM || code == SQLITE_CANTOPEN;
}

}  // namespace

SqliteStore::SqliteStore(const std::string& path) : SqliteStore(path, SaveLock(path)) {}

SqliteStore::SqliteStore(const std::string& path, SaveLock&& lock) : path_(lock.Held() ? lock.Path() : path) {
  WithRetries([&] {
    try {
      Open(lock);
    } catch (...) {
      Close();
      throw;
    }
  });
  // Kept only now: on failure the caller still holds the file.
  lock_ = std::move(lock);
}

void SqliteStore::Close() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(count_);
  sqlite3_close(db_);
  upsert_ = count_ = nullptr;
  db_ = nullptr;
  values_.clear();
}

void SqliteStore::Open(SaveLock& lock) {
  const std::string& path = path_;
  const std::string name = Quoted(path);
  // The bytes as they are, read by us: SQLite is let near only a database of
  // the mode we write, and the side files are looked at first.
  const std::string before = ReadWhole(lock.Fd(), name, kMaxSaveBytes);
  CheckStart(name, before);
  const SideFiles side = CheckSideFiles(path);
  if (side.foreignLog)
    throw StoreError("beside the saved game " + name + " lies " + Quoted(path + "-wal") +
                         ", a write-ahead log, which the game never writes and SQLite would play into the save; both "
                         "were left as they are",
                     StoreProblem::NotOurs);
  const bool journal = side.hotJournal;
  const std::optional<SaveCopy> copy = ReadCopy(path);
  // A journal is played back on a private copy first: one that is not from
  // this save's last save is refused before it can change a byte.
  if (journal) {
    if (!FolderWritable(path))
      throw StoreError("the saved game " + name + " cannot be written: its folder is read-only", StoreProblem::ReadOnly);
    const std::string played = ReadWholeFile(path + "-journal", Quoted(path + "-journal"), kMaxJournalBytes);
    const SaveImage image = PlayJournalOnCopy(before, played, path, name);
    if (copy && !MainHolds(image, copy->image, true))
      throw StoreError(WhyCopy(name, image, copy->image, true) + CopyNote(path), StoreProblem::BehindCopy);
  }

  int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
  if (rc != SQLITE_OK) ThrowSqlite(db_, name, "cannot open saved game " + name);
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kOpenWaitMs);
  rc = ReadThroughSqlite(db_);
  if (rc != SQLITE_OK && DecidedBySqlite(sqlite3_extended_errcode(db_)))
    ThrowSqlite(db_, name, "cannot read saved game " + name);
  const std::string bytes = ReadWhole(lock.Fd(), name, kMaxSaveBytes);
  if (rc != SQLITE_OK) {
    // Bytes that pass their check, or a journal that played back on the
    // private copy, mean that SQLite met a read that failed: not damage.
    const std::string failure = SqliteCause(db_);
    if (!journal) CheckSaveBytes(bytes, name);
    throw StoreError("the saved game " + name + " cannot be read: " + failure + "; it was left as it is",
                     StoreProblem::Unreadable);
  }
  const SaveImage image = CheckSaveBytes(bytes, name);
  if (copy && !MainHolds(image, copy->image, journal))
    throw StoreError(WhyCopy(name, image, copy->image, journal) + CopyNote(path), StoreProblem::BehindCopy);
  // Each save writes a journal beside the file.
  if (!FolderWritable(path))
    throw StoreError("the saved game " + name + " cannot be written: its folder is read-only", StoreProblem::ReadOnly);

  values_ = image.values;
  lineage_ = image.lineage != 0 ? image.lineage : NewLineage();
  saves_ = image.saves;
  // A new file gets our tables, a save of an older game its count, before
  // anything else is written.
  if (!image.hasTable || image.lineage == 0) {
    const std::string made = std::string("BEGIN IMMEDIATE; ") + kSchema + "; " + kCountSchema +
                             "; INSERT OR IGNORE INTO save_count(one, lineage, saves) VALUES(1, " +
                             std::to_string(lineage_) + ", " + std::to_string(saves_) + "); COMMIT";
    if (!Exec(made.c_str())) {
      Exec("ROLLBACK");
      ThrowSqlite(db_, name, "cannot create saved game " + name);
    }
  }
  rc = sqlite3_prepare_v2(db_,
                          "INSERT INTO saved_state(key, int_value, text_value) VALUES(?1, ?2, ?3) "
                          "ON CONFLICT(key) DO UPDATE SET int_value=excluded.int_value, text_value=excluded.text_value",
                          -1, &upsert_, nullptr);
  if (rc == SQLITE_OK)
    rc = sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO save_count(one, lineage, saves) VALUES(1, ?1, ?2)", -1,
                            &count_, nullptr);
  if (rc != SQLITE_OK) ThrowSqlite(db_, name, "cannot prepare saved game " + name);
  // From here on a save never waits for a lock.
  sqlite3_busy_timeout(db_, 0);
  // A file without its copy, or with an older one, gets it now.
  if (!copy || copy->bytes != bytes) KeepCopy(lock.Fd());
}

void SqliteStore::KeepCopy(int fd) {
  try {
    const std::string bytes = ReadWhole(fd, Quoted(path_), kMaxSaveBytes);
    CheckSaveBytes(bytes, Quoted(path_));
    // A copy that cannot be written leaves the older one; the save itself
    // is whole.
    WriteCopy(path_, bytes);
  } catch (const StoreError&) {
    // Not checked, not copied: the last good copy stays as it was.
  }
}

namespace {

// The save's bytes, read under SQLite's own shared lock so that a save of a
// game that has the file open is never seen half written; nothing when only a
// writer could read it now: a journal that a crash left (which only a writer
// plays back), or a game stopped in the middle of a save.
std::optional<std::string> BytesUnderSharedLock(const std::string& path, int fd, const std::string& name) {
  sqlite3* db = nullptr;
  struct Close {
    sqlite3*& db;
    ~Close() { sqlite3_close(db); }  // before the caller closes fd, which would drop SQLite's locks
  } close{db};
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, nullptr) != SQLITE_OK)
    ThrowSqlite(db, name, "cannot open saved game " + name);
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kOpenWaitMs);
  const int rc = sqlite3_exec(db, "BEGIN; SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) return ReadWhole(fd, name, kMaxSaveBytes);
  const int code = sqlite3_extended_errcode(db) & 0xff;
  if (code == SQLITE_READONLY || IsBusy(code)) {
    if (CheckSideFiles(path).hotJournal) return std::nullopt;
    ThrowSqlite(db, name, "cannot read saved game " + name);
  }
  // Damaged bytes are damage; whole ones met a read that failed.
  const std::string failure = SqliteCause(db);
  CheckSaveBytes(ReadWhole(fd, name, kMaxSaveBytes), name);
  throw StoreError("the saved game " + name + " cannot be read: " + failure, StoreProblem::Unreadable);
}

// What the game would load from the save at the open file `fd`, without its
// last good copy: a journal beside it played back on a private copy in the
// temporary folder, a write-ahead log left out.
SaveImage LoadedImage(const std::string& path, int fd, std::string* note, bool& journal) {
  const std::string name = Quoted(path);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
    throw StoreError(name + " is not a regular file, so it is not a saved game", StoreProblem::NotOurs);
  CheckStart(name, ReadWhole(fd, name, kMaxSaveBytes));
  const SideFiles side = CheckSideFiles(path);
  journal = false;
  if (side.foreignLog) {
    // The game sets such a log aside and plays the save without it.
    if (note) *note = "the write-ahead log beside the saved game " + name + " is left out, as the game sets it aside";
    return CheckSaveBytes(ReadWhole(fd, name, kMaxSaveBytes), name);
  }
  if (st.st_size == 0) return {};
  if (!side.hotJournal) {
    const std::optional<std::string> bytes = BytesUnderSharedLock(path, fd, name);
    if (bytes) return CheckSaveBytes(*bytes, name);
  }
  journal = true;
  const std::string bytes = ReadWhole(fd, name, kMaxSaveBytes);
  const std::string played = ReadWholeFile(path + "-journal", Quoted(path + "-journal"), kMaxJournalBytes);
  std::error_code ec;
  const std::string scratch = (std::filesystem::temp_directory_path(ec) / "dome-escape-solve").string();
  return PlayJournalOnCopy(bytes, played, scratch, name);
}

// One reading of the save for --solve; see ReadSaveFile.
SaveImage ReadSaveOnce(const std::string& path, std::string* note) {
  const std::string name = Quoted(path);
  const std::optional<SaveCopy> copy = ReadCopy(path);
  const bool copied = copy && !copy->image.values.empty();
  auto useCopy = [&](const std::string& why) {
    if (note) *note = why + CopyNote(path) + ", which the game plays";
    return copy->image;
  };
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
  if (fd < 0 && errno == ENOENT) {
    // The game would make a new save there: a new game, or the last good
    // copy where one is left.
    if (copied) return useCopy("there is no saved game " + name);
    if (note) *note = "there is no saved game " + name + ": the way is shown from a new game, as the game starts one";
    return {};
  }
  if (fd < 0) throw StoreError("cannot read saved game " + name + " (" + std::strerror(errno) + ")");
  struct CloseFd {
    int fd;
    ~CloseFd() { ::close(fd); }
  } closeFd{fd};
  bool journal = false;
  SaveImage image;
  try {
    image = LoadedImage(path, fd, note, journal);
  } catch (const StoreError& e) {
    if (!copied || e.problem != StoreProblem::Damaged) throw;
    return useCopy(e.what());
  }
  if (copy && !MainHolds(image, copy->image, journal)) return useCopy(WhyCopy(name, image, copy->image, journal));
  return image;
}

}  // namespace

std::vector<StoreEntry> ReadSaveFile(const std::string& given, std::string* note) {
  const std::string path = ResolveSavePath(given);
  return EntriesOf(WithRetries([&] { return ReadSaveOnce(path, note); }).values);
}

SqliteStore::~SqliteStore() {
  if (depth_ > 0) depth_ = 0;
  // One wait for a lock at the end of a run is enough.
  if (db_ && !dirty_.empty()) finished_ ? static_cast<void>(Commit()) : static_cast<void>(Finish());
  Close();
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
    if (sqlite3_step(upsert_) != SQLITE_DONE) throw StoreError(FailureCause());
  }
  sqlite3_reset(upsert_);
  // The save counts itself, in the same transaction.
  sqlite3_reset(count_);
  sqlite3_bind_int64(count_, 1, lineage_);
  sqlite3_bind_int64(count_, 2, saves_ + 1);
  const int rc = sqlite3_step(count_);
  sqlite3_reset(count_);
  if (rc != SQLITE_DONE) throw StoreError(FailureCause());
}

std::string SqliteStore::FailureCause() {
  const int code = sqlite3_extended_errcode(db_) & 0xff;
  std::string cause = SqliteCause(db_);
  if (code != SQLITE_CORRUPT && code != SQLITE_NOTADB) return cause;
  try {
    CheckSaveBytes(ReadWhole(lock_.Fd(), Quoted(path_), kMaxSaveBytes), Quoted(path_));
  } catch (const StoreError& e) {
    return e.problem == StoreProblem::Damaged ? cause : e.what();
  }
  return "the disk reported an error while saving; the saved game itself is whole (" +
         std::string(sqlite3_errmsg(db_)) + ")";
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
    lastError_ = FailureCause();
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
    lastError_ = FailureCause();
    Exec("ROLLBACK");
    Failed();
    return false;
  }
  ++saves_;
  KeepCopy(lock_.Fd());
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

std::vector<StoreEntry> SqliteStore::Entries() const { return EntriesOf(values_); }

}  // namespace dome
