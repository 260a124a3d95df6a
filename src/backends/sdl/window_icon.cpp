/*
 * Takes the first candidate that passes the check and decodes; reports wait until the search ends,
 * because each one says whether an icon was found.
 */
#include "backends/sdl/window_icon.h"

#include <SDL_image.h>

#include <utility>
#include <vector>

#include "backends/sdl/picture_file.h"

namespace dome::sdl {

SDL_Surface* LoadWindowIcon(const AssetRoots& roots,
                            const std::function<void(const std::string&, const std::string&, bool)>& passedOver) {
  std::vector<std::pair<std::string, std::string>> problems;
  SDL_Surface* icon = nullptr;
  for (const std::string& file : roots.FindAll("Icon/ICON_128.png", &problems)) {
    std::string why = CheckPictureFile(file, kMaxIconSide);
    if (why.empty()) {
      icon = IMG_Load(file.c_str());
      if (icon) break;
      why = IMG_GetError();
    }
    // Reached when either the check or the decoding failed, and `why` says which.
    problems.push_back({file, why.empty() ? "not a readable PNG picture" : why});
  }
  if (passedOver)
    for (const auto& [file, why] : problems) passedOver(file, why, icon != nullptr);
  return icon;
}

}  // namespace dome::sdl
