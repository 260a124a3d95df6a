// The window build: the command line's options handed to the desktop platform,
// and its software renderer behind the runner's `shot`.
#include <filesystem>
#include <iostream>
#include <memory>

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
  w.exitAfterReplay = options.exitAfterReplay;
  w.exitAfterFrames = options.exitAfterFrames;
  w.fullscreen = options.fullscreen;
  // The window's size, place and volume live beside the settings file.
  if (std::optional<std::string> settings = DefaultSettingsPath())
    w.windowStatePath = (std::filesystem::path(*settings).parent_path() / "window.conf").string();
  return sdl::RunWindow(std::move(w));
}

ShotRenderer MakeShotRenderer(const Options& options) {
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

}  // namespace dome::app
