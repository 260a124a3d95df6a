// Opening the player's saved game: what happens to each kind of file at the
// path, to a save another run has open or another program has locked, and to
// saves made while a lock is held.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "store/save_file.h"
#include "store/sqlite_store.h"
#include "support/files.h"

namespace dome {
namespace {

using test::Bytes;
using test::ForeignLock;
using test::Sql;
using test::TempDir;
using test::WriteBytes;
namespace fs = std::filesystem;

constexpr std::int64_t kNow = 1967526000;  // 2032-05-07 07:00:00 UTC

void GameSave(const fs::path& p) {
  SqliteStore s(p.string());
  s.BeginSave();
  for (int i = 0; i < 400; ++i) s.SetText("KEY" + std::to_string(i), std::string(200, 'a' + i % 26));
  s.SetInt("CHAPTERNUM", 1);
  s.EndSave();
}

void CutBy(const fs::path& p, std::uintmax_t bytes) {
  GameSave(p);
  fs::resize_file(p, fs::file_size(p) - bytes);
}

enum class Outcome { Opens, KeptAside, LeftAlone };

struct FileCase {
  const char* name;
  std::function<void(const fs::path&)> make;
  Outcome outcome;
  StoreProblem problem;
  const char* says;  // in the message
};

// Whatever is at the path: only our damaged save is moved aside (bit for bit),
// only an empty or absent file becomes a new save, everything else is left
// exactly as it was and the game does not start on it.
TEST(OpenSave, EachKindOfFileGetsItsOwnTreatment) {
  const FileCase cases[] = {
      {"absent", [](const fs::path&) {}, Outcome::Opens, {}, ""},
      {"empty", [](const fs::path& p) { WriteBytes(p, ""); }, Outcome::Opens, {}, ""},
      {"a game's save", GameSave, Outcome::Opens, {}, ""},
      {"one byte", [](const fs::path& p) { WriteBytes(p, "x"); }, Outcome::LeftAlone, StoreProblem::NotOurs,
       "not a saved game"},
      {"a text file", [](const fs::path& p) { WriteBytes(p, "CHAPTERNUM=1\nJAPANMODE=True\n"); }, Outcome::LeftAlone,
       StoreProblem::NotOurs, "not a saved game"},
      {"another program's database", [](const fs::path& p) { Sql(p, "CREATE TABLE scores(name TEXT, points INTEGER)"); },
       Outcome::LeftAlone, StoreProblem::NotOurs, "not a saved game"},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }, Outcome::LeftAlone, StoreProblem::CannotOpen,
       "is a folder"},
      {"a FIFO", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }, Outcome::LeftAlone, StoreProblem::NotOurs,
       "not a regular file"},
      {"cut short by a byte", [](const fs::path& p) { CutBy(p, 1); }, Outcome::KeptAside, StoreProblem::Damaged,
       "cut short"},
      {"cut short by five bytes", [](const fs::path& p) { CutBy(p, 5); }, Outcome::KeptAside, StoreProblem::Damaged,
       "cut short"},
      {"cut to half",
       [](const fs::path& p) {
         GameSave(p);
         fs::resize_file(p, fs::file_size(p) / 2);
       },
       Outcome::KeptAside, StoreProblem::Damaged, "damaged"},
      {"the database header only", [](const fs::path& p) { WriteBytes(p, std::string("SQLite format 3\0", 16)); },
       Outcome::KeptAside, StoreProblem::Damaged, "damaged"},
      {"overwritten in the middle",
       [](const fs::path& p) {
         GameSave(p);
         std::string b = Bytes(p);
         for (std::size_t i = 4096; i < b.size() && i < 4096 * 8; ++i) b[i] = static_cast<char>(i * 7);
         WriteBytes(p, b);
       },
       Outcome::KeptAside, StoreProblem::Damaged, "damaged"},
      {"our table without our columns",
       [](const fs::path& p) { Sql(p, "CREATE TABLE saved_state(key TEXT, int_value INTEGER)"); }, Outcome::KeptAside,
       StoreProblem::Damaged, "damaged"},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path dir = TempDir("open");
    fs::path file = dir / "save.db";
    c.make(file);
    const bool regular = fs::is_regular_file(file);
    const std::string before = regular ? Bytes(file) : "";
    const bool copied = fs::exists(dir / "save.db.previous");

