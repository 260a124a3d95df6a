/*
 * Draws one frame into a memory surface through a software renderer, encodes it as a PNG in a
 * string, then hands the string to WriteWholeFile. Until that last step nothing is written to the
 * path. The decoder and cache live in an inner block, so they are gone before the renderer and
 * surface are freed.
 */
#include "backends/sdl/shot.h"

#include <SDL_image.h>

#include <string>

#include "backends/sdl/desktop_services.h"
#include "backends/sdl/overlay_painter.h"
#include "backends/sdl/painter.h"
#include "util/whole_file.h"

namespace dome::sdl {

namespace {

// An SDL stream that appends to a string: the PNG is made in memory first,
// so that every byte of it is written, and checked, by WriteWholeFile.
SDL_RWops* StringStream(std::string& out) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  // The stream only borrows the string, which must outlive it.
  rw->hidden.unknown.data1 = &out;
  rw->size = [](SDL_RWops* c) { return static_cast<Sint64>(static_cast<std::string*>(c->hidden.unknown.data1)->size()); };
  rw->seek = [](SDL_RWops* c, Sint64, int whence) -> Sint64 {
    // The encoder only ever asks where it is.
    auto* s = static_cast<std::string*>(c->hidden.unknown.data1);
    // Writes only append, so the position is always the string's end; the offset is ignored and
    // RW_SEEK_SET is refused.
    return whence == RW_SEEK_CUR || whence == RW_SEEK_END ? static_cast<Sint64>(s->size()) : -1;
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* c, const void* p, size_t size, size_t n) -> size_t {
    static_cast<std::string*>(c->hidden.unknown.data1)->append(static_cast<const char*>(p), size * n);
    // SDL2 expects the number of objects written here, not of bytes.
    return n;
  };
  rw->close = [](SDL_RWops* c) {
    SDL_FreeRW(c);
    return 0;
  };
  return rw;
}

}  // namespace

bool RenderStageToPng(const Stage& stage, int width, int height, const AssetRoots& roots, const DesktopAds* ads,
                      const std::string& path, std::string& error, ReportDamage* damaged,
                      const host::Overlay* overlay) {
  // Widened before multiplying, as two large ints could overflow. 2160 x 3840 gives 8294400,
  // exactly the limit, and passes.
  if (width <= 0 || height <= 0 || static_cast<long long>(width) * height > kMaxShotPixels) {
    error = "the screen size " + std::to_string(width) + "x" + std::to_string(height) +
            " is more than a shot may hold (" + std::to_string(kMaxShotPixels) + " pixels, such as 2160x3840)";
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
  std::string png;
  bool ok = true;
  {
    // The shot decodes on this thread: it has nothing else to do meanwhile.
    Decoder decoder(roots, 1);
    // By reference, so that reports reach the caller's own object and not a copy.
    if (damaged) decoder.onDamaged = std::ref(*damaged);
    ReportOnce missing("picture");
    // Declared last of the three, so it is destroyed before the decoder and the reporter it refers
    // to.
    PictureCache cache(r, decoder, std::size_t{256} << 20, std::ref(missing));
    GameArea area = FitGameArea(width, height);
    DrawFrame(r, cache, stage, area, ads, surface);
    if (overlay) DrawOverlay(r, cache, *overlay, area, true);
    // Flushes any drawing still queued in the renderer, so the surface is complete before it is
    // encoded.
    SDL_RenderPresent(r);
    SDL_RWops* out = StringStream(png);
    // The final 1 makes the encoder close the stream, which frees it through the close callback.
    if (!out || IMG_SavePNG_RW(surface, out, 1) != 0) {
      error = std::string("cannot make the PNG: ") + SDL_GetError();
      ok = false;
    }
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
  // When encoding failed, the write is skipped and its reason stays in `error`.
  return ok && WriteWholeFile(path, png, error);
}

}  // namespace dome::sdl
