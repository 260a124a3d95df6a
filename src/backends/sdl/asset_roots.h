// Where pictures and sounds are looked for: `--assets DIR` first, path by
// path, then the built-in (generated) ones: those installed beside the
// program (`<prefix>/share/dome-escape`), else those of the build folder.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace dome::sdl {

// Folders searched in order for "<root>/<path>.png" and "<root>/Sound/<clip>.wav".
struct AssetRoots {
  std::vector<std::string> dirs;
  // The first existing file for this relative name, or empty.
  std::string Find(const std::string& relative) const;
  // Every existing file for it, in search order: a damaged one gives way to
  // the next. What stands at such a path but is no file (a folder, a FIFO, a
  // device, a link to nothing or in a loop) is passed over, and added to
  // `passedOver` with what it is, when given.
  std::vector<std::string> FindAll(const std::string& relative,
                                   std::vector<std::pair<std::string, std::string>>* passedOver = nullptr) const;
};

// The built-in pictures and sounds: the installed folder when the program
// runs from an installation, the build's generated folder otherwise.
std::string BuiltInAssetDir();

// `--assets DIR` (when it is a folder), then the built-in folder.
AssetRoots DefaultAssetRoots(const std::optional<std::string>& assetsDir);

// Why `--assets DIR` cannot be searched, for the player; empty when it can.
std::string AssetsDirProblem(const std::string& dir);

}  // namespace dome::sdl
