/*
 * Keeps the saved values in memory and writes the changed ones to an SQLite table. The constructor
 * opens the file, checks its tables, loads the rows into values_ and prepares the upsert
 * statement. Reads come from values_; a write goes into both values_ and dirty_, and the EndSave
 * that brings depth_ back to zero sends dirty_ to disk through Commit. A failed commit leaves
 * dirty_ filled and sets lastError_, from which EndSave tells whether a new run of failures has
 * begun.
 */
#include "platform/store/sqlite_store.h"

#include <sqlite3.h>

namespace dome {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS saved_state ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " int_value INTEGER,"
    " text_value TEXT)";

// Call this before closing db, because the text is read from the connection. A null db means
// SQLite could not allocate one.
std::string Message(sqlite3* db, const std::string& what) {
  return what + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
}

}  // namespace

SqliteStore::SqliteStore(const std::string& path) {
  // Never create a file over something that is there but not ours: open
  // read-write (creating only when absent) and check before writing anything.
  int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // A failed open usually still returns a handle that must be closed. The destructor does not run
  // when a constructor throws, so each failure path here closes the connection itself.
  if (rc != SQLITE_OK) {
    std::string msg = Message(db_, "cannot open saved game '" + path + "'");
    sqlite3_close(db_);
    db_ = nullptr;
    throw StoreError(msg);
  }
  sqlite3_busy_timeout(db_, 2000);

  // Reading the schema fails on a file that is not a database.
  sqlite3_stmt* st = nullptr;
  rc = sqlite3_prepare_v2(db_, "SELECT name FROM sqlite_master WHERE type='table'", -1, &st, nullptr);
  bool hasOurTable = false;
  int tables = 0;
  if (rc == SQLITE_OK) {
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      ++tables;
      const unsigned char* name = sqlite3_column_text(st, 0);
      if (name && std::string(reinterpret_cast<const char*>(name)) == "saved_state") hasOurTable = true;
    }
    // SQLITE_DONE is the normal end of the rows; turning it into SQLITE_OK lets one check below
    // catch prepare and step errors alike.
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_OK) {
    std::string msg = Message(db_, "'" + path + "' is not a saved game of Dome Escape");
    sqlite3_close(db_);
    db_ = nullptr;
    throw StoreError(msg);
  }
  // A database with no tables counts as new and gets the schema below. One holding only other
  // tables is refused, while saved_state beside other tables is accepted.
  if (!hasOurTable && tables > 0) {
    sqlite3_close(db_);
    db_ = nullptr;
    throw StoreError("'" + path + "' is a database but not a saved game of Dome Escape; it was left untouched");
  }
  if (!hasOurTable && !Exec(kSchema)) {
    std::string msg = Message(db_, "cannot create saved game '" + path + "'");
    sqlite3_close(db_);
    db_ = nullptr;
    throw StoreError(msg);
  }

  rc = sqlite3_prepare_v2(db_, "SELECT key, int_value, text_value FROM saved_state", -1, &st, nullptr);
  if (rc == SQLITE_OK) {
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      const unsigned char* key = sqlite3_column_text(st, 0);
      if (!key) continue;
      std::string k(reinterpret_cast<const char*>(key));
      if (sqlite3_column_type(st, 1) == SQLITE_INTEGER) {
        sqlite3_int64 v = sqlite3_column_int64(st, 1);
        // A hand-edited value beyond 32 bits is not one we wrote: read as absent.
        if (v >= INT32_MIN && v <= INT32_MAX) values_[k] = static_cast<std::int32_t>(v);
      } else if (sqlite3_column_type(st, 2) == SQLITE_TEXT) {
        const unsigned char* t = sqlite3_column_text(st, 2);
        // The byte count keeps text that contains zero bytes whole.
        values_[k] = std::string(reinterpret_cast<const char*>(t), sqlite3_column_bytes(st, 2));
      }
    }
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_OK) {
    std::string msg = Message(db_, "cannot read saved game '" + path + "'");
    sqlite3_close(db_);
    db_ = nullptr;
    throw StoreError(msg);
  }
  // Both value columns are overwritten on conflict, so a key that changes from integer to text
  // does not keep its old integer, which loading would prefer.
  rc = sqlite3_prepare_v2(db_,
                          "INSERT INTO saved_state(key, int_value, text_value) VALUES(?1, ?2, ?3) "
                          "ON CONFLICT(key) DO UPDATE SET int_value=excluded.int_value, text_value=excluded.text_value",
                          -1, &upsert_, nullptr);
  if (rc != SQLITE_OK) {
    std::string msg = Message(db_, "cannot prepare saved game '" + path + "'");
    sqlite3_close(db_);
    db_ = nullptr;
    throw StoreError(msg);
  }
}

