/*
 * Tries the files found for one relative picture name in the order FindAll gives them and stops at
 * the first that decodes, noting each one passed over.
 */
#include "backends/sdl/picture_fallback.h"

#include <SDL.h>

namespace dome::sdl {

Decoded DecodeFirstReadable(const AssetRoots& roots, const std::string& relative, float scale,
                            std::vector<PictureProblem>& problems, DecodeBuffers* reuse) {
  // The list may already hold entries from earlier calls; only those from this index on are marked
  // replaced once a file decodes.
  std::size_t first = problems.size();
  std::vector<std::pair<std::string, std::string>> notFiles;
  const std::vector<std::string> files = roots.FindAll(relative, &notFiles);
  for (const auto& [file, why] : notFiles) problems.push_back({file, why, false});
  for (const std::string& file : files) {
    Decoded d = DecodePicture(file, scale, reuse);
    if (d.surface) {
      for (std::size_t k = first; k < problems.size(); ++k) problems[k].replaced = true;
      return d;
    }
    // The header check, or else IMG_Load and the conversion, say why.
    std::string why = d.problem.empty() ? SDL_GetError() : d.problem;
    problems.push_back({file, why.empty() ? "not a readable PNG picture" : why, false});
  }
  return {};
}

}  // namespace dome::sdl
