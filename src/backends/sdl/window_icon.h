// The window's icon is a picture like any other: from `--assets DIR` first,
// through the same checks before it is decoded, and at most kMaxIconSide
// pixels a side. A file that does not pass gives way to the next root's.
#pragma once

#include <SDL.h>

#include <functional>
#include <string>

#include "backends/sdl/asset_roots.h"

namespace dome::sdl {

// The icon, or null when no root holds one that passes; each file passed
// over is handed to `passedOver` (file, why, whether another was used).
SDL_Surface* LoadWindowIcon(const AssetRoots& roots,
                            const std::function<void(const std::string&, const std::string&, bool)>& passedOver);

}  // namespace dome::sdl
