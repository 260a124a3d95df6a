/*
 * Draws one frame of a stage into a memory surface with SDL's software renderer and saves it as a
 * PNG, so no window is needed. A failure returns false with its reason in error.
 */
#include "platform/sdl/shot.h"

#include <SDL_image.h>

#include "platform/sdl/desktop_services.h"
#include "platform/sdl/overlay_painter.h"
#include "platform/sdl/painter.h"

namespace dome::sdl {

bool RenderStageToPng(const Stage& stage, int width, int height, const AssetRoots& roots, const DesktopAds* ads,
                      const std::string& path, std::string& error, ReportDamage* damaged,
                      const host::Overlay* overlay) {
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
    error = "the screen size " + std::to_string(width) + "x" + std::to_string(height) + " cannot be rendered";
    return false;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    error = SDL_GetError();
    return false;
  }
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  if (!r) {
    error = SDL_GetError();
    SDL_FreeSurface(surface);
    return false;
  }
  bool ok = true;
  {
    // The shot decodes on this thread: it has nothing else to do meanwhile.
    Decoder decoder(roots, 1);
    if (damaged) decoder.onDamaged = std::ref(*damaged);
    ReportOnce missing("picture");
    PictureCache cache(r, decoder, std::size_t{256} << 20, std::ref(missing));
    GameArea area = FitGameArea(width, height);
    DrawFrame(r, cache, stage, area, ads);
    if (overlay) DrawOverlay(r, cache, *overlay, area, true);
    // SDL may queue draw commands, so presenting comes first: it puts the frame into the surface
    // that is saved next.
    SDL_RenderPresent(r);
    if (IMG_SavePNG(surface, path.c_str()) != 0) {
      error = "cannot write '" + path + "': " + SDL_GetError();
      ok = false;
    }
  }
  // The inner block has ended, so the cache went before the decoder and renderer it was given; the
  // renderer in turn goes before the surface it draws on.
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace dome::sdl
