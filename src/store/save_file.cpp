#include "store/save_file.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "util/echo.h"
#include "store/memory_store.h"
#include "store/save_copy.h"
#include "store/save_lock.h"
#include "store/side_files.h"
#include "store/sqlite_store.h"
#include "util/whole_file.h"

namespace dome {

namespace fs = std::filesystem;

namespace {

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// A name is taken when the file or any of its side files is there.
bool Taken(const std::string& name) {
  if (Exists(name)) return true;
  for (const char* side : kSideFiles)
    if (Exists(name + side)) return true;
  return false;
}

// "YYYYMMDD-HHMMSS" in UTC; the civil date from the day count (proleptic
// Gregorian calendar).
std::string Stamp(std::int64_t t) {
  std::int64_t days = t >= 0 ? t / 86400 : (t - 86399) / 86400;
  std::int64_t secs = t - days * 86400;
  std::int64_t z = days + 719468;
  std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  std::int64_t doe = z - era * 146097;
  std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  std::int64_t mp = (5 * doy + 2) / 153;
  std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
  std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
  std::int64_t y = yoe + era * 400 + (m <= 2);
  char buf[128];
  std::snprintf(buf, sizeof buf, "%04lld%02lld%02lld-%02lld%02lld%02lld", static_cast<long long>(y),
                static_cast<long long>(m), static_cast<long long>(d), static_cast<long long>(secs / 3600),
                static_cast<long long>(secs / 60 % 60), static_cast<long long>(secs % 60));
  return buf;
}

}  // namespace

std::string DamagedName(const std::string& path, std::int64_t unixSeconds) {
  std::string base = path + ".damaged-" + Stamp(unixSeconds);
  std::string name = base;
  for (int n = 2; Taken(name); ++n) name = base + "-" + std::to_string(n);
  return name;
}

namespace {

// A write-ahead log beside the save is none of the game's: kept aside whole,
// so that SQLite cannot play it into the save, which is played as it is.
// What to tell the player; empty when there was none.
std::string SetForeignLogAside(const std::string& path, std::int64_t unixSeconds) {
  try {
    if (!CheckSideFiles(path).foreignLog) return {};
  } catch (const StoreError&) {
    return {};  // told by the store
  }
  std::error_code ec;
  const std::string log = path + "-wal", kept = DamagedName(log, unixSeconds);
  fs::rename(log, kept, ec);
  if (ec) return {};
  if (Exists(path + "-shm")) fs::rename(path + "-shm", kept + "-shm", ec);
  return "A write-ahead log that the game never writes lay beside your saved game; it was kept as " + Echo(kept) +
         ", and your game is played as it was saved.";
}

// Moves the save aside whole, with what lies beside it, while still locked,
// so that no other run can open it meanwhile; `kept` is its new name. What to
// tell the player; `ec` set when the save itself could not be moved.
std::string MoveAside(const std::string& path, std::int64_t unixSeconds, std::string& kept, std::error_code& ec) {
  const std::string name = DamagedName(path, unixSeconds);
  fs::rename(path, name, ec);
  if (ec) return {};
  kept = name;
  bool journal = false;
  for (const char* side : kSideFiles) {
    std::error_code sideEc;
    if (!Exists(path + side)) continue;
    fs::rename(path + side, kept + side, sideEc);
    journal = journal || (!sideEc && std::string(side) == "-journal");
  }
  return " The old file was kept as " + Echo(kept) + ", as it was" +
         (journal ? ", and the journal beside it as " + Echo(kept + "-journal") : std::string()) + ".";
}

}  // namespace

namespace {

// Nothing else may be played, so nothing is written: the game stops here.
OpenedSave Refused(const StoreError& e) {
  OpenedSave out;
  out.store = std::make_unique<MemoryStore>();
  out.persistent = false;
  out.refused = true;
  out.problem = e.problem;
  out.message = e.what();
  return out;
}

// No file is there, none can be made, or the one there cannot be replaced:
// play on in memory, and say so.
OpenedSave InMemory(std::string message) {
  OpenedSave out;
  out.store = std::make_unique<MemoryStore>();
  out.persistent = false;
  out.message = std::move(message);
  return out;
}

OpenedSave NotSaved(const StoreError& e) {
  return InMemory(std::string("A new game could not be saved, so this game will not be saved. (") + e.what() + ")");
}

// The save could not be played as it was: the last good copy stands in for
// it, or without one a new game starts. The save is moved aside first,
// while still locked, so that no other run opens it meanwhile.
OpenedSave PlayCopyOrStartAnew(const std::string& path, std::int64_t unixSeconds, SaveLock lock,
                               const StoreError& why) {
  const std::string damage = why.what();
  std::optional<SaveCopy> copy = ReadCopy(path);
  if (copy && copy->image.values.empty()) copy.reset();
  OpenedSave out;
  std::error_code ec;
  std::string keptWords;
  // An empty save holds nothing to keep.
  if (!(fs::file_size(path, ec) == 0 && !ec)) {
    keptWords = MoveAside(path, unixSeconds, out.keptAs, ec);
    if (ec) {
      // Nothing was moved, so nothing may be written there either.
      return InMemory("Your saved game is damaged and could not be moved aside, so it was left as it was at " +
                      Echo(path) + ". This game will not be saved. (" + damage + "; " + ec.message() + ")");
    }
  }
  std::string error;
  if (copy && !WriteWholeFile(path, copy->bytes, error)) {
    // The game of the copy is played all the same, without saving.
    out.store = std::make_unique<MemoryStore>();
    for (const StoreEntry& e : EntriesOf(copy->image.values))
      e.isInt ? out.store->SetInt(e.key, e.intValue) : out.store->SetText(e.key, e.textValue);
    out.persistent = false;
    out.restoredCopy = true;
    out.message = "Your saved game could not be played as it was, and its last good copy could not be put in its "
                  "place, so this game will not be saved." + keptWords + " (" + damage + "; " + error + ")";
    return out;
  }
  lock = SaveLock();

  try {
    out.store = std::make_unique<SqliteStore>(path);
  } catch (const StoreError& e) {
    return InMemory("Your saved game could not be played as it was." + keptWords + " A game could not be saved at " +
                    Echo(path) + ", so this game will not be saved. (" + e.what() + ")");
  }
  out.restoredCopy = copy.has_value();
  if (copy)
    out.message = std::string(why.problem == StoreProblem::Damaged ? "Your saved game was damaged"
                                                                   : "Your saved game was not as it was last saved") +
                  ", so its last good copy is played: nothing is lost." + keptWords + " (" + damage + ")";
  else
    out.message = "Your saved game was damaged, so a new game starts." + keptWords + " (" + damage + ")";
  return out;
}

}  // namespace

OpenedSave OpenSaveOrMoveAside(const std::string& given, std::int64_t unixSeconds) {
  std::string path;
  bool existed = false;
  SaveLock lock;
  try {
    path = ResolveSavePath(given);
    existed = Exists(path);
    lock = SaveLock(path);
  } catch (const StoreError& e) {
    if (e.problem == StoreProblem::CannotOpen && !existed && !path.empty()) return NotSaved(e);
    return Refused(e);
  }
  const std::string aside = SetForeignLogAside(path, unixSeconds);
  try {
    OpenedSave out;
    out.store = std::make_unique<SqliteStore>(path, std::move(lock));
    out.message = aside;
    return out;
  } catch (const StoreError& e) {
    if (e.problem != StoreProblem::Damaged && e.problem != StoreProblem::BehindCopy) {
      if (e.problem == StoreProblem::CannotOpen && !existed) return NotSaved(e);
      return Refused(e);
    }
    OpenedSave out = PlayCopyOrStartAnew(path, unixSeconds, std::move(lock), e);
    if (!aside.empty()) out.message = aside + " " + out.message;
    return out;
  }
}

}  // namespace dome
