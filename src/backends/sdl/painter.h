// Draws one frame: the stage's holders in their order (first at the back) with
// their tint alpha, then the shown buttons (item boxes with frame and small item
// picture), then the advertisement stand-in, letterboxed in black.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backends/sdl/bands.h"
#include "backends/sdl/desktop_ads.h"
#include "backends/sdl/game_area.h"
#include "backends/sdl/picture_cache.h"
#include "common/stage.h"

namespace dome::sdl {

// How the stage looks, as far as drawing goes: equal looks draw equal frames.
struct PictureLook {
  std::string picture;
  Uint8 alpha = 255;
  Rect area;
  bool inset = false;  // an item box's small picture, inside its frame
  int id = 0;          // which holder or button it comes from
  bool operator==(const PictureLook& o) const {
    return picture == o.picture && alpha == o.alpha && inset == o.inset && id == o.id && area.x0 == o.area.x0 &&
           area.y0 == o.area.y0 && area.x1 == o.area.x1 && area.y1 == o.area.y1;
  }
};
struct StageLook {
  std::vector<PictureLook> base;  // the view's layers
  std::vector<PictureLook> over;  // the mask, the alert, buttons, item pictures
  int adCard = 0, adSeconds = 0;
  bool banner = false;
  int x = 0, y = 0, w = 0, h = 0;  // the game area
  bool operator==(const StageLook&) const = default;
};
StageLook LookOf(const Stage& stage, const GameArea& area, const DesktopAds* ads);

// The window's painter. A frame that looks like the last one is not drawn
// again at all. On a renderer that keeps its pixels between frames (the
// software one) only the rectangles whose looks changed are drawn again.
// The first translucent picture (a fade's grey, a title fading in) is drawn
// over the composed view of everything under it, a texture rebuilt only when
// one of those layers changes; the fade itself is the renderer's alpha: the
// picture drawn whole, then the composed view blended over it with the
// opposite alpha, which is the renderer's fastest blend. On the software
// renderer a one-colour fade runs those same two blits of SDL's on bands of
// the window's surface side by side.
// A frame that needs a picture still being decoded is not drawn: the last
// frame stays on screen until the picture is there, and the game's loop never
// waits for a decode. Only a window with nothing on it yet (the first frame,
// a window that lost its content) waits.

// What the window draws over the frame, above everything: the cues, the
// hotspot outlines, the volume panel. It changes from frame to frame while it
// shows, so only its rectangles (and what lies under them) are drawn again.
struct Overlying {
  std::vector<SDL_Rect> rects;  // game-area pixels it may touch
  // Draws all of it, in window pixels, once over the finished frame; the
  // painter clips to the game area. With a surface (the software renderer's
  // target, its clip rect set) it may draw on the pixels directly.
  std::function<void(SDL_Renderer*, SDL_Surface*)> draw;
  std::vector<std::string> pictures;  // the cue icons it shows: kept while it does
  // What it shows: a frame whose stage and overlay look like the last one's
  // (its icons all drawn then) is not drawn again. Empty: not known (drawn
  // every frame).
  std::string look;
  bool Empty() const { return rects.empty(); }
};

class Painter {
 public:
  Painter() = default;
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Draws the frame, with `over` over it, unless it would look like the last
  // one drawn or a picture of it is still being decoded; true when it drew
  // (the caller presents it).
  bool Draw(SDL_Renderer* r, PictureCache& pictures, const Stage& stage, const GameArea& area,
            const DesktopAds* ads, const Overlying* over = nullptr);
  // The window (or the renderer's textures) lost its content: the next Draw
  // draws everything.
  void Invalidate() { drawn_ = viewValid_ = false; }
  // The surface a software renderer made without a window draws into; a
  // window's is found from the renderer.
  void SetTargetSurface(SDL_Surface* surface) { target_ = surface; }
  // How its helper threads start (before the first Draw).
  void SetThreadStart(ThreadStart start) { start_ = std::move(start); }
  int BaseBuilds() const { return viewBuilds_; }      // composed views built
  int VeiledFrames() const { return veiledFrames_; }  // frames drawn over a composed view
  int DirtyPixels() const { return dirtyPixels_; }    // pixels drawn by the last Draw
  bool HoldsView() const { return view_ || viewSurface_; }  // a composed view is kept

  // A picture as it is drawn this frame: where, and what it covers.
  struct Placed {
    PictureLook look;
    SDL_FRect at{};       // the holder's rectangle, game-area pixels
    SDL_Rect drawn{};     // every pixel it may touch
    SDL_Rect cover{};     // the pixels it paints opaquely (may be empty)
    Uint8 alpha = 255;    // with a one-colour picture's own alpha
    const PictureCache::Entry* entry = nullptr;
    bool operator==(const Placed& o) const {
      return look == o.look && drawn.x == o.drawn.x && drawn.y == o.drawn.y && drawn.w == o.drawn.w &&
             drawn.h == o.drawn.h;
    }
  };

 private:
  void BuildView(SDL_Renderer* r, PictureCache& pictures, std::size_t count, const GameArea& area);
  void Paint(SDL_Renderer* r, PictureCache& pictures, const SDL_Rect& dirty, std::size_t veil, bool software,
             const GameArea& area, const DesktopAds* ads);
  void DropView();
  SDL_Surface* NewViewSurface(const GameArea& area);
  SDL_Surface* TargetSurface(SDL_Renderer* r) const;
  Bands& BandsOf();
  bool FadeInBands(SDL_Renderer* r, const Placed& veil, const SDL_Rect& part, const GameArea& area);
  bool BlendInBands(SDL_Renderer* r, const Placed& veil, const SDL_Rect& part, const GameArea& area);
  // The composed view: a target texture, or with surface pictures a surface
  // (with a renderer of its own for what only a renderer draws). No alpha
  // channel: blended by the renderer's fast path.
  SDL_Texture* view_ = nullptr;
  SDL_Surface* viewSurface_ = nullptr;
  SDL_Renderer* viewRenderer_ = nullptr;
  // Frames since the last one drawn over the composed view.
  static constexpr int kViewKeptFrames = 30;
  int unveiled_ = 0;
  bool veiled_ = false;  // the last frame drawn lay over it
  SDL_Surface* target_ = nullptr;
  std::unique_ptr<Bands> bands_;
  ThreadStart start_;
  SDL_Renderer* owner_ = nullptr;
  int viewW_ = 0, viewH_ = 0;
  bool viewValid_ = false, drawn_ = false;
  std::vector<Placed> items_, viewItems_, lastItems_;
  StageLook last_;
  std::vector<SDL_Rect> lastOver_;  // the overlay's rectangles in the last frame
  std::string lastOverLook_;        // its look, when every icon of it was drawn
  int viewBuilds_ = 0, veiledFrames_ = 0, dirtyPixels_ = 0;
};

// One frame, drawn in full as the window draws it (for `shot`); `target` is
// the surface of a software renderer made for one.
void DrawFrame(SDL_Renderer* r, PictureCache& pictures, const Stage& stage, const GameArea& area,
               const DesktopAds* ads, SDL_Surface* target = nullptr);

}  // namespace dome::sdl
