// Frame to file: the window's drawing on a software renderer, saved as PNG.
#pragma once

#include <string>

#include "host/overlay.h"
#include "backends/sdl/desktop_ads.h"
#include "backends/sdl/desktop_services.h"
#include "backends/sdl/picture_cache.h"
#include "common/stage.h"

namespace dome::sdl {

// A shot's surface is at most this many pixels (a 4K screen in portrait).
inline constexpr long long kMaxShotPixels = 2160LL * 3840LL;

// Renders the stage at width x height pixels (letterboxed like the window)
// into a PNG file, with the overlay over it when given, written as a whole
// (see whole_file.h). False with the reason in `error` when it cannot.
// Damaged picture files are told to `damaged`, when given.
bool RenderStageToPng(const Stage& stage, int width, int height, const AssetRoots& roots, const DesktopAds* ads,
                      const std::string& path, std::string& error, ReportDamage* damaged = nullptr,
                      const host::Overlay* overlay = nullptr);

}  // namespace dome::sdl
