/*
 * Keeps the last good copy beside a save and decides when it should stand in for the save.
 * MainHolds weighs two checked images by lineage and save count, and WhyCopy words the reason once
 * MainHolds has said no. PlayJournalOnCopy lets SQLite play a journal back in a private folder,
 * leaving the real save and journal untouched, and returns an image that can be weighed the same
 * way.
 */
#include "store/save_copy.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "util/echo.h"
#include "util/whole_file.h"

namespace dome {

namespace fs = std::filesystem;

namespace {

constexpr int kReadTries = 3;

std::optional<SaveCopy> ReadCopyOnce(const std::string& file) {
  struct stat st {};
  // A missing copy is an ordinary case and gives nothing without throwing. lstat sees a link
  // itself, even a dangling one, which ReadWholeFile then refuses.
  if (::lstat(file.c_str(), &st) != 0) return std::nullopt;
  SaveCopy copy;
  copy.bytes = ReadWholeFile(file, Quoted(file), kMaxSaveBytes);
  copy.image = CheckSaveBytes(copy.bytes, Quoted(file));
  return copy;
}

std::string Saves(std::int64_t n) { return std::to_string(n) + (n == 1 ? " save" : " saves"); }

}  // namespace

std::string CopyPath(const std::string& path) { return path + ".previous"; }

std::optional<SaveCopy> ReadCopy(const std::string& path) {
  for (int attempt = 1;; ++attempt) {
    try {
      return ReadCopyOnce(CopyPath(path));
    } catch (const StoreError& e) {
      // A copy that does not pass is no copy; a read that failed may pass.
      if (e.problem != StoreProblem::Unreadable || attempt == kReadTries) return std::nullopt;
      // Waits 20 ms, then 40 ms; the third failure returns above without waiting.
      std::this_thread::sleep_for(std::chrono::milliseconds(20 * attempt));
    }
  }
}

bool WriteCopy(const std::string& path, const std::string& bytes) {
  // The name is the game's own: a FIFO, a device or a link found there holds
  // nothing of the player's and gives way (a folder does not).
  struct stat st {};
  // lstat and unlink both act on a link itself, so the file it points to is not touched.
  if (::lstat(CopyPath(path).c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
    ::unlink(CopyPath(path).c_str());
  std::string error;
  return WriteWholeFile(CopyPath(path), bytes, error, CopyPath(path) + "-new");
}

// True keeps the main save, false calls for the copy. With a journal, a different lineage counts
// against the main save; without one, it counts for it.
bool MainHolds(const SaveImage& main, const SaveImage& copy, bool journal) {
  if (copy.values.empty()) return true;  // the copy holds no game to stand in
  if (!main.hasTable) return false;      // an empty save, the copy a game
  // Lineage 0 means no count was kept, so two zeros do not prove the same file.
  const bool sameFile = main.lineage != 0 && main.lineage == copy.lineage;
  if (journal)
    return sameFile && (main.saves > copy.saves || (main.saves == copy.saves && main.values == copy.values));
  // Another save put in its place by hand is the player's choice.
  if (!sameFile) return true;
  // With the same lineage, 4 saves against the copy's 5 gives false, and 5 against 5 gives true.
  return main.saves >= copy.saves;
}

std::string WhyCopy(const std::string& name, const SaveImage& main, const SaveImage& copy, bool journal) {
  if (!main.hasTable) return "the saved game " + name + " is empty";
  if (journal) {
    const bool sameFile = main.lineage != 0 && main.lineage == copy.lineage;
    // With 3 saves against the copy's 5, the message says "take the game back 2 saves".
    const bool older = sameFile && main.saves < copy.saves;
    return "the journal beside the saved game " + name + " is not from its last save: played back, it would " +
           (older ? "take the game back " + Saves(copy.saves - main.saves) : std::string("put another game in its place"));
  }
  // Reached only without a journal, where a no from MainHolds means the same lineage and fewer
  // saves.
  return "the saved game " + name + " holds an older game than its last good copy (" + Saves(main.saves) +
         " against " + Saves(copy.saves) + ")";
}

SaveImage PlayJournalOnCopy(const std::string& bytes, const std::string& journal, const std::string& scratch,
                            const std::string& name) {
  // mkdtemp overwrites the six X's in place, so the string holds the real folder name afterwards.
  std::string folder = scratch + ".check-XXXXXX";
  if (!::mkdtemp(folder.data()))
    throw StoreError("the journal beside the saved game " + name + " cannot be checked: no private copy can be made (" +
                     std::string(std::strerror(errno)) + "); both were left as they are");
  // Clears the folder on every way out, throws included. The error_code form keeps the destructor
  // from throwing.
  struct Remove {
    std::string dir;
    ~Remove() {
      std::error_code ec;
      fs::remove_all(dir, ec);
    }
  } remove{folder};
  const std::string db = folder + "/save.db";
  std::string error;
  // SQLite looks for a rollback journal under the database's name with "-journal" added, so the
  // second file must be called exactly that.
  if (!WriteWholeFile(db, bytes, error, db + ".part") || !WriteWholeFile(db + "-journal", journal, error, db + ".jpart"))
    throw StoreError("the journal beside the saved game " + name + " cannot be checked: " + error +
                     "; both were left as they are");
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(db.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_extended_result_codes(raw, 1);
    // Reading the schema plays a hot journal back.
    rc = sqlite3_exec(raw, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
  }
  if (rc != SQLITE_OK) {
    // Cause and code are read from the connection, so both must be taken before it is closed.
    const std::string cause = SqliteCause(raw);
    const int code = sqlite3_extended_errcode(raw) & 0xff;
    sqlite3_close(raw);
    throw StoreError("the saved game " + name + " with the journal beside it cannot be read: " + cause,
                     code == SQLITE_CORRUPT || code == SQLITE_NOTADB ? StoreProblem::Damaged
                                                                     : StoreProblem::Unreadable);
  }
  sqlite3_close(raw);
  // The played-back file goes through the same checks as any save, so a journal that leaves it
  // damaged is caught here.
  const std::string played = ReadWholeFile(db, name, kMaxSaveBytes);
  return CheckSaveBytes(played, name);
}

}  // namespace dome
