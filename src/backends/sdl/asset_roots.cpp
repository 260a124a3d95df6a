#include "backends/sdl/asset_roots.h"

#include <SDL.h>

#include <filesystem>

namespace dome::sdl {

namespace fs = std::filesystem;

std::string AssetRoots::Find(const std::string& relative) const {
  std::error_code ec;
  for (const std::string& d : dirs) {
    fs::path p = fs::path(d) / relative;
    if (fs::is_regular_file(p, ec)) return p.string();
  }
  return {};
}

std::vector<std::string> AssetRoots::FindAll(const std::string& relative) const {
  std::vector<std::string> out;
  std::error_code ec;
  for (const std::string& d : dirs) {
    fs::path p = fs::path(d) / relative;
    if (fs::is_regular_file(p, ec)) out.push_back(p.string());
  }
  return out;
}

std::string BuiltInAssetDir() {
#ifdef DOME_INSTALLED_ASSETS
  // DOME_INSTALLED_ASSETS is the data folder relative to the program's own
  // folder (bin/ -> ../share/dome-escape); the build folder has no such folder.
  if (char* base = SDL_GetBasePath()) {
    fs::path installed = (fs::path(base) / DOME_INSTALLED_ASSETS).lexically_normal();
    SDL_free(base);
    std::error_code ec;
    if (fs::is_directory(installed, ec)) return installed.string();
  }
#endif
#ifdef DOME_ASSET_DIR
  return DOME_ASSET_DIR;
#else
  return "assets";
#endif
}

AssetRoots DefaultAssetRoots(const std::optional<std::string>& assetsDir) {
  AssetRoots r;
  if (assetsDir && AssetsDirProblem(*assetsDir).empty()) r.dirs.push_back(*assetsDir);
  r.dirs.push_back(BuiltInAssetDir());
  return r;
}

std::string AssetsDirProblem(const std::string& dir) {
  std::error_code ec;
  fs::file_status s = fs::status(dir, ec);
  if (s.type() == fs::file_type::not_found) return "the assets folder '" + dir + "' does not exist";
  if (ec || !fs::is_directory(s)) return "the assets folder '" + dir + "' is not a folder";
  return {};
}

}  // namespace dome::sdl
