// The saved store in one SQLite file. Each save is one transaction, so a crash
// leaves either the whole old save or the whole new one, and after each one
// the file is checked and kept whole as its last good copy (save_copy.h). A
// file that is not a store of ours is never written to: opening it throws
// StoreError, whose problem says why (in use, locked, damaged, not ours ...).
// The file's bytes are read whole and checked in memory, so a read that fails
// is never taken for damage: the open is tried again, and a save the disk
// keeps failing to read is Unreadable.
//
// A save never waits for a lock another program holds: it fails at once, the
// values stay in memory, and Retry (between frames) or the next save writes
// them. Only Finish, at the end of a run, waits a moment.
#pragma once

#include <chrono>
#include <map>
#include <string>
#include <variant>

#include "platform/store.h"
#include "store/save_lock.h"

struct sqlite3;
struct sqlite3_stmt;

namespace dome {

class SqliteStore : public Store {
 public:
  // Takes the save's lock itself.
  explicit SqliteStore(const std::string& path);
  // With the lock already taken; it is kept only when the store opens, so a
  // caller can still move a damaged file aside under it.
  SqliteStore(const std::string& path, SaveLock&& lock);
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  std::int32_t GetInt(std::string_view key) const override;
  std::string GetText(std::string_view key) const override;
  void SetInt(std::string_view key, std::int32_t value) override;
  void SetText(std::string_view key, std::string_view value) override;
  void BeginSave() override;
  bool EndSave() override;
  std::vector<StoreEntry> Entries() const override;

  std::string TakeSaveFailure() override;
  void Retry() override;
  bool Finish() override;
  int FailedSaves() const override { return failedRuns_; }
  std::string LastFailure() const override { return lastFailure_; }

  // The message of the last failed write, empty when the last save succeeded.
  const std::string& LastError() const { return lastError_; }
  // Caps the file at this many database pages, as a full disk would: a save
  // that needs more fails with "database or disk is full". 0 lifts the cap.
  void LimitPages(int pages);

 private:
  using Value = std::variant<std::int32_t, std::string>;
  using Clock = std::chrono::steady_clock;
  void Open(SaveLock& lock);
  void Close();
  // After a save, or at open: the file, checked, as the last good copy.
  void KeepCopy(int fd);
  // The cause of a failed save; a file SQLite calls malformed that passes
  // its check met a read error, not damage.
  std::string FailureCause();
  void Write(std::string_view key, const Value& value);
  bool Exec(const char* sql);
  void FlushDirty();
  bool Commit();
  void Failed();
  void Counted();

  std::string path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* count_ = nullptr;
  // The file's lineage and how many saves it has been through (save_copy.h).
  std::int64_t lineage_ = 0, saves_ = 0;
  // Every value, read once at open; reads never touch the file.
  std::map<std::string, Value, std::less<>> values_;
  // Keys written since the last successful save, rewritten at the next one.
  std::map<std::string, Value, std::less<>> dirty_;
  int depth_ = 0;
  std::string lastError_;
  // A run of failed saves is reported once: set by the first failure of a
  // run, cleared when taken.
  bool unreported_ = false;
  // A run that so far only met another program's lock: it is told only when
  // it lasts, as the next frames' retries usually get through.
  bool busyRun_ = false;
  bool failing_ = false;
  bool finished_ = false;
  Clock::time_point runStart_{}, lastTry_{};
  int failedRuns_ = 0;
  std::string lastFailure_;
  SaveLock lock_;
};

// Every value of the saved game at `path` as the game would load it, read
// without writing or locking anything of the player's (the game may have it
// open, even stopped in the middle of a save): a journal beside it is played
// back on a private copy, and where the game would play the save's last good
// copy, so does this, with the reason in `note`. The same checks as opening
// it. Throws StoreError.
std::vector<StoreEntry> ReadSaveFile(const std::string& path, std::string* note = nullptr);

}  // namespace dome
