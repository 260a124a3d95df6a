// Files for tests of saving: a fresh folder per test, bytes in and out, and
// SQL run on a save past the game's lock (as another program, or a crash,
// would see it).
#pragma once

#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace dome::test {

namespace fs = std::filesystem;

inline fs::path TempDir(const std::string& name) {
  fs::path dir = fs::temp_directory_path() / ("dome-test-" + std::to_string(::getpid())) / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

inline std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream o;
  o << in.rdbuf();
  return o.str();
}

inline void WriteBytes(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// Runs SQL on the file; the SQLite message, empty when it worked.
inline std::string Sql(const fs::path& p, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open(p.c_str(), &db);
  std::string error;
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) error = sqlite3_errmsg(db);
  sqlite3_close(db);
  return error;
}

// What the file holds for a key: the integer, or the text's length.
inline long long OnDisk(const fs::path& p, const std::string& key) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(p.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* st = nullptr;
  long long v = 0;
  sqlite3_prepare_v2(db, "SELECT coalesce(int_value, length(text_value)) FROM saved_state WHERE key=?1", -1, &st,
                     nullptr);
  sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  if (sqlite3_step(st) == SQLITE_ROW) v = sqlite3_column_int64(st, 0);
  sqlite3_finalize(st);
  sqlite3_close(db);
  return v;
}

// What a crash in the middle of a save leaves at `file`: SQLite writes its
// journal, and part of the file, early when its page cache is tiny; copied
// then, file and journal are a crash's. Returns the journal's bytes (empty
// when SQLite did not write them as expected).
inline std::string CrashDuringASave(const fs::path& file) {
  fs::path dir = file.parent_path() / "crash";
  fs::create_directories(dir);
  fs::copy_file(file, dir / "save.db", fs::copy_options::overwrite_existing);
  sqlite3* db = nullptr;
  sqlite3_open((dir / "save.db").c_str(), &db);
  const int rc = sqlite3_exec(db,
                              "PRAGMA cache_size=1; BEGIN; UPDATE save_count SET saves = saves + 1;"
                              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<400)"
                              " INSERT OR REPLACE INTO saved_state(key, text_value)"
                              " SELECT 'K' || i, printf('%0200d', i) FROM n;",
                              nullptr, nullptr, nullptr);
  std::string journal;
  if (rc == SQLITE_OK && fs::exists(dir / "save.db-journal") && Bytes(dir / "save.db") != Bytes(file)) {
    journal = Bytes(dir / "save.db-journal");
    fs::copy_file(dir / "save.db", file, fs::copy_options::overwrite_existing);
    WriteBytes(file.string() + "-journal", journal);
  }
  sqlite3_close(db);
  fs::remove_all(dir);
  return journal;
}

// Another program's connection holding a lock on the file until it is
// destroyed: "BEGIN EXCLUSIVE" keeps readers out, "BEGIN IMMEDIATE" writers.
class ForeignLock {
 public:
  ForeignLock(const fs::path& p, const char* begin) {
    sqlite3_open(p.c_str(), &db_);
    ok_ = sqlite3_exec(db_, begin, nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~ForeignLock() { Release(); }
  ForeignLock(const ForeignLock&) = delete;
  ForeignLock& operator=(const ForeignLock&) = delete;
  bool Held() const { return ok_ && db_; }
  void Release() {
    if (!db_) return;
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
  }

 private:
  sqlite3* db_ = nullptr;
  bool ok_ = false;
};

}  // namespace dome::test
