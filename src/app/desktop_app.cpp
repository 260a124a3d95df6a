// The window build: the command line's options handed to the desktop platform,
// and its software renderer behind the runner's `shot`.
#include <iostream>

#include "app/headless_main.h"
#include "platform/sdl/desktop_game.h"
#include "platform/sdl/shot.h"

namespace dome::app {

int RunDesktop(const Options& options) {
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

ShotRenderer MakeShotRenderer(const Options& options) {
  sdl::AssetRoots roots = sdl::DefaultAssetRoots(options.assetsDir);
  return [roots](const Stage& stage, const host::Overlay& overlay, int width, int height, const std::string& path,
                 std::string& error) {
    return sdl::RenderStageToPng(stage, width, height, roots, nullptr, path, error, &overlay);
  };
}

}  // namespace dome::app
