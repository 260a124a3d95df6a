// The save's last good copy: written after every save, it stands in for a
// save that is damaged, empty, older than it, or that a journal not its own
// would take back; the save itself is played when it is newer or was put in
// place by hand. Headless runs leave every file as it is; --solve and the
// window play what the window would.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "store/save_copy.h"
#include "store/save_file.h"
#include "store/sqlite_store.h"
#include "support/files.h"

namespace dome {
namespace {

using test::Bytes;
using test::TempDir;
using test::WriteBytes;
namespace fs = std::filesystem;

// A fixed time makes the name of a file moved aside predictable: it ends in 20320507-070000.
constexpr std::int64_t kNow = 1967526000;  // 2032-05-07 07:00:00 UTC

// Builds what a save file holds, without a file: which game it belongs to, how many saves it has
// seen, and one value, INT0, to tell two states apart.
SaveImage Image(std::int64_t lineage, std::int64_t saves, std::int32_t door) {
  SaveImage i;
  i.hasTable = true;
  i.lineage = lineage;
  i.saves = saves;
  i.values["INT0"] = door;
  return i;
}

// The copy is save 10 of game 7 with door 3. Without a journal, a save of the same game holds from
// count 10 upwards, so 11 is played and 9 is not, and a save of another game holds whatever its
// count.
TEST(SaveCopy, WhenTheSaveItselfIsPlayed) {
  const SaveImage copy = Image(7, 10, 3);
  SaveImage empty;
  SaveImage emptyTable;
  emptyTable.hasTable = true;
  // `journal` says that a journal was played back into the save. Then another game's save no
  // longer holds, and an equal count is not enough: with count 10 but door 1 instead of 3, the
  // content differs from the copy and the copy wins.
  const struct {
    const char* name;
    SaveImage main, copy;
    bool journal, mainHolds;
  } cases[] = {
      {"the same save", Image(7, 10, 3), copy, false, true},
      {"a save newer than its copy (a crash came before the copy)", Image(7, 11, 2), copy, false, true},
      {"older than its copy", Image(7, 9, 3), copy, false, false},
      {"another save put in its place by hand", Image(8, 2, 0), copy, false, true},
      {"an empty file", empty, copy, false, false},
      {"a copy with no game in it", empty, emptyTable, false, true},
      {"no count kept: a save of an older game", Image(0, 0, 1), copy, false, true},
      {"its own last save's journal, played back", Image(7, 10, 3), copy, true, true},
      {"played back to a save the copy missed", Image(7, 11, 2), copy, true, true},
      {"a journal of an earlier save of its own", Image(7, 4, 1), copy, true, false},
      {"a journal of another save over its count", Image(7, 10, 1), copy, true, false},
      {"a journal of another save", Image(8, 50, 3), copy, true, false},
  };
  for (const auto& c : cases) EXPECT_EQ(MainHolds(c.main, c.copy, c.journal), c.mainHolds) << c.name;
}

// A game saved a few times, its copy beside it; the bytes after each save.
struct Saved {
  fs::path dir, file;
  // bytes[0] is the file after the first save, so bytes[i] belongs to save i + 1.
  std::vector<std::string> bytes;
};

// INT0 is set to the number of the save, so the door read later tells which save it came from: 4
// after the default four. The store closes on return, so callers may then change the files.
Saved SaveAGame(const std::string& name, int saves = 4) {
  Saved s;
  s.dir = TempDir(name);
  s.file = s.dir / "save.db";
  SqliteStore store(s.file.string());
  for (int i = 1; i <= saves; ++i) {
    store.BeginSave();
    store.SetInt("CHAPTERNUM", 1);
    store.SetInt("INT0", i);
    store.SetText("DIRECTION", i < 3 ? "1N" : "2N");
    store.EndSave();
    s.bytes.push_back(Bytes(s.file));
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both database files on failure.
    EXPECT_TRUE(Bytes(s.dir / "save.db.previous") == s.bytes.back()) << "the copy is not the save";
  }
  return s;
}

// Returns -1 when there is no INT0; the doors saved here start at 1, so the two cannot be
// confused.
std::int32_t DoorOf(const std::vector<StoreEntry>& entries) {
  for (const StoreEntry& e : entries)
    if (e.key == "INT0") return e.intValue;
  return -1;
}

// A snapshot of the folder as file name to content. Two equal snapshots mean that no file was
// added, removed or changed.
std::map<std::string, std::string> Files(const fs::path& dir) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) out[e.path().filename().string()] = Bytes(e.path());
  return out;
}

