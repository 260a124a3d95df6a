// One window for one saved game: a second start on a save whose window is
// open asks that window to the front and ends quietly; the socket beside the
// save answers only its own user and goes with the window.
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "backends/sdl/single_instance.h"
#include "support/child_process.h"
#include "support/saved_text.h"
#include "support/run_game.h"

namespace dome::sdl {
namespace {

namespace fs = std::filesystem;

// Asks in a thread while the listener is polled, as between frames.
bool AskWhileListening(InstanceListener& listener, const std::string& save, bool& asked) {
  bool answered = false;
  std::thread ask([&] { answered = AskRunningWindow(save); });
  asked = false;
  for (int i = 0; i < 200 && !asked; ++i) {
    asked = listener.Asked();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ask.join();
  return answered;
}

TEST(SingleInstance, TheListenerAnswersASecondStartAndLeavesNoSocket) {
  test::TempDir dir("dome-instance");
  struct Case {
    const char* what;
    fs::path save;
  } cases[] = {
      {"a short path", dir.path / "save.db"},
      // Longer than a socket address holds: reached through its folder.
      {"a long path", dir.path / std::string(120, 'd') / "save.db"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::create_directories(c.save.parent_path());
    EXPECT_FALSE(AskRunningWindow(c.save.string())) << "nobody listens yet";
    {
      InstanceListener listener(c.save.string());
      ASSERT_TRUE(listener.Listening());
      EXPECT_EQ(fs::status(InstanceSocketPath(c.save.string())).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
      EXPECT_FALSE(listener.Asked());
      bool asked = false;
      EXPECT_TRUE(AskWhileListening(listener, c.save.string(), asked));
      EXPECT_TRUE(asked);
    }
    EXPECT_FALSE(fs::exists(InstanceSocketPath(c.save.string()))) << "the socket goes with the listener";
    EXPECT_FALSE(AskRunningWindow(c.save.string()));
  }
}

TEST(SingleInstance, WhatLiesBesideTheSaveIsReplacedOnlyWhenItIsASocket) {
  test::TempDir dir("dome-instance-stale");
  const std::string save = (dir.path / "save.db").string(), socketPath = InstanceSocketPath(save);
  // A socket left by a run that crashed: nobody answers it, the next window
  // takes its place.
  {
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::snprintf(a.sun_path, sizeof a.sun_path, "%s", socketPath.c_str());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ::close(fd);
  }
  EXPECT_FALSE(AskRunningWindow(save));
  {
    InstanceListener listener(save);
    EXPECT_TRUE(listener.Listening());
  }
  // A file of the player's is never removed.
  std::ofstream(socketPath) << "mine";
  {
    InstanceListener listener(save);
    EXPECT_FALSE(listener.Listening());
  }
  EXPECT_EQ(test::Slurp(socketPath), "mine");
  EXPECT_FALSE(AskRunningWindow(save)) << "a file is not a window";
}

TEST(SingleInstance, ASecondWindowOnTheSameSaveEndsQuietly) {
  test::TempDir dir("dome-instance-window");
  fs::path save = dir.path / "save.db";
  test::ChildLaunch first;
  first.args = {DOME_BINARY, "--store", save.string()};
  first.env = {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"},
               {"XDG_CONFIG_HOME", (dir.path / "config").string()}};
  first.out = dir.path / "out.txt";
  first.err = dir.path / "err.txt";
  pid_t pid = test::StartChild(first);
  ASSERT_GT(pid, 0);
  // Listening: the window opens next. (Reading the save meanwhile would take
  // SQLite's lock from under the game's first save.)
  for (int i = 0; i < 500 && !fs::exists(InstanceSocketPath(save.string())); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));

  test::RunSettings s;
  s.env = first.env;
  s.timeoutSeconds = 20;
  test::GameRun second = test::RunBinary({"--store", save.string()}, s);
  EXPECT_FALSE(second.hung);
  EXPECT_EQ(second.code, 0);
  EXPECT_EQ(second.err, "") << "quietly";

  ASSERT_EQ(::kill(pid, SIGTERM), 0);
  EXPECT_EQ(test::WaitChild(pid), 0) << test::Slurp(first.err);
  EXPECT_FALSE(fs::exists(InstanceSocketPath(save.string())));
  EXPECT_EQ(test::SavedText(save, "ENTRYFLAG"), "True") << "the first window's game is whole";
}

}  // namespace
}  // namespace dome::sdl