    OpenedSave opened = OpenSaveOrMoveAside(file.string(), kNow);
    ASSERT_TRUE(opened.store);
    EXPECT_EQ(opened.message.find("untouched"), std::string::npos) << opened.message;
    switch (c.outcome) {
      case Outcome::Opens:
        EXPECT_EQ(opened.message, "");
        EXPECT_FALSE(opened.refused);
        EXPECT_TRUE(opened.persistent);
        EXPECT_EQ(opened.store->GetInt("CHAPTERNUM"), before.empty() ? 0 : 1);
        break;
      case Outcome::KeptAside: {
        const std::string kept = (dir / "save.db.damaged-20320507-070000").string();
        EXPECT_EQ(opened.keptAs, kept);
        EXPECT_EQ(Bytes(kept), before);
        EXPECT_NE(opened.message.find("kept as " + kept), std::string::npos) << opened.message;
        EXPECT_NE(opened.message.find(c.says), std::string::npos) << opened.message;
        EXPECT_FALSE(opened.refused);
        EXPECT_TRUE(opened.persistent);
        // A save the game made has its last good copy, which is played;
        // without one a new game starts.
        EXPECT_EQ(opened.message.find("last good copy is played") != std::string::npos, copied) << opened.message;
        EXPECT_EQ(opened.store->GetInt("CHAPTERNUM"), copied ? 1 : 0);
        EXPECT_EQ(opened.store->Entries().empty(), !copied);
        // The game goes on saving into a fresh file at the old path.
        opened.store->SetInt("INT0", 3);
        opened.store.reset();
        EXPECT_EQ(test::OnDisk(file, "INT0"), 3);
        // A second damaged file of the same second gets its own name, and a
        // damaged save without its copy starts a new game.
        fs::remove(file);
        fs::remove(dir / "save.db.previous");
        c.make(file);
        fs::remove(dir / "save.db.previous");
        OpenedSave again = OpenSaveOrMoveAside(file.string(), kNow);
        EXPECT_EQ(again.keptAs, kept + "-2");
        EXPECT_NE(again.message.find("a new game starts"), std::string::npos) << again.message;
        EXPECT_TRUE(again.store->Entries().empty());
        break;
      }
      case Outcome::LeftAlone:
        EXPECT_TRUE(opened.refused);
        EXPECT_EQ(opened.problem, c.problem);
        EXPECT_NE(opened.message.find(c.says), std::string::npos) << opened.message;
        EXPECT_EQ(opened.keptAs, "");
        opened.store.reset();
        if (regular) {
          EXPECT_EQ(Bytes(file), before);
        }
        EXPECT_TRUE(fs::exists(file));
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "nothing beside it";
        break;
    }
  }
}

// A crash during a save leaves its journal hot beside a file half written:
// the journal gives back the save before. During the very first save that is
// a new game, not a damaged save (the kill test met this); later, the game
// as last saved.
TEST(OpenSave, ACrashDuringASaveGivesTheSaveBefore) {
  struct Case {
    const char* name;
    std::int32_t saved;  // the chapter number saved before; 0 for none
  };
  for (const Case c : {Case{"the first save", 0}, Case{"a later save", 1}}) {
    SCOPED_TRACE(c.name);
    fs::path file = TempDir("crash-save") / "save.db";
    {
      SqliteStore s(file.string());
      if (c.saved) s.SetInt("CHAPTERNUM", c.saved);
    }
    ASSERT_FALSE(test::CrashDuringASave(file).empty());
    OpenedSave opened = OpenSaveOrMoveAside(file.string(), kNow);
    ASSERT_TRUE(opened.store);
    EXPECT_EQ(opened.message, "");
    EXPECT_FALSE(opened.refused);
    EXPECT_EQ(opened.keptAs, "");
    EXPECT_EQ(opened.store->GetInt("CHAPTERNUM"), c.saved);
    EXPECT_EQ(opened.store->Entries().size(), c.saved ? 1u : 0u);
    opened.store->SetInt("CHAPTERNUM", 2);
    opened.store.reset();
    EXPECT_EQ(test::OnDisk(file, "CHAPTERNUM"), 2);
    EXPECT_FALSE(fs::exists(file.string() + "-journal"));
  }
}

