// The game's regression run: the script of a whole chapter played from an
// empty store, checked at its key moments by the dumps it prints.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "backends/headless/runner.h"
#include "store/memory_store.h"

namespace dome::test {
namespace {

using Dump = std::vector<std::string>;

// code stays -1 until Run has returned its own value.
struct ScriptRun {
  int code = -1;
  std::vector<Dump> dumps;
  std::string errors;
};

// Cuts the printed text into dumps only after the whole run. Lines outside a dump are dropped, and
// so is a dump whose end line never came.
ScriptRun PlayScript(const std::string& path) {
  std::ifstream script(path);
  EXPECT_TRUE(script) << path;
  MemoryStore store;
  std::ostringstream out, err;
  headless::Runner runner(store, headless::RunnerOptions{}, out, err);
  ScriptRun r;
  r.code = runner.Run(script);
  r.errors = err.str();
  std::istringstream lines(out.str());
  Dump current;
  for (std::string line; std::getline(lines, line);) {
    // current is not emptied after an end line, so this is what parts one dump from the next:
    // screen Main, a, end, x, screen Main, end gives dumps of three and two lines, and x is lost.
    if (line.rfind("screen ", 0) == 0) current.clear();
    current.push_back(line);
    if (line == "end") r.dumps.push_back(current);
  }
  return r;
}

// Compares whole lines, so store INT0 int 3 is not satisfied by store INT0 int 30.
bool Has(const Dump& d, const std::string& line) {
  for (const std::string& l : d)
    if (l == line) return true;
  return false;
}

// Lines that start with `prefix`, to compare a whole group (pictures, boxes).
Dump With(const Dump& d, const std::string& prefix) {
  Dump out;
  for (const std::string& l : d)
    if (l.rfind(prefix, 0) == 0) out.push_back(l);
  return out;
}

// The chapter is played once for the suite and its result shared through run_. The tests only read
// it, so they can run in any order or alone.
class FullChapterRun : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { run_ = new ScriptRun(PlayScript(DOME_SOURCE_DIR "/tests/scripts/full_chapter.txt")); }
  static void TearDownTestSuite() {
    delete run_;
    run_ = nullptr;
  }
  // The dump printed at one of the moments below.
  const Dump& At(std::size_t n) {
    // Static because a reference to it is returned. With an empty dump Has gives false and With
    // gives nothing, so the calling test goes on after the failure instead of reading past the
    // end.
    static const Dump kNone;
    if (n >= run_->dumps.size()) {
      ADD_FAILURE() << "the script printed only " << run_->dumps.size() << " dumps";
      return kNone;
    }
    return run_->dumps[n];
  }
  static ScriptRun* run_;
};
ScriptRun* FullChapterRun::run_ = nullptr;

// The dumps of room 1, the passage and the south door, in the script's order;
// those of room 2's machines follow them.
enum Moment : std::size_t { kTutorialOver, kChestOpened, kKeyMade, kNorthDoor, kCabinetMoved, kRoom2, kSouthDoor };
// Counts from the last moment, so 6 + 1 = 7 dumps; a moment added after kSouthDoor has to be named
// here instead.
constexpr std::size_t kMoments = kSouthDoor + 1;

TEST_F(FullChapterRun, RunsToTheEndWithoutErrors) {
  EXPECT_EQ(run_->code, 0);
  EXPECT_EQ(run_->errors, "");
  // At least, not exactly, as room 2's machines print more dumps. It must stop the test here,
  // since the loop indexes dumps without the check At makes.
  ASSERT_GE(run_->dumps.size(), kMoments);
  for (std::size_t n = 0; n < kMoments; ++n) EXPECT_EQ(run_->dumps[n].front(), "screen Main") << n;
}

TEST_F(FullChapterRun, TutorialEndsInTheCleanRoomAndIsSaved) {
  const Dump& d = At(kTutorialOver);
  // Comparing the whole group also proves that no other picture is shown, which Has could not.
  EXPECT_EQ(With(d, "picture "), Dump{"picture layer0 Room/1E"});
  EXPECT_EQ(With(d, "itembox "), Dump{"itembox 1 EGG"});
  for (const char* line : {"store INT8 int 8", "store CHAPTERNUM int 1", "store REDKEY int 7", "store EGG int 1",
                           "store FLAG7 text True", "store JAPANMODE text False", "store DIRECTION text 1E"})
    EXPECT_TRUE(Has(d, line)) << line;
}

TEST_F(FullChapterRun, KeyPartsFromTheCabinetAndTheChest) {
  const Dump& d = At(kChestOpened);
  EXPECT_EQ(With(d, "itembox "), (Dump{"itembox 1 EGG", "itembox 2 GLASS", "itembox 3 KEY1", "itembox 4 KEY2"}));
  EXPECT_TRUE(Has(d, "picture layer0 CloseUp/CHEST"));
  // Both dials back at 0 after their drawers opened.
  for (const char* line :
       {"store GLASS int 1", "store KEY1 int 1", "store KEY2 int 1", "store INT4 int 0", "store INT5 int 0"})
    EXPECT_TRUE(Has(d, line)) << line;
}

TEST_F(FullChapterRun, KeyAssembledAfterThePhoto) {
  const Dump& d = At(kKeyMade);
  EXPECT_EQ(With(d, "picture "), Dump{"picture layer1 Item/KEY"});
  // The parts read 7 in the store and have left the boxes; the key takes box 2, where GLASS stood.
  EXPECT_EQ(With(d, "itembox "), (Dump{"itembox 1 EGG", "itembox 2 KEY"}));
  for (const char* line :
       {"store KEY int 1", "store KEY1 int 7", "store KEY2 int 7", "store GLASS int 7", "store FLAG12 text True"})
    EXPECT_TRUE(Has(d, line)) << line;
}

TEST_F(FullChapterRun, NorthDoorFullyOpenAndItsSignSeen) {
  const Dump& d = At(kNorthDoor);
  EXPECT_EQ(With(d, "picture "), Dump{"picture layer0 Room/1N_FULLOPEN"});
  for (const char* line : {"store INT0 int 3", "store KEY int 7", "store FLAG13 text True"})
    EXPECT_TRUE(Has(d, line)) << line;
}

TEST_F(FullChapterRun, CabinetMovedAsideWithNoWayBack) {
  const Dump& d = At(kCabinetMoved);
  EXPECT_EQ(With(d, "picture "), Dump{"picture layer0 Room/1S_MOVE20"});
  // A button that must be there, checked beside the one that must not: the second check alone
  // would pass on an empty dump.
  EXPECT_TRUE(Has(d, "button turnLeftButton"));
  EXPECT_FALSE(Has(d, "button goBackButton"));
  for (const char* line : {"store FLAG6 text True", "store DIRECTION text 1S", "store SCENE text BLANK",
                           "store SCENESTOCK1 text BLANK", "store SCENESTOCK2 text BLANK"})
    EXPECT_TRUE(Has(d, line)) << line;
}

TEST_F(FullChapterRun, PassageArrivesAtTheNorthWallOfRoom2) {
  const Dump& d = At(kRoom2);
  EXPECT_EQ(With(d, "picture "), Dump{"picture layer0 Room/2N"});
  for (const char* line : {"store DIRECTION text 2N", "store SCENE text BLANK", "store SCENESTOCK1 text BLANK",
                           "store SCENESTOCK4 text BLANK"})
    EXPECT_TRUE(Has(d, line)) << line;
}

TEST_F(FullChapterRun, EggInTheClosedDomeAndTheSouthDoorOpen) {
  const Dump& d = At(kSouthDoor);
  EXPECT_EQ(With(d, "picture "), Dump{"picture layer0 Room/2S_OPEN"});
  // Nothing is carried any more: the egg, still in box 1 when the key was made, now reads 7.
  EXPECT_EQ(With(d, "itembox "), Dump{});
  for (const char* line : {"store EGG int 7", "store INT6 int 2", "store INT1 int 2", "store INT2 int 0",
                           "store INT3 int 0", "store DIRECTION text 2S"})
    EXPECT_TRUE(Has(d, line)) << line;
}

}  // namespace
}  // namespace dome::test
