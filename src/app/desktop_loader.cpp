// Finds and loads the desktop module on first use. A build without SDL has no
// module: the window is refused and `shot` says why, the runner works as ever.
#include <dlfcn.h>

#include <filesystem>
#include <iostream>
#include <system_error>

#include "app/desktop_module.h"
#include "app/headless_main.h"

namespace dome::app {
namespace {

struct Loaded {
  const DesktopModule* module = nullptr;
  std::string error;
};

// Loaded once per process; the module stays until the process ends.
const Loaded& Load() {
  static const Loaded loaded = [] {
    Loaded l;
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    std::filesystem::path file = exe.parent_path() / kDesktopModuleFile;
    if (ec || !std::filesystem::exists(file, ec)) {
      l.error = "this build has no window (SDL2 was not found)";
      return l;
    }
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      l.error = std::string("cannot load the window part: ") + dlerror();
      return l;
    }
    auto entry = reinterpret_cast<const DesktopModule* (*)()>(dlsym(handle, kDesktopEntry));
    if (!entry) {
      l.error = "the window part '" + file.string() + "' has no entry";
      return l;
    }
    l.module = entry();
    return l;
  }();
  return loaded;
}

}  // namespace

int RunDesktop(const Options& options) {
  const Loaded& l = Load();
  if (!l.module) {
    std::cerr << "dome-escape: " << l.error << "; use --headless SCRIPT\n";
    return 1;
  }
  return l.module->runDesktop(options);
}

ShotRenderer MakeShotRenderer(const Options& options) {
  // Nothing is loaded until a script actually takes a shot.
  return [assets = options.assetsDir](const Stage& stage, int width, int height, const std::string& path,
                                       std::string& error) {
    const Loaded& l = Load();
    if (!l.module) {
      error = "this build cannot render frames: " + l.error;
      return false;
    }
    return l.module->renderShot(stage, width, height, assets, path, error);
  };
}

}  // namespace dome::app