// Each spoilt save is met in three ways: opened directly, read for --solve, and opened for the
// window. The first two must change nothing, so they come before the third, which moves files.
TEST(SaveCopy, StandsInForASaveThatIsNotAsItWasLastSaved) {
  // `keptAside` is false for the emptied file alone: it has no bytes worth keeping.
  const struct {
    const char* name;
    std::function<void(const Saved&)> spoil;
    StoreProblem problem;
    const char* says;
    bool keptAside;
  } cases[] = {
      {"cut short", [](const Saved& s) { fs::resize_file(s.file, fs::file_size(s.file) - 1); },
       StoreProblem::Damaged, "cut short", true},
      {"emptied", [](const Saved& s) { WriteBytes(s.file, ""); }, StoreProblem::BehindCopy, "is empty", false},
      {"an older state of itself put back", [](const Saved& s) { WriteBytes(s.file, s.bytes[0]); },
       StoreProblem::BehindCopy, "holds an older game than its last good copy (1 save against 4 saves)", true},
      {"a journal of an earlier save of its own",
       [](const Saved& s) {
         // The journal is made from a second file holding save 1, so it belongs to this same game
         // at an earlier point. Beside save 4 it would lead back to save 1, which is the 3 saves
         // in the message.
         const fs::path early = s.dir / "early" / "save.db";
         fs::create_directories(early.parent_path());
         WriteBytes(early, s.bytes[0]);
         const std::string journal = test::CrashDuringASave(early);
         ASSERT_FALSE(journal.empty());
         // SQLite looks for a rollback journal under the database's name with "-journal" added, so
         // this name makes it count as the save's own.
         WriteBytes(s.file.string() + "-journal", journal);
         // Files reads each entry as a file, so the helper folder has to be gone before the
         // snapshot is taken.
         fs::remove_all(early.parent_path());
       },
       StoreProblem::BehindCopy, "would take the game back 3 saves", true},
      {"a journal of another save",
       [](const Saved& s) {
         // A separate game in its own folder, so its journal shares no history with the save it is
         // put beside.
         const Saved other = SaveAGame("another-save", 2);
         const std::string journal = test::CrashDuringASave(other.file);
         ASSERT_FALSE(journal.empty());
         WriteBytes(s.file.string() + "-journal", journal);
       },
       StoreProblem::BehindCopy, "is not from its last save", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Saved s = SaveAGame("spoilt");
    c.spoil(s);
    // Taken after the damage is done: this spoilt state is what must be preserved.
    const auto before = Files(s.dir);

    // A run of its own leaves every file as it is and says why.
    try {
      // The constructor must throw; if it returns, the next line records the failure.
      SqliteStore store(s.file.string());
      ADD_FAILURE() << "the save opened";
    } catch (const StoreError& e) {
      EXPECT_EQ(e.problem, c.problem);
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
    EXPECT_EQ(Files(s.dir), before);

    // --solve reads the copy, as the window plays it, and says so.
    std::string note;
    // 4 is the door of the last save, so the answer came from the copy and not from the spoilt
    // file.
    EXPECT_EQ(DoorOf(ReadSaveFile(s.file.string(), &note)), 4);
    EXPECT_NE(note.find("last good copy"), std::string::npos) << note;
    EXPECT_EQ(Files(s.dir), before);

    // The window plays the copy: nothing is lost; the save as it was is kept.
    OpenedSave opened = OpenSaveOrMoveAside(s.file.string(), kNow);
    // The checks below go through this pointer, so a missing store ends the test here.
    ASSERT_TRUE(opened.store);
    EXPECT_FALSE(opened.refused);
    EXPECT_TRUE(opened.persistent);
    EXPECT_NE(opened.message.find("last good copy is played: nothing is lost"), std::string::npos) << opened.message;
    EXPECT_EQ(opened.store->GetInt("INT0"), 4);
    EXPECT_EQ(opened.store->GetText("DIRECTION"), "2N");
    const std::string kept = (s.dir / "save.db.damaged-20320507-070000").string();
    // An empty keptAs means that nothing was moved aside.
    EXPECT_EQ(opened.keptAs, c.keptAside ? kept : "");
    if (c.keptAside) {
      EXPECT_TRUE(Bytes(kept) == before.at("save.db"));
      // The journal moves along under the same new name, so the pair still belongs together. Its
      // bytes are those from before, and so are the save's, which shows that it was not played
      // back into the save first.
      if (before.count("save.db-journal")) {
        EXPECT_TRUE(Bytes(kept + "-journal") == before.at("save.db-journal"));
      }
    }
    // Play goes on from the copy, and the new value must land in save.db itself. The store is
    // closed before the file is read back.
    opened.store->SetInt("INT0", 5);
    opened.store.reset();
    EXPECT_EQ(test::OnDisk(s.file, "INT0"), 5);
    EXPECT_EQ(DoorOf(ReadSaveFile(s.file.string())), 5);
  }
}

TEST(SaveCopy, TheSaveItselfIsPlayedWhenItIsNewerOrPutThereByHand) {
  // bytes[2] is save 3, so in the first row the copy is one save behind. In the last row the other
  // game has just 2 saves against the copy's 4, yet its door 2 is expected, because counts are
  // compared within one game only.
  const struct {
    const char* name;
    std::function<void(const Saved&)> change;
    std::int32_t door;
  } cases[] = {
      {"a crash between a save and its copy",
       [](const Saved& s) { WriteBytes(s.dir / "save.db.previous", s.bytes[2]); }, 4},
      {"the copy damaged", [](const Saved& s) { WriteBytes(s.dir / "save.db.previous", "SQLite format 3"); }, 4},
      {"the copy a FIFO",
       [](const Saved& s) {
         // The copy must go first, since mkfifo fails on an existing name. Opening a FIFO for
         // reading normally waits for a writer, so treating this one as a plain file could hang
         // the game.
         fs::remove(s.dir / "save.db.previous");
         ::mkfifo((s.dir / "save.db.previous").c_str(), 0644);
       },
       4},
      {"another game's save copied in its place", [](const Saved& s) { WriteBytes(s.file, SaveAGame("other", 2).bytes[1]); },
       2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Saved s = SaveAGame("newer");
    c.change(s);
    OpenedSave opened = OpenSaveOrMoveAside(s.file.string(), kNow);
    // Nothing was lost or replaced, so the player is told nothing, even when the copy was
    // unusable.
    EXPECT_EQ(opened.message, "");
    EXPECT_EQ(opened.store->GetInt("INT0"), c.door);
    // Closes the store before the two files are compared. The copy must be whole again in every
    // row, also where it had been damaged or was a FIFO.
    opened.store.reset();
    // The copy is the save again.
    EXPECT_TRUE(Bytes(s.dir / "save.db.previous") == Bytes(s.file));
  }
}

}  // namespace
}  // namespace dome