// A write-ahead log beside a save (the game never writes one) would be played
// into it by SQLite whatever mode the save is in: a run refuses it, --solve
// and the window leave it out, the window keeping it aside whole.
TEST(OpenSave, AWriteAheadLogBesideASaveIsNeverPlayedIntoIt) {
  fs::path dir = TempDir("wal");
  fs::path file = dir / "save.db";
  GameSave(file);
  // A log of the same file, in which another game was saved.
  fs::copy_file(file, dir / "other.db");
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "other.db").c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                         "UPDATE saved_state SET int_value = 2 WHERE key = 'CHAPTERNUM'",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  fs::copy_file(dir / "other.db-wal", dir / "save.db-wal");
  const std::string log = Bytes(dir / "save.db-wal"), before = Bytes(file);
  sqlite3_close(db);
  for (const char* other : {"other.db", "other.db-wal", "other.db-shm"}) fs::remove(dir / other);

  try {
    SqliteStore s(file.string());
    ADD_FAILURE() << "the save opened with the log beside it";
  } catch (const StoreError& e) {
    EXPECT_EQ(e.problem, StoreProblem::NotOurs);
    EXPECT_NE(std::string(e.what()).find("a write-ahead log"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(Bytes(file) == before && Bytes(dir / "save.db-wal") == log);

  std::string note;
  for (const StoreEntry& e : ReadSaveFile(file.string(), &note)) {
    if (e.key == "CHAPTERNUM") {
      EXPECT_EQ(e.intValue, 1);
    }
  }
  EXPECT_NE(note.find("write-ahead log"), std::string::npos) << note;

  OpenedSave opened = OpenSaveOrMoveAside(file.string(), kNow);
  EXPECT_FALSE(opened.refused);
  EXPECT_EQ(opened.store->GetInt("CHAPTERNUM"), 1);
  const fs::path kept = dir / "save.db-wal.damaged-20320507-070000";
  EXPECT_NE(opened.message.find("kept as " + kept.string()), std::string::npos) << opened.message;
  EXPECT_TRUE(Bytes(kept) == log);
  opened.store->SetInt("INT0", 2);
  opened.store.reset();
  EXPECT_EQ(test::OnDisk(file, "CHAPTERNUM"), 1);
  EXPECT_EQ(test::OnDisk(file, "INT0"), 2);
}

// A save that another run has open: a second run is refused, and the lock
// goes with its process, however that ends.
TEST(OpenSave, OneRunAtATimeAndTheLockDiesWithItsProcess) {
  fs::path file = TempDir("in-use") / "save.db";
  GameSave(file);
  const std::string before = Bytes(file);
  {
    SqliteStore first(file.string());
    OpenedSave second = OpenSaveOrMoveAside(file.string(), kNow);
    EXPECT_TRUE(second.refused);
    EXPECT_EQ(second.problem, StoreProblem::InUse);
    EXPECT_NE(second.message.find("already open"), std::string::npos) << second.message;
    EXPECT_THROW(SqliteStore again(file.string()), StoreError);
  }
  EXPECT_EQ(Bytes(file), before);

  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  pid_t child = ::fork();
  if (child == 0) {
    SqliteStore held(file.string());
    ::write(ready[1], "x", 1);
    ::pause();
    ::_exit(0);
  }
  char c = 0;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  EXPECT_EQ(OpenSaveOrMoveAside(file.string(), kNow).problem, StoreProblem::InUse);
  ::kill(child, SIGKILL);  // a crash
  ::waitpid(child, nullptr, 0);
  OpenedSave after = OpenSaveOrMoveAside(file.string(), kNow);
  EXPECT_FALSE(after.refused) << after.message;
  EXPECT_EQ(after.store->GetInt("CHAPTERNUM"), 1);
  ::close(ready[0]);
  ::close(ready[1]);
}

// Another program holding the database locked: the file is not damaged.
TEST(OpenSave, ALockedSaveIsLeftAsItIsAndSaysLocked) {
  fs::path dir = TempDir("locked");
  fs::path file = dir / "save.db";
  GameSave(file);
  const std::string before = Bytes(file);
  const auto files = std::distance(fs::directory_iterator(dir), fs::directory_iterator());
  ForeignLock lock(file, "BEGIN EXCLUSIVE");
  ASSERT_TRUE(lock.Held());
  OpenedSave opened = OpenSaveOrMoveAside(file.string(), kNow);
  EXPECT_TRUE(opened.refused);
  EXPECT_EQ(opened.problem, StoreProblem::Locked);
  EXPECT_NE(opened.message.find("locked by another program"), std::string::npos) << opened.message;
  EXPECT_EQ(opened.keptAs, "");
  lock.Release();
  EXPECT_EQ(Bytes(file), before);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), files);
}