SqliteStore::~SqliteStore() {
  // A save still open is committed here, whatever its nesting: a depth of 3 becomes 1, so one
  // EndSave reaches zero. This must come before upsert_ is finalized, since the commit uses it.
  if (depth_ > 0) {
    depth_ = 1;
    EndSave();
  }
  sqlite3_finalize(upsert_);
  sqlite3_close(db_);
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
  // Reads see the new value at once, before it is committed and even if the commit fails.
  values_[std::string(key)] = value;
  dirty_[std::string(key)] = value;
  // A write outside a save is a save of its own.
  if (depth_ == 0) {
    BeginSave();
    EndSave();
  }
}

// Saves nest by counting. After two BeginSave calls the first EndSave goes from 2 to 1 and writes
// nothing; the second reaches 0 and commits.
void SqliteStore::BeginSave() { ++depth_; }

void SqliteStore::FlushDirty() {
  for (const auto& [key, value] : dirty_) {
    // A statement that has been stepped must be reset before it can take new bindings.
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
    if (sqlite3_step(upsert_) != SQLITE_DONE) throw StoreError(sqlite3_errmsg(db_));
  }
}

bool SqliteStore::EndSave() {
  if (depth_ == 0) return true;
  if (--depth_ > 0) return true;
  if (dirty_.empty()) return true;
  // lastError_ is set while saves fail: only the first failure of a run is
  // reported.
  const bool wasFailing = !lastError_.empty();
  const bool ok = Commit();
  if (!ok && !wasFailing) unreported_ = true;
  return ok;
}

bool SqliteStore::Commit() {
  // The whole save in one transaction; on failure nothing of it is kept on disk
  // and the values stay dirty for the next save.
  if (!Exec("BEGIN IMMEDIATE")) {
    // BEGIN IMMEDIATE asks for the write lock at once, so a lock held elsewhere fails the save
    // here, before any row is written.
    lastError_ = sqlite3_errmsg(db_);
    return false;
  }
  try {
    FlushDirty();
  } catch (const StoreError& e) {
    lastError_ = e.what();
    Exec("ROLLBACK");
    return false;
  }
  if (!Exec("COMMIT")) {
    // The message is copied before the rollback, whose own result would replace it.
    lastError_ = sqlite3_errmsg(db_);
    Exec("ROLLBACK");
    return false;
  }
  dirty_.clear();
  lastError_.clear();
  return true;
}

std::string SqliteStore::TakeSaveFailure() {
  if (!unreported_) return {};
  unreported_ = false;
  // The text is empty when a later save succeeded before the failure was asked about, hence the
  // general message.
  return lastError_.empty() ? std::string("the saved game could not be written") : lastError_;
}

void SqliteStore::LimitPages(int pages) {
  // max_page_count never goes below the file's current size; a large value
  // stands for no cap.
  std::string sql = "PRAGMA max_page_count=" + std::to_string(pages > 0 ? pages : 1073741823);
  Exec(sql.c_str());
}

// The order comes from the map's sorted keys, and values not yet committed are included.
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
