// Draws one frame: the stage's holders in their order (first at the back) with
// their tint alpha, then the shown buttons (item boxes with frame and small item
// picture), then the advertisement stand-in, letterboxed in black.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/sdl/desktop_ads.h"
#include "platform/sdl/game_area.h"
#include "platform/sdl/picture_cache.h"
#include "platform/stage.h"

namespace dome::sdl {

// How the stage looks, as far as drawing goes: equal looks draw equal frames.
struct PictureLook {
  std::string picture;
  Uint8 alpha = 255;
  Rect area;
  bool inset = false;  // an item box's small picture, inside its frame
  bool operator==(const PictureLook& o) const {
    return picture == o.picture && alpha == o.alpha && inset == o.inset && area.x0 == o.area.x0 && area.y0 == o.area.y0 &&
           area.x1 == o.area.x1 && area.y1 == o.area.y1;
  }
};
struct StageLook {
  std::vector<PictureLook> base;  // the view's layers, composed once per change
  std::vector<PictureLook> over;  // the mask, the alert, buttons, item pictures
  int adCard = 0, adSeconds = 0;
  bool banner = false;
  int x = 0, y = 0, w = 0, h = 0;  // the game area
  bool operator==(const StageLook&) const = default;
};
StageLook LookOf(const Stage& stage, const GameArea& area, const DesktopAds* ads);

// The window's painter. The view's layers are composed into a texture that is
// rebuilt only when one of them changes; a frame that looks like the last one
// is not drawn again at all. A frame that needs a picture still being decoded
// keeps the last frame on screen a little longer (up to kMaxDecodeWait) rather
// than stall the game's loop; the first frame always waits.
// On a software renderer a fade (a one-colour or opaque picture laid over the
// view with an alpha) is blended from a copy of the composed view in memory by
// a vectorised loop, then shown with one plain copy.
inline constexpr double kMaxDecodeWait = 0.1;  // seconds

class Painter {
 public:
  Painter() = default;
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Draws the frame unless it would look like the last one drawn; true when it
  // drew (the caller presents it).
  // `now` is the wall clock in seconds.
  bool Draw(SDL_Renderer* r, PictureCache& pictures, const Stage& stage, const GameArea& area,
            const DesktopAds* ads, double now);
  // The window (or the renderer's textures) lost its content: the next Draw
  // draws everything.
  void Invalidate() { drawn_ = baseValid_ = false; }
  // Something drawn over the frame (the overlay) changed: the next Draw
  // draws the frame again, from the composed view as it is.
  void Redraw() { drawn_ = false; }
  int BaseBuilds() const { return baseBuilds_; }
  int VeiledFrames() const { return veiledFrames_; }  // frames whose fade was blended in memory

 private:
  void BuildBase(SDL_Renderer* r, PictureCache& pictures, const StageLook& look);
  void DropBase();
  // The composed view under the veil (the first look over it: a one-colour
  // picture, or an opaque one at its own size), or null when the renderer
  // must draw that look itself.
  SDL_Texture* Veiled(SDL_Renderer* r, PictureCache& pictures, const PictureLook& veil, const GameArea& area);
  SDL_Texture* base_ = nullptr;
  SDL_Surface* viewCopy_ = nullptr;  // the composed view's pixels, read back once per build
  SDL_Texture* veiled_ = nullptr;    // streaming: the view under the veil
  SDL_Surface* overCopy_ = nullptr;  // the pixels of the last opaque veil picture
  std::string overOf_;
  std::vector<Uint32> colourRow_;
  bool viewCopied_ = false;
  SDL_Renderer* baseOwner_ = nullptr;
  int baseW_ = 0, baseH_ = 0;
  bool baseValid_ = false, drawn_ = false;
  StageLook last_;
  int baseBuilds_ = 0, veiledFrames_ = 0;
  double waitingSince_ = -1;  // a frame has waited for decodes since then
};

// One frame, drawn in full (for `shot`).
void DrawFrame(SDL_Renderer* r, PictureCache& pictures, const Stage& stage, const GameArea& area,
               const DesktopAds* ads);

}  // namespace dome::sdl