// Saving while another program holds a write lock: the save gives up at once
// instead of waiting, keeps every value, and a later try writes them.
TEST(OpenSave, ASaveNeverWaitsForALockAndLosesNothing) {
  fs::path file = TempDir("busy") / "save.db";
  SqliteStore store(file.string());
  store.SetInt("INT0", 1);
  auto lock = std::make_unique<ForeignLock>(file, "BEGIN IMMEDIATE");
  ASSERT_TRUE(lock->Held());

  // The lock is let go as soon as the save returns, or after a second: a save
  // that waited for it would then get through.
  std::mutex m;
  std::condition_variable cv;
  bool returned = false;
  std::thread other([&] {
    std::unique_lock<std::mutex> l(m);
    cv.wait_for(l, std::chrono::seconds(1), [&] { return returned; });
    lock->Release();
  });
  store.BeginSave();
  store.SetInt("INT0", 2);
  store.SetText("DIRECTION", "2N");
  const bool saved = store.EndSave();
  {
    std::lock_guard<std::mutex> l(m);
    returned = true;
  }
  cv.notify_one();
  other.join();
  EXPECT_FALSE(saved) << "the save waited for the other program's lock";
  EXPECT_EQ(store.GetInt("INT0"), 2);
  EXPECT_EQ(test::OnDisk(file, "INT0"), 1);
  EXPECT_EQ(store.TakeSaveFailure(), "") << "a lock that lets go soon is not worth telling";

  EXPECT_TRUE(store.Finish());
  EXPECT_EQ(test::OnDisk(file, "INT0"), 2);
  EXPECT_EQ(test::OnDisk(file, "DIRECTION"), 2);
  EXPECT_EQ(store.FailedSaves(), 0);

  // A lock that lasts is told, and named.
  ForeignLock lasting(file, "BEGIN IMMEDIATE");
  store.SetInt("INT0", 3);
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  store.Retry();
  std::string told = store.TakeSaveFailure();
  EXPECT_NE(told.find("locked by another program"), std::string::npos) << told;
  lasting.Release();
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  store.Retry();  // between frames
  EXPECT_EQ(test::OnDisk(file, "INT0"), 3);
  EXPECT_EQ(store.FailedSaves(), 1);
}

}  // namespace
}  // namespace dome
