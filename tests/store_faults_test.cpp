// Read errors of the disk, made at the system calls with strace: a read of
// the save that fails once, at whichever read it is, is tried again and never
// taken for damage; one that keeps failing says the save cannot be read and
// leaves it where it is. Skipped where strace is not installed.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "store/sqlite_store.h"
#include "support/files.h"
#include "support/run_game.h"
#include "support/strace.h"

namespace dome {
namespace {

using test::Bytes;
using test::RunBinary;
using test::TempDir;
namespace fs = std::filesystem;

const std::string kHint = DOME_SOURCE_DIR "/tests/scripts/hint_after_tutorial.txt";

// A save past the tutorial, with its copy, and how many times a short run
// reads it.
struct Played {
  fs::path dir, file;
  std::string bytes, copy;
  int reads = 0;
};

Played PlayedSave(const std::string& name) {
  Played p;
  p.dir = TempDir(name);
  p.file = p.dir / "save.db";
  EXPECT_EQ(RunBinary({"--headless", kHint, "--store", p.file.string()}).code, 0);
  p.bytes = Bytes(p.file);
  p.copy = Bytes(p.dir / "save.db.previous");
  test::RunSettings s = test::WithInput("dump\n");
  const fs::path log = p.dir / "reads.txt";
  s.wrapper = test::Traced({"-o", log.string(), "-P", p.file.string(), "-e", "trace=pread64"});
  EXPECT_EQ(RunBinary({"--headless", "-", "--store", p.file.string()}, s).code, 0);
  std::ifstream in(log);
  for (std::string line; std::getline(in, line);) ++p.reads;
  fs::remove(log);
  return p;
}

void Restore(const Played& p) {
  for (const auto& e : fs::directory_iterator(p.dir)) fs::remove_all(e.path());
  test::WriteBytes(p.file, p.bytes);
  test::WriteBytes(p.dir / "save.db.previous", p.copy);
}

bool SomethingMovedAside(const fs::path& dir) {
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().find("damaged") != std::string::npos) return true;
  return false;
}

TEST(DiskFaults, AReadThatFailsIsNeverTakenForDamage) {
  if (test::StracePath().empty()) GTEST_SKIP() << "strace is not installed";
  const Played p = PlayedSave("read-faults");
  ASSERT_GT(p.reads, 3);
  // Past the opening reads, the run's own saves read the file too.
  for (int when = 1; when <= p.reads + 2; ++when) {
    for (const bool lasting : {false, true}) {
      const std::string failing = std::to_string(when) + (lasting ? "+" : "");
      SCOPED_TRACE("read " + failing + " fails");
      Restore(p);
      test::RunSettings s = test::WithInput("tap 360 510\nwait 2\ndump\n");
      s.wrapper = test::FailingReads(p.file, failing);
      const test::GameRun r = RunBinary({"--headless", "-", "--store", p.file.string()}, s);
      EXPECT_FALSE(r.hung);
      EXPECT_EQ(r.err.find("damaged"), std::string::npos) << r.err;
      EXPECT_FALSE(SomethingMovedAside(p.dir));
      if (r.code == 1) {
        // Only a failure that lasts, met while opening.
        EXPECT_TRUE(lasting);
        EXPECT_NE(r.err.find("cannot be read: the disk reported an error"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("left as it is"), std::string::npos) << r.err;
        EXPECT_TRUE(Bytes(p.file) == p.bytes) << "the save changed";
      } else {
        // Opened; a save that met the error says so and is written again.
        EXPECT_TRUE(r.code == 0 || r.code == 4) << r.code << " " << r.err;
        EXPECT_NE(r.out.find("store CHAPTERNUM int 1\n"), std::string::npos) << r.out;
        if (r.code == 4) {
          EXPECT_NE(r.err.find("the disk reported an error"), std::string::npos) << r.err;
        }
      }
      EXPECT_EQ(ReadSaveFile(p.file.string()).empty(), false);
    }
  }
}

// --solve reads as the game does: a read that fails once is tried again.
TEST(DiskFaults, SolveReadsThroughAReadThatFailsOnce) {
  if (test::StracePath().empty()) GTEST_SKIP() << "strace is not installed";
  const Played p = PlayedSave("solve-faults");
  for (const char* when : {"1", "2", "3", "1+"}) {
    SCOPED_TRACE(when);
    Restore(p);
    test::RunSettings s;
    s.wrapper = test::FailingReads(p.file, when);
    const test::GameRun r = RunBinary({"--headless", "--solve", "--store", p.file.string()}, s);
    if (std::string(when).back() == '+') {
      EXPECT_EQ(r.code, 1);
      EXPECT_NE(r.err.find("cannot be read"), std::string::npos) << r.err;
    } else {
      EXPECT_EQ(r.code, 0) << r.err;
    }
    EXPECT_TRUE(Bytes(p.file) == p.bytes);
  }
}

}  // namespace
}  // namespace dome
