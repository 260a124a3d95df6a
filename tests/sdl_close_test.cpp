// Closing the window build as a desktop does (SIGTERM reaches SDL as its quit
// event, like the window's close button): the process saves the game, the
// window's state and the recording, flushes its trace, and ends with 0,
// although it skips the orderly teardown.
#include <signal.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "backends/sdl/window_state.h"
#include "support/child_process.h"
#include "support/saved_text.h"

namespace dome {
namespace {

namespace fs = std::filesystem;

TEST(WindowClose, SavesEverythingAndEndsWithZero) {
  test::TempDir dir("dome-close");
  fs::path save = dir.path / "save.db", record = dir.path / "session.txt";
  fs::path conf = dir.path / "config" / "dome-escape" / "window.conf";
  test::ChildLaunch s;
  s.args = {DOME_BINARY, "--store", save.string(), "--record", record.string(), "--trace"};
  s.env = {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"},
           {"XDG_CONFIG_HOME", (dir.path / "config").string()}};
  s.out = dir.path / "out.txt";
  s.err = dir.path / "err.txt";
  pid_t pid = test::StartChild(s);
  ASSERT_GT(pid, 0);
  // The title saves as it starts: then the game is running.
  for (int i = 0; i < 500 && test::SavedText(save, "ENTRYFLAG").empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_EQ(::kill(pid, SIGTERM), 0);
  EXPECT_EQ(test::WaitChild(pid), 0) << test::Slurp(s.err);

  EXPECT_EQ(test::SavedText(save, "ENTRYFLAG"), "True");
  std::string script = test::Slurp(record);
  EXPECT_EQ(script.substr(script.size() - 5), "quit\n") << script;
  sdl::ParsedWindowState kept = sdl::LoadWindowState(conf.string());
  EXPECT_TRUE(kept.messages.empty());
  EXPECT_TRUE(kept.state.width.has_value()) << "the window's state was not written";
  EXPECT_NE(test::Slurp(s.out).find("t=0.000 load Title"), std::string::npos) << "the trace was not flushed";
}

}  // namespace
}  // namespace dome
