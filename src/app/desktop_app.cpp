// The window build: the command line's options handed to the desktop platform,
// and its software renderer behind the runner's `shot`. Compiled into the
// desktop module only.
#include <malloc.h>

#include <iostream>

#include "app/desktop_module.h"
#include "platform/sdl/desktop_game.h"
#include "platform/sdl/shot.h"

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
  w.settings = LoadSettings(options, std::cerr);
  w.assetsDir = options.assetsDir;
  w.recordPath = options.recordPath;
  w.replayPath = options.replayPath;
  w.exitAfterFrames = options.exitAfterFrames;
  return sdl::RunWindow(std::move(w));
}

bool RenderShot(const Stage& stage, int width, int height, const std::optional<std::string>& assetsDir,
                const std::string& path, std::string& error) {
  return sdl::RenderStageToPng(stage, width, height, sdl::DefaultAssetRoots(assetsDir), nullptr, path, error);
}

constexpr DesktopModule kModule{RunWindow, RenderShot};

}  // namespace
}  // namespace dome::app

extern "C" __attribute__((visibility("default"))) const dome::app::DesktopModule* dome_desktop_module() {
  return &dome::app::kModule;
}
