// A picture from the first root that holds a readable one: a damaged file in
// `--assets DIR` gives way to the built-in picture instead of drawing as
// missing.
#pragma once

#include <string>
#include <vector>

#include "backends/sdl/asset_roots.h"
#include "backends/sdl/picture_cache.h"

namespace dome::sdl {

struct PictureProblem {
  std::string file, why;
  bool replaced = false;  // a later root's picture is drawn instead
};

// Decodes "<root>/<relative>" from the first root where it decodes; each file
// passed over on the way is added to `problems`. No readable file: an empty
// Decoded.
Decoded DecodeFirstReadable(const AssetRoots& roots, const std::string& relative, float scale,
                            std::vector<PictureProblem>& problems, DecodeBuffers* reuse = nullptr);

}  // namespace dome::sdl
