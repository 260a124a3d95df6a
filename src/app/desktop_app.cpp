// The window build: the command line's options handed to the desktop platform,
// and its software renderer behind the runner's `shot`. Compiled into the
// desktop module only.
#include <malloc.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/desktop_module.h"
#include "backends/sdl/desktop_game.h"
#include "backends/sdl/shot.h"

namespace dome::app {
namespace {

// Decoded pictures are megabytes each and come and go on several threads: kept
// out of the heap, a freed one goes back to the system at once instead of
// staying in some thread's arena.
void PicturesOutOfTheHeap() { mallopt(M_MMAP_THRESHOLD, 256 * 1024); }

int RunWindow(const Options& options) {
  PicturesOutOfTheHeap();
  sdl::WindowOptions w;
  w.storePath = options.storePath;
  w.firstScreen = options.firstScreen;
  w.trace = options.trace;
  // Said on standard error as ever, and once in the game.
  std::ostringstream settingsProblems;
  w.settings = LoadSettings(options, settingsProblems);
  std::cerr << settingsProblems.str();
  w.settingsProblems = !settingsProblems.str().empty();
  w.assetsDir = options.assetsDir;
  w.recordPath = options.recordPath;
  w.replayPath = options.replayPath;
  w.exitAfterReplay = options.exitAfterReplay;
  w.exitAfterFrames = options.exitAfterFrames;
  w.fullscreen = options.fullscreen;
  // The window's size, place and volume live beside the settings file.
  if (std::optional<std::string> settings = DefaultSettingsPath())
    w.windowStatePath = (std::filesystem::path(*settings).parent_path() / "window.conf").string();
  return sdl::RunWindow(std::move(w));
}

ShotRenderer MakeShot(const Options& options) {
  if (options.assetsDir) {
    std::string problem = sdl::AssetsDirProblem(*options.assetsDir);
    if (!problem.empty()) std::cerr << "dome-escape: " << problem << "; using the built-in pictures\n";
  }
  sdl::AssetRoots roots = sdl::DefaultAssetRoots(options.assetsDir);
  // One report for the run: each shot decodes afresh.
  auto damaged = std::make_shared<sdl::ReportDamage>();
  return [roots, damaged](const Stage& stage, const host::Overlay& overlay, int width, int height,
                          const std::string& path, std::string& error) {
    return sdl::RenderStageToPng(stage, width, height, roots, nullptr, path, error, damaged.get(), &overlay);
  };
}

constexpr DesktopModule kModule{RunWindow, MakeShot};

}  // namespace
}  // namespace dome::app

extern "C" __attribute__((visibility("default"))) const dome::app::DesktopModule* dome_desktop_module() {
  return &dome::app::kModule;
}
