// Finds and loads the desktop module on first use. A build without SDL has no
// module: the window is refused and `shot` says why, the runner works as ever.
#include <dlfcn.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <system_error>

#include "app/desktop_module.h"
#include "app/headless_main.h"

namespace dome::app {
namespace {

struct Loaded {
  const DesktopModule* module = nullptr;
  std::string error;
};

// Beside the program in the build folder; in an installation, in the
// program's own library folder.
std::filesystem::path ModuleFile() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  std::filesystem::path beside = exe.parent_path() / kDesktopModuleFile;
  if (std::filesystem::exists(beside, ec)) return beside;
#ifdef DOME_INSTALLED_MODULE
  std::filesystem::path installed =
      (exe.parent_path() / DOME_INSTALLED_MODULE / kDesktopModuleFile).lexically_normal();
  if (std::filesystem::exists(installed, ec)) return installed;
#endif
  return {};
}

// Loaded once per process; the module stays until the process ends.
const Loaded& Load() {
  static const Loaded loaded = [] {
    Loaded l;
    std::filesystem::path file = ModuleFile();
    if (file.empty()) {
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
  // Nothing is loaded until a script actually takes a shot; the module's
  // renderer is made then and serves the rest of the run.
  auto made = std::make_shared<ShotRenderer>();
  return [options, made](const Stage& stage, const host::Overlay& overlay, int width, int height,
                         const std::string& path, std::string& error) {
    if (!*made) {
      const Loaded& l = Load();
      if (!l.module) {
        error = "this build cannot render frames: " + l.error;
        return false;
      }
      *made = l.module->makeShotRenderer(options);
    }
    return (*made)(stage, overlay, width, height, path, error);
  };
}

}  // namespace dome::app
