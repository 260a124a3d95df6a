// The title's music at start-up, over many starts of the real binary: SDL's
// disk audio driver writes what the mixer plays into a file, which must hold
// sound every time. The fault this guards against was a start-up race (the
// picture decoders against the audio start-up) that silenced every clip in
// about a third of the starts; it showed with a real window system's timing,
// so the starts run on a private Xvfb when there is one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "store/sqlite_store.h"
#include "support/child_process.h"
#include "support/x_server.h"

namespace dome {
namespace {

namespace fs = std::filesystem;

constexpr int kStarts = 50;
constexpr int kAtOnce = 10;

// The game's own lines of a run's standard error (the disk driver warns too).
std::string GameLines(const std::string& err) {
  std::string out;
  for (std::size_t at = 0; at < err.size();) {
    std::size_t nl = std::min(err.find('\n', at), err.size());
    if (err.compare(at, 12, "dome-escape:") == 0) out += err.substr(at, nl - at) + "; ";
    at = nl + 1;
  }
  return out;
}

bool HasSound(const std::string& pcm) {
  return std::any_of(pcm.begin(), pcm.end(), [](char c) { return c != 0; });
}

TEST(TitleMusic, PlaysInEveryStart) {
  test::TempDir dir("dome-title-music");
  // A game past the language choice: the title starts its theme at once.
  fs::path save = dir.path / "save.db";
  {
    SqliteStore store(save.string());
    store.BeginSave();
    store.SetInt("CHAPTERNUM", 1);
    store.SetText("ENTRYFLAG", "True");
    ASSERT_TRUE(store.EndSave());
  }
  test::XServer x;
  std::vector<std::pair<std::string, std::string>> env = {{"SDL_AUDIODRIVER", "disk"},
                                                          {"XDG_CONFIG_HOME", (dir.path / "config").string()}};
  if (x.Display().empty())
    env.emplace_back("SDL_VIDEODRIVER", "dummy");
  else
    env.emplace_back("DISPLAY", x.Display());

  int silent = 0;
  std::string firstFailure;
  for (int batch = 0; batch < kStarts; batch += kAtOnce) {
    std::vector<pid_t> pids;
    std::vector<test::ChildLaunch> launches;
    for (int i = batch; i < batch + kAtOnce && i < kStarts; ++i) {
      std::string tag = "start" + std::to_string(i);
      fs::path copy = dir.path / (tag + ".db");
      fs::copy_file(save, copy);
      test::ChildLaunch s;
      s.args = {DOME_BINARY, "--store", copy.string(), "--exit-after-frames", "45"};
      s.env = env;
      s.env.emplace_back("SDL_DISKAUDIOFILE", (dir.path / (tag + ".pcm")).string());
      s.out = dir.path / (tag + ".out");
      s.err = dir.path / (tag + ".err");
      pids.push_back(test::StartChild(s));
      launches.push_back(s);
    }
    for (std::size_t k = 0; k < pids.size(); ++k) {
      int code = test::WaitChild(pids[k]);
      std::string err = test::Slurp(launches[k].err);
      std::string pcm = test::Slurp(fs::path(launches[k].out).replace_extension(".pcm"));
      bool ok = code == 0 && HasSound(pcm) && err.find("sound clip") == std::string::npos;
      if (!ok) {
        ++silent;
        if (firstFailure.empty())
          firstFailure = "exit " + std::to_string(code) + ", " + std::to_string(pcm.size()) + " bytes of audio, " + GameLines(err);
      }
    }
  }
  EXPECT_EQ(silent, 0) << "silent in " << silent << " of " << kStarts << " starts (video "
                       << (x.Display().empty() ? "dummy" : "Xvfb " + x.Display()) << "); first: " << firstFailure;
}

}  // namespace
}  // namespace dome
