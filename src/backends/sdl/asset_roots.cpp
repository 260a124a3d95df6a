/*
 * Joins a relative name to each folder of an ordered list, so one folder can override single files
 * of the next. Nothing is cached: every lookup asks the disk again. The file checks take an error
 * code, so a path that cannot be examined counts as no file instead of throwing.
 */
#include "backends/sdl/asset_roots.h"

#include <SDL.h>

#include <cerrno>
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

namespace {

// What stands at `p` when it is there but is no file to read; empty for a
// file and for nothing at all.
std::string NotAFile(const fs::path& p) {
  std::error_code ec;
  // Looks at the link itself; the later status call follows it. A dangling link thus passes here
  // and shows up as not_found there, while a path with nothing at it returns empty.
  const fs::file_status link = fs::symlink_status(p, ec);
  if (ec || link.type() == fs::file_type::not_found) return {};
  const fs::file_status s = fs::status(p, ec);
  if (ec && ec.value() == ELOOP) return "is a symbolic link in a loop";
  switch (s.type()) {
    case fs::file_type::regular: return {};
    case fs::file_type::not_found: return "is a symbolic link to nothing";
    case fs::file_type::directory: return "is a folder, not a picture file";
    case fs::file_type::fifo: return "is a FIFO, not a picture file";
    case fs::file_type::character:
    case fs::file_type::block: return "is a device, not a picture file";
    default: return "is not a regular file";
  }
}

}  // namespace

std::vector<std::string> AssetRoots::FindAll(const std::string& relative,
                                             std::vector<std::pair<std::string, std::string>>* passedOver) const {
  std::vector<std::string> out;
  std::error_code ec;
  for (const std::string& d : dirs) {
    fs::path p = fs::path(d) / relative;
    if (fs::is_regular_file(p, ec)) {
      out.push_back(p.string());
    } else if (passedOver) {
      // Absent files are normal in an overriding folder, so they are not reported.
      if (std::string why = NotAFile(p); !why.empty()) passedOver->push_back({p.string(), why});
    }
  }
  return out;
}

std::string BuiltInAssetDir() {
#ifdef DOME_INSTALLED_ASSETS
  // DOME_INSTALLED_ASSETS is the data folder relative to the program's own
  // folder (bin/ -> ../share/dome-escape); the build folder has no such folder.
  if (char* base = SDL_GetBasePath()) {
    // For example, /opt/x/bin/ joined with ../share/dome-escape normalises to
    // /opt/x/share/dome-escape. The path holds its own copy, so base can be freed next.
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
  // An unusable folder is dropped without a word here; callers get the reason from
  // AssetsDirProblem.
  if (assetsDir && AssetsDirProblem(*assetsDir).empty()) r.dirs.push_back(*assetsDir);
  r.dirs.push_back(BuiltInAssetDir());
  return r;
}

std::string AssetsDirProblem(const std::string& dir) {
  std::error_code ec;
  fs::file_status s = fs::status(dir, ec);
  // Tested before ec, which a missing path may set too.
  if (s.type() == fs::file_type::not_found) return "the assets folder '" + dir + "' does not exist";
  if (ec || !fs::is_directory(s)) return "the assets folder '" + dir + "' is not a folder";
  return {};
}

}  // namespace dome::sdl
