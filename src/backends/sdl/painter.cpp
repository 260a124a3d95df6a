#include "backends/sdl/painter.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <span>
#include <string>

#include "backends/sdl/bitmap_font.h"
#include "backends/sdl/fade.h"

namespace dome::sdl {
namespace {

SDL_FRect ToFRect(const PixelRect& p) { return {p.x, p.y, p.w, p.h}; }

// Fades and large copies are memory-bound work: a few threads share it out.
constexpr int kHelpers = 5;

Uint8 AlphaByte(float alpha) { return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f)); }

// A picture that is not there: a labelled, clearly artificial panel.
void DrawPlaceholder(SDL_Renderer* r, const std::string& path, const SDL_FRect& at, Uint8 alpha) {
  std::size_t h = std::hash<std::string>{}(path);
  Uint8 red = static_cast<Uint8>(60 + (h & 0x3f)), green = static_cast<Uint8>(60 + ((h >> 6) & 0x3f)),
        blue = static_cast<Uint8>(60 + ((h >> 12) & 0x3f));
  // A translucent face: placeholders stacked on one holder area (a screen of
  // missing pictures) still show each other's labels.
  SDL_SetRenderDrawColor(r, red, green, blue, static_cast<Uint8>(alpha * 2 / 5));
  SDL_RenderFillRectF(r, &at);
  SDL_SetRenderDrawColor(r, 255, 0, 255, alpha);
  SDL_RenderDrawRectF(r, &at);
  SDL_FRect inner{at.x + 1, at.y + 1, at.w - 2, at.h - 2};
  SDL_RenderDrawRectF(r, &inner);
  // The label: the path, split at the folder so that long names stay legible.
  std::string folder, name = path;
  if (auto slash = path.find('/'); slash != std::string::npos) {
    folder = path.substr(0, slash + 1);
    name = path.substr(slash + 1);
  }
  float scale = std::max(1.0f, std::floor(FitScale(name, at.w * 0.9f, std::max(1.0f, at.h / 24.0f))));
  float lineH = (kGlyphH + 2) * scale;
  float blockH = folder.empty() ? lineH : 2 * lineH;
  // The label's row depends on the path, so stacked labels rarely overlap.
  int rows = std::max(1, static_cast<int>(at.h / (blockH + scale)));
  int row = static_cast<int>((h >> 20) % static_cast<std::size_t>(std::min(rows, 8)));
  float slots = static_cast<float>(std::min(rows, 8));
  float y = at.y + (at.h - blockH) * (static_cast<float>(row) + 0.5f) / slots;
  SDL_SetRenderDrawColor(r, 255, 255, 255, alpha);
  if (!folder.empty()) {
    DrawText(r, folder, at.x + (at.w - TextWidth(folder, scale)) / 2, y, scale);
    y += lineH;
  }
  DrawText(r, name, at.x + (at.w - TextWidth(name, scale)) / 2, y, scale);
}


// Decoded at the size it is drawn at (within rounding): drawn by a plain copy.
bool AtOwnSize(const PictureCache::Entry& e, float w, float h) {
  return std::fabs(w - static_cast<float>(e.fullW)) <= 1 && std::fabs(h - static_cast<float>(e.fullH)) <= 1;
}

// A one-colour picture's own alpha times the holder's.
Uint8 FillAlpha(const PictureCache::Entry& e, Uint8 alpha) {
  return static_cast<Uint8>((((e.colour >> 24) & 0xff) * alpha + 127) / 255);
}

bool Empty(const SDL_Rect& a) { return a.w <= 0 || a.h <= 0; }

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
  int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  if (Empty(a)) return b;
  if (Empty(b)) return a;
  int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return !Empty(outer) && inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

SDL_Rect Enclosing(const SDL_FRect& f) {
  int x0 = static_cast<int>(std::floor(f.x)), y0 = static_cast<int>(std::floor(f.y));
  int x1 = static_cast<int>(std::ceil(f.x + f.w)), y1 = static_cast<int>(std::ceil(f.y + f.h));
  return {x0, y0, x1 - x0, y1 - y0};
}

// The software renderer truncates a fill's float rectangle.
SDL_Rect FillRect(const SDL_FRect& f) {
  return {static_cast<int>(f.x), static_cast<int>(f.y), std::max(static_cast<int>(f.w), 1),
          std::max(static_cast<int>(f.h), 1)};
}

// The parts of `outer` outside `inner` (which lies inside it): up to four
// bands that do not overlap.
std::vector<SDL_Rect> Outside(const SDL_Rect& outer, const SDL_Rect& inner) {
  std::vector<SDL_Rect> out;
  int ox1 = outer.x + outer.w, oy1 = outer.y + outer.h, ix1 = inner.x + inner.w, iy1 = inner.y + inner.h;
  auto add = [&](int x0, int y0, int x1, int y1) {
    if (x1 > x0 && y1 > y0) out.push_back({x0, y0, x1 - x0, y1 - y0});
  };
  add(outer.x, outer.y, ox1, inner.y);
  add(outer.x, iy1, ox1, oy1);
  add(outer.x, inner.y, inner.x, iy1);
  add(ix1, inner.y, ox1, iy1);
  return out;
}

SDL_Rect Offset(SDL_Rect a, int dx, int dy) { return {a.x + dx, a.y + dy, a.w, a.h}; }

// Where a picture's texture goes for a holder's rectangle `at`: copied at its
// own size to whole pixels, or scaled.
struct Target {
  bool own = false;
  SDL_Rect copy{};
  SDL_FRect scaled{};
};
Target TargetOf(const PictureCache::Entry& e, const SDL_FRect& at) {
  Target t;
  if (AtOwnSize(e, at.w, at.h)) {
    t.own = true;
    t.copy = {static_cast<int>(std::lround(at.x)) + e.x, static_cast<int>(std::lround(at.y)) + e.y, e.w, e.h};
  } else {
    float kx = at.w / static_cast<float>(e.fullW), ky = at.h / static_cast<float>(e.fullH);
    t.scaled = {at.x + static_cast<float>(e.x) * kx, at.y + static_cast<float>(e.y) * ky, static_cast<float>(e.w) * kx,
                static_cast<float>(e.h) * ky};
  }
  return t;
}

// Where a frame (or the composed view) is drawn. With surface pictures on a
// software renderer, pictures and plain fills go straight onto `surface`,
// the renderer's own target; what only the renderer draws (translucent fills,
// text, a picture at another size than its own) still goes through it, its
// queue run first so that everything lands in order.
struct Canvas {
  SDL_Renderer* r = nullptr;
  PictureCache* pictures = nullptr;
  SDL_Surface* surface = nullptr;  // null: everything through the renderer
  const SDL_Rect* clip = nullptr;  // surface pixels; null: the whole surface
  std::function<Bands&()> bands;  // for copies of large pictures; made when first needed
  // Before touching the surface's pixels.
  void Direct() const {
    SDL_RenderFlush(r);
    SDL_SetClipRect(surface, clip);
  }
};

// An opaque picture of the window's own format copied row by row on a few
// threads: what SDL's blit does (a plain copy of each row), with the memory
// bandwidth of more than one core. A whole view picture is megabytes.
bool CopyInBands(const Canvas& c, SDL_Surface& picture, const SDL_Rect& to) {
  constexpr long kLarge = 256L * 1024;  // pixels: smaller copies are not worth waking threads
  SDL_Surface* target = c.surface;
  if (!c.bands || picture.format->format != target->format->format ||
      picture.format->BytesPerPixel != 4 || (picture.flags & SDL_RLEACCEL) || SDL_MUSTLOCK(target))
    return false;
  Uint8 r = 0, g = 0, b = 0;
  SDL_GetSurfaceColorMod(&picture, &r, &g, &b);
  if ((r & g & b) != 255) return false;
  SDL_Rect bounds{0, 0, target->w, target->h}, clip = c.clip ? Intersection(*c.clip, bounds) : bounds;
  SDL_Rect dst = Intersection(to, clip);
  if (static_cast<long>(dst.w) * dst.h < kLarge) return false;
  const int sx = dst.x - to.x, sy = dst.y - to.y;
  const auto bytes = static_cast<std::size_t>(dst.w) * 4;
  c.bands().Run(dst.h, [&](int, int y0, int y1) {
    for (int y = y0; y < y1; ++y)
      std::memcpy(static_cast<Uint8*>(target->pixels) + static_cast<std::ptrdiff_t>(dst.y + y) * target->pitch +
                      static_cast<std::ptrdiff_t>(dst.x) * 4,
                  static_cast<const Uint8*>(picture.pixels) + static_cast<std::ptrdiff_t>(sy + y) * picture.pitch +
                      static_cast<std::ptrdiff_t>(sx) * 4,
                  bytes);
  });
  return true;
}

// A large picture with an alpha channel (or at an alpha) blended onto the
// window on a few threads: SDL blends a pixel at a time, so the work divides
// by the threads. Each blits through surfaces of its own over the same pixels
// (SDL keeps a blit's state in both), clipped to its band of rows: row for
// row the blit SDL would do.
bool BlendPictureInBands(const Canvas& c, SDL_Surface& picture, Uint8 alpha, const SDL_Rect& to) {
  constexpr long kLarge = 256L * 1024;  // pixels: a machine's lit buttons are about 400k at 1080x1920
  SDL_Surface* target = c.surface;
  if (!c.bands || (picture.flags & SDL_RLEACCEL) || SDL_MUSTLOCK(target) || SDL_MUSTLOCK(&picture)) return false;
  SDL_Rect bounds{0, 0, target->w, target->h}, clip = c.clip ? Intersection(*c.clip, bounds) : bounds;
  SDL_Rect dst = Intersection(to, clip);
  if (static_cast<long>(dst.w) * dst.h < kLarge) return false;
  Bands& bands = c.bands();
  Uint8 r = 255, g = 255, b = 255;
  SDL_GetSurfaceColorMod(&picture, &r, &g, &b);
  struct Own {
    SDL_Surface *from = nullptr, *onto = nullptr;
  };
  std::vector<Own> own(static_cast<std::size_t>(bands.Count()));
  std::vector<SDL_Rect> missed;  // bands SDL could not make surfaces for
  std::mutex missing;
  bands.Run(dst.h, [&](int thread, int y0, int y1) {
    Own& o = own[static_cast<std::size_t>(thread)];
    if (!o.onto)
      o.onto = SDL_CreateRGBSurfaceWithFormatFrom(target->pixels, target->w, target->h, 32, target->pitch,
                                                  target->format->format);
    if (!o.from && o.onto) {
      o.from = SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels, picture.w, picture.h, 32, picture.pitch,
                                                  picture.format->format);
      if (o.from) {
        SDL_SetSurfaceColorMod(o.from, r, g, b);
        SDL_SetSurfaceAlphaMod(o.from, alpha);
        SDL_SetSurfaceBlendMode(o.from, SDL_BLENDMODE_BLEND);
      }
    }
    SDL_Rect rows{dst.x, dst.y + y0, dst.w, y1 - y0};
    if (!o.from || !o.onto) {
      std::lock_guard lock(missing);
      missed.push_back(rows);
      return;
    }
    SDL_SetClipRect(o.onto, &rows);
    SDL_Rect at = to;
    SDL_BlitSurface(o.from, nullptr, o.onto, &at);
  });
  for (Own& o : own) {
    if (o.from) SDL_FreeSurface(o.from);
    if (o.onto) SDL_FreeSurface(o.onto);
  }
  if (!missed.empty()) {
    SDL_SetSurfaceAlphaMod(&picture, alpha);
    SDL_SetSurfaceBlendMode(&picture, SDL_BLENDMODE_BLEND);
    for (const SDL_Rect& rows : missed) {
      SDL_SetClipRect(target, &rows);
      SDL_Rect at = to;
      SDL_BlitSurface(&picture, nullptr, target, &at);
    }
    SDL_SetClipRect(target, c.clip);
  }
  return true;
}

// Draws one placed picture, moved by (dx, dy), with this alpha: what the
// renderer would draw, the same pixels either way.
void DrawPlaced(const Canvas& c, const Painter::Placed& p, int dx, int dy, Uint8 alpha) {
  SDL_Renderer* r = c.r;
  const PictureCache::Entry* e = p.entry;
  CostScope cost(c.pictures->Costs(), e && !e->drawn ? Cost::FirstBlit : Cost::Blit);
  if (e) e->drawn = true;
  SDL_FRect at{p.at.x + static_cast<float>(dx), p.at.y + static_cast<float>(dy), p.at.w, p.at.h};
  if (!e || !e->Drawable()) {
    DrawPlaceholder(r, p.look.picture, at, alpha);
    return;
  }
  if (e->solid) {
    // A one-colour picture (the fade's grey): a fill is far cheaper than a blit.
    SDL_Rect fill = Offset(FillRect(p.at), dx, dy);
    if (c.surface && alpha == 255) {
      c.Direct();
      SDL_FillRect(c.surface, &fill, SDL_MapRGB(c.surface->format, Uint8(e->colour >> 16), Uint8(e->colour >> 8),
                                                Uint8(e->colour)));
      return;
    }
    SDL_SetRenderDrawBlendMode(r, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, Uint8(e->colour >> 16), Uint8(e->colour >> 8), Uint8(e->colour), alpha);
    SDL_RenderFillRect(r, &fill);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    return;
  }
  SDL_BlendMode blend = e->opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  Target t = TargetOf(*e, at);
  if (c.surface && e->surface && t.own) {
    c.Direct();
    if (blend == SDL_BLENDMODE_NONE && CopyInBands(c, *e->surface, t.copy)) return;
    if (blend == SDL_BLENDMODE_BLEND && BlendPictureInBands(c, *e->surface, alpha, t.copy)) return;
    SDL_SetSurfaceAlphaMod(e->surface, alpha);
    SDL_SetSurfaceBlendMode(e->surface, blend);
    SDL_Rect dst = t.copy;
    SDL_BlitSurface(e->surface, nullptr, c.surface, &dst);
    return;
  }
  SDL_Texture* texture = e->texture ? e->texture : c.pictures->TextureOf(*e);
  if (!texture) {
    DrawPlaceholder(r, p.look.picture, at, alpha);
    return;
  }
  SDL_SetTextureAlphaMod(texture, alpha);
  SDL_SetTextureBlendMode(texture, blend);
  if (t.own) {
    SDL_RenderCopy(r, texture, nullptr, &t.copy);
  } else {
    SDL_RenderCopyF(r, texture, nullptr, &t.scaled);
  }
}

// Whether DrawPlaced draws this onto a surface by itself, as a fill or a blit
// of the picture's surface at its own size: then any band of rows of it can
// be drawn apart from the others, the same pixels row for row.
bool DrawsByRows(const Painter::Placed& p) {
  const PictureCache::Entry* e = p.entry;
  if (!e || !e->Drawable()) return false;
  if (e->solid) return p.alpha == 255;
  return e->surface && TargetOf(*e, p.at).own;
}

// The layers drawn onto `view` as DrawPlaced draws them, band by band on a
// few threads: a view is megabytes of pixels, and composing it under a fade
// falls in one frame. Each thread blits through surfaces of its own over the
// same pixels (SDL keeps a blit's state in both surfaces), clipped to the
// band. False if SDL could not make them (nothing usable was drawn).
bool ComposeInBands(Bands& bands, SDL_Surface* view, std::span<const Painter::Placed> layers, bool clear) {
  const std::size_t per = layers.size() + 1;  // the view, then each layer's picture
  std::vector<SDL_Surface*> own(static_cast<std::size_t>(bands.Count()) * per, nullptr);
  std::atomic<bool> failed{false};
  const Uint32 black = SDL_MapRGB(view->format, 0, 0, 0);
  bands.Run(view->h, [&](int thread, int y0, int y1) {
    SDL_Surface** mine = &own[static_cast<std::size_t>(thread) * per];
    if (!mine[0])
      mine[0] = SDL_CreateRGBSurfaceWithFormatFrom(view->pixels, view->w, view->h, 32, view->pitch,
                                                   view->format->format);
    if (!mine[0]) {
      failed = true;
      return;
    }
    SDL_Rect rows{0, y0, view->w, y1 - y0};
    SDL_SetClipRect(mine[0], &rows);
    // From the topmost layer that paints every pixel of the band.
    std::size_t from = 0;
    for (std::size_t i = layers.size(); i-- > 0;)
      if (Contains(layers[i].cover, rows)) {
        from = i;
        break;
      }
    if (clear && from == 0 && !Contains(layers.empty() ? SDL_Rect{} : layers[0].cover, rows))
      SDL_FillRect(mine[0], &rows, black);
    for (std::size_t i = from; i < layers.size(); ++i) {
      const Painter::Placed& p = layers[i];
      const PictureCache::Entry& e = *p.entry;
      if (e.solid) {
        SDL_Rect fill = FillRect(p.at);
        SDL_FillRect(mine[0], &fill, SDL_MapRGB(view->format, Uint8(e.colour >> 16), Uint8(e.colour >> 8), Uint8(e.colour)));
        continue;
      }
      SDL_Surface*& picture = mine[i + 1];
      if (!picture) {
        SDL_Surface* s = e.surface;
        picture = SDL_CreateRGBSurfaceWithFormatFrom(s->pixels, s->w, s->h, 32, s->pitch, s->format->format);
        if (!picture) {
          failed = true;
          return;
        }
        Uint8 r = 255, g = 255, b = 255;
        SDL_GetSurfaceColorMod(s, &r, &g, &b);
        SDL_SetSurfaceColorMod(picture, r, g, b);
        SDL_SetSurfaceAlphaMod(picture, p.alpha);
        SDL_SetSurfaceBlendMode(picture, e.opaque && p.alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      }
      SDL_Rect dst = TargetOf(e, p.at).copy;
      SDL_BlitSurface(picture, nullptr, mine[0], &dst);
    }
  });
  // The pictures' surfaces first: each unlinks itself from its view's.
  for (std::size_t t = 0; t < own.size(); t += per) {
    for (std::size_t i = 1; i < per; ++i)
      if (own[t + i]) SDL_FreeSurface(own[t + i]);
    if (own[t]) SDL_FreeSurface(own[t]);
  }
  return !failed;
}

// The small item picture sits inside the box frame, keeping its proportions.
SDL_FRect ItemInset(const SDL_FRect& box) {
  float side = std::min(box.w, box.h) * 0.72f;
  return {box.x + (box.w - side) / 2, box.y + (box.h - side) / 2, side, side};
}

// Where a look is drawn, in game-area pixels (origin at the area's top left).
SDL_FRect AtOf(const PictureLook& l, const GameArea& area) {
  PixelRect px = ToPixels(GameArea{0, 0, area.w, area.h}, l.area.x0, l.area.y0, l.area.x1, l.area.y1);
  SDL_FRect at{px.x, px.y, px.w, px.h};
  return l.inset ? ItemInset(at) : at;
}

// A look placed in game-area pixels.
Painter::Placed Place(PictureCache& pictures, const PictureLook& l, const GameArea& area) {
  Painter::Placed p;
  p.look = l;
  p.at = AtOf(l, area);
  p.alpha = l.alpha;
  const PictureCache::Entry& e =
      pictures.GetSized(l.picture, static_cast<int>(std::lround(p.at.w)), static_cast<int>(std::lround(p.at.h)));
  p.entry = &e;
  if (!e.Drawable()) {
    p.drawn = Enclosing(p.at);
  } else if (e.solid) {
    p.alpha = FillAlpha(e, l.alpha);
    p.drawn = FillRect(p.at);
    if (p.alpha == 255) p.cover = p.drawn;
  } else {
    Target t = TargetOf(e, p.at);
    p.drawn = t.own ? t.copy : Enclosing(t.scaled);
    if (t.own && e.opaque && p.alpha == 255) p.cover = t.copy;
  }
  return p;
}


void DrawLabelButton(SDL_Renderer* r, const SDL_FRect& at, const std::string& label) {
  SDL_SetRenderDrawColor(r, 240, 240, 240, 255);
  SDL_RenderFillRectF(r, &at);
  SDL_SetRenderDrawColor(r, 30, 30, 30, 255);
  SDL_RenderDrawRectF(r, &at);
  float scale = std::floor(FitScale(label, at.w * 0.8f, at.h / 12.0f));
  scale = std::max(scale, 1.0f);
  DrawText(r, label, at.x + (at.w - TextWidth(label, scale)) / 2, at.y + (at.h - kGlyphH * scale) / 2, scale);
}

void DrawCentred(SDL_Renderer* r, const GameArea& area, const std::string& text, float refY, float refScale) {
  float scale = std::max(1.0f, std::floor(refScale * static_cast<float>(area.w) / 720.0f));
  PixelRect p = ToPixels(area, 0, refY, 720, refY);
  DrawText(r, text, p.x + (p.w - TextWidth(text, scale)) / 2, p.y - kGlyphH * scale / 2, scale);
}

void DrawAds(SDL_Renderer* r, const DesktopAds& ads, const GameArea& area) {
  if (ads.BannerShown() && !ads.Covering()) {
    SDL_FRect strip = ToFRect(ToPixels(area, 0, 0, 720, 112.5f));
    SDL_SetRenderDrawColor(r, 250, 235, 120, 255);
    SDL_RenderFillRectF(r, &strip);
    SDL_SetRenderDrawColor(r, 60, 50, 0, 255);
    SDL_RenderDrawRectF(r, &strip);
    DrawCentred(r, area, "BANNER ADVERTISEMENT", 56, 5);
  }
  if (!ads.Covering()) return;
  SDL_FRect card{static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.w),
                 static_cast<float>(area.h)};
  SDL_SetRenderDrawColor(r, 25, 40, 90, 255);
  SDL_RenderFillRectF(r, &card);
  SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
  DrawCentred(r, area, "ADVERTISEMENT", 700, 8);
  std::string close = "CLOSE";
  if (ads.card() == DesktopAds::Card::Rewarded) {
    int seconds = static_cast<int>(std::ceil(ads.Remaining()));
    if (seconds > 0) {
      DrawCentred(r, area, "REWARD IN " + std::to_string(seconds), 560, 6);
      close = "SKIP";
    } else {
      DrawCentred(r, area, "REWARD EARNED", 560, 6);
    }
  }
  DrawLabelButton(r, ToFRect(ToPixels(area, kAdClose.x0, kAdClose.y0, kAdClose.x1, kAdClose.y1)), close);
}

SDL_Rect AdsRect(const GameArea& area, bool covering) {
  if (covering) return {0, 0, area.w, area.h};
  PixelRect p = ToPixels(GameArea{0, 0, area.w, area.h}, 0, 0, 720, 112.5f);
  return Enclosing({p.x, p.y, p.w, p.h});
}

bool IsSoftware(SDL_Renderer* r) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

long Area(const SDL_Rect& a) { return Empty(a) ? 0 : static_cast<long>(a.w) * a.h; }

// Rectangles, merged where they overlap and their union is no larger than
// both together (a frame's edges and a ring on it stay apart); many become
// their union. Drawing a rectangle is drawing it whole again, so rectangles
// left overlapping only draw some pixels twice.
std::vector<SDL_Rect> Merged(std::vector<SDL_Rect> rects) {
  std::erase_if(rects, Empty);
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < rects.size() && !merged; ++i)
      for (std::size_t j = i + 1; j < rects.size() && !merged; ++j) {
        SDL_Rect u = Union(rects[i], rects[j]);
        if (!Empty(Intersection(rects[i], rects[j])) && Area(u) <= Area(rects[i]) + Area(rects[j])) {
          rects[i] = u;
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
        }
      }
  }
  constexpr std::size_t kMaxRects = 12;
  if (rects.size() > kMaxRects) {
    SDL_Rect all{};
    for (const SDL_Rect& a : rects) all = Union(all, a);
    rects = {all};
  }
  return rects;
}

}  // namespace

StageLook LookOf(const Stage& stage, const GameArea& area, const DesktopAds* ads) {
  StageLook look;
  look.x = area.x;
  look.y = area.y;
  look.w = area.w;
  look.h = area.h;
  // The mask and the alert change by the frame during fades and dialogs; the
  // layers behind them change when the view does.
  bool over = false;
  int id = 0;
  for (const Holder& h : stage.Holders()) {
    ++id;
    over = over || h.Name() == "mask" || h.Name() == "alert";
    if (!h.Shown()) continue;
    Uint8 alpha = h.Tinted() ? AlphaByte(h.Alpha()) : 255;
    if (alpha == 0) continue;
    (over ? look.over : look.base).push_back({h.Picture(), alpha, h.Area(), false, id});
  }
  id = 1 << 16;
  for (const Button& b : stage.Buttons()) {
    id += 2;
    if (!b.Shown()) continue;
    if (!b.Image().empty()) look.over.push_back({b.Image(), 255, b.Area(), false, id});
    if (b.IsItemBox() && !b.ItemPicture().empty()) look.over.push_back({b.ItemPicture(), 255, b.Area(), true, id + 1});
  }
  if (ads) {
    look.banner = ads->BannerShown() && !ads->Covering();
    look.adCard = static_cast<int>(ads->card());
    if (ads->card() == DesktopAds::Card::Rewarded) look.adSeconds = static_cast<int>(std::ceil(ads->Remaining()));
  }
  return look;
}

Painter::~Painter() { DropView(); }

SDL_Surface* Painter::NewViewSurface(const GameArea& area) {
  // Memory the system hands over untouched: the composing bands write its
  // rows side by side, and with them fault its pages in, where SDL's own
  // surface would zero them all on this thread first.
  const std::size_t pitch = static_cast<std::size_t>(area.w) * 4;
  void* pixels = std::calloc(pitch * static_cast<std::size_t>(area.h), 1);
  if (!pixels) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels, area.w, area.h, 32, static_cast<int>(pitch),
                                                      SDL_PIXELFORMAT_RGB888);
  if (!s) std::free(pixels);
  return s;
}

void Painter::DropView() {
  if (view_) SDL_DestroyTexture(view_);
  if (viewRenderer_) SDL_DestroyRenderer(viewRenderer_);
  if (viewSurface_) {
    void* pixels = viewSurface_->pixels;
    SDL_FreeSurface(viewSurface_);
    std::free(pixels);
  }
  view_ = nullptr;
  viewRenderer_ = nullptr;
  viewSurface_ = nullptr;
  viewValid_ = false;
  viewItems_.clear();
  unveiled_ = 0;
}

void Painter::BuildView(SDL_Renderer* r, PictureCache& pictures, std::size_t count, const GameArea& area) {
  CostScope cost(pictures.Costs(), Cost::Build);
  // Surface pictures are composed on a surface: the fade blits it on bands.
  bool surfaces = pictures.Surfaces() && TargetSurface(r);
  if ((view_ || viewSurface_) &&
      (owner_ != r || viewW_ != area.w || viewH_ != area.h || surfaces != (viewSurface_ != nullptr)))
    DropView();
  if (!view_ && !viewSurface_) {
    if (surfaces) {
      viewSurface_ = NewViewSurface(area);
      viewRenderer_ = viewSurface_ ? SDL_CreateSoftwareRenderer(viewSurface_) : nullptr;
    } else {
      view_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, area.w, area.h);
    }
    viewW_ = area.w;
    viewH_ = area.h;
  }
  viewValid_ = false;
  Canvas c{viewRenderer_, &pictures, viewSurface_, nullptr, [this]() -> Bands& { return BandsOf(); }};
  if (surfaces) {
    if (!viewRenderer_) return;
  } else {
    if (!view_ || SDL_SetRenderTarget(r, view_) != 0) return;
    c = Canvas{r, &pictures, nullptr, nullptr, {}};
  }
  // Cleared only where no opaque picture lies.
  SDL_Rect whole{0, 0, area.w, area.h};
  bool covered = false;
  for (std::size_t i = 0; i < count; ++i) covered = covered || Contains(items_[i].cover, whole);
  std::span<const Placed> layers(items_.data(), count);
  bool banded = surfaces && std::all_of(layers.begin(), layers.end(), DrawsByRows) &&
                ComposeInBands(BandsOf(), viewSurface_, layers, !covered);
  if (banded) {
    for (const Placed& p : layers) p.entry->drawn = true;
  } else if (!covered) {
    if (surfaces) {
      SDL_FillRect(viewSurface_, nullptr, SDL_MapRGB(viewSurface_->format, 0, 0, 0));
    } else {
      SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
      SDL_RenderClear(r);
    }
  }
  SDL_SetRenderDrawBlendMode(c.r, SDL_BLENDMODE_BLEND);
  if (!banded)
    for (std::size_t i = 0; i < count; ++i) DrawPlaced(c, items_[i], 0, 0, items_[i].alpha);
  if (surfaces)
    SDL_RenderFlush(viewRenderer_);
  else
    SDL_SetRenderTarget(r, nullptr);
  viewItems_.assign(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(count));
  for (Placed& p : viewItems_) p.entry = nullptr;
  viewValid_ = true;
  ++viewBuilds_;
}

Bands& Painter::BandsOf() {
  if (!bands_) bands_ = std::make_unique<Bands>(kHelpers, start_);
  return *bands_;
}

SDL_Surface* Painter::TargetSurface(SDL_Renderer* r) const {
  if (target_) return target_;
  SDL_Window* w = SDL_RenderGetWindow(r);
  return w && IsSoftware(r) ? SDL_GetWindowSurface(w) : nullptr;
}

bool Painter::FadeInBands(SDL_Renderer* r, const Placed& veil, const SDL_Rect& part, const GameArea& area) {
  SDL_Surface* target = viewSurface_ ? TargetSurface(r) : nullptr;
  if (!target || !veil.entry || !veil.entry->solid || part.h < 64) return false;
  SDL_Rect out = Offset(part, area.x, area.y);
  if (!Contains({0, 0, target->w, target->h}, out)) return false;
  // What the renderer has queued lands first.
  SDL_RenderFlush(r);
  Uint32 colour = veil.entry->colour;
  Uint32 fill = SDL_MapRGB(target->format, Uint8(colour >> 16), Uint8(colour >> 8), Uint8(colour));
  Uint8 alpha = static_cast<Uint8>(255 - veil.alpha);
  if (CanFadeRows(viewSurface_->format, target->format)) {
    BandsOf().Run(part.h, [&](int, int y0, int y1) { FadeRows(viewSurface_, part, target, out, fill, alpha, y0, y1); });
    return true;
  }
  bool ok = true;
  std::mutex failed;
  BandsOf().Run(part.h, [&](int, int y0, int y1) {
    // Surfaces of their own over the band's rows: a blit keeps state in them.
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormatFrom(
        static_cast<Uint8*>(target->pixels) + static_cast<std::ptrdiff_t>(out.y + y0) * target->pitch, target->w,
        y1 - y0, 32, target->pitch, target->format->format);
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(
        static_cast<Uint8*>(viewSurface_->pixels) + static_cast<std::ptrdiff_t>(part.y + y0) * viewSurface_->pitch,
        viewSurface_->w, y1 - y0, 32, viewSurface_->pitch, viewSurface_->format->format);
    bool done = dst && src;
    if (done) {
      SDL_Rect to{out.x, 0, out.w, y1 - y0}, from{part.x, 0, part.w, y1 - y0};
      SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
      SDL_SetSurfaceAlphaMod(src, alpha);
      done = SDL_FillRect(dst, &to, fill) == 0 && SDL_BlitSurface(src, &from, dst, &to) == 0;
    }
    if (dst) SDL_FreeSurface(dst);
    if (src) SDL_FreeSurface(src);
    if (!done) {
      std::lock_guard lock(failed);
      ok = false;
    }
  });
  return ok;
}

bool Painter::BlendInBands(SDL_Renderer* r, const Placed& veil, const SDL_Rect& part, const GameArea& area) {
  SDL_Surface* target = viewSurface_ ? TargetSurface(r) : nullptr;
  const PictureCache::Entry* e = veil.entry;
  if (!target || !e || !e->surface || e->solid || !e->opaque || veil.alpha == 0 || veil.alpha == 255 || part.h < 64)
    return false;
  Target t = TargetOf(*e, veil.at);
  SDL_Rect out = Offset(part, area.x, area.y);
  if (!t.own || !Contains(t.copy, part) || !Contains({0, 0, target->w, target->h}, out) ||
      !CanBlendRows(viewSurface_->format, e->surface->format, target->format))
    return false;
  SDL_RenderFlush(r);
  // The picture at full strength, the view over it at the opposite alpha.
  SDL_Rect at{part.x - t.copy.x, part.y - t.copy.y, part.w, part.h};
  Uint8 alpha = static_cast<Uint8>(255 - veil.alpha);
  BandsOf().Run(part.h, [&](int, int y0, int y1) {
    BlendRows(viewSurface_, part, e->surface, at, target, out, alpha, y0, y1);
  });
  return true;
}

void Painter::Paint(SDL_Renderer* r, PictureCache& pictures, const SDL_Rect& dirty, std::size_t veil, bool software,
                    const GameArea& area, const DesktopAds* ads) {
  // `dirty` is in game-area pixels; the renderer's are the window's.
  SDL_Rect out = Offset(dirty, area.x, area.y);
  SDL_RenderSetClipRect(r, &out);
  Canvas c{r, &pictures, pictures.Surfaces() ? TargetSurface(r) : nullptr, &out,
           [this]() -> Bands& { return BandsOf(); }};
  std::size_t from = 0;
  if (veil < items_.size()) {
    const Placed& v = items_[veil];
    SDL_Rect under = Intersection(v.drawn, dirty);
    auto copyView = [&](const SDL_Rect& part, Uint8 alpha) {
      SDL_Rect dst = Offset(part, area.x, area.y);
      SDL_BlendMode blend = alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
      if (viewSurface_ && c.surface) {
        c.Direct();
        SDL_SetSurfaceBlendMode(viewSurface_, blend);
        SDL_SetSurfaceAlphaMod(viewSurface_, alpha);
        SDL_Rect from = part;
        SDL_BlitSurface(viewSurface_, &from, c.surface, &dst);
        return;
      }
      SDL_SetTextureBlendMode(view_, blend);
      SDL_SetTextureAlphaMod(view_, alpha);
      SDL_RenderCopy(r, view_, &part, &dst);
    };
    // The veil paints every pixel of its rectangle when it is one colour or an
    // opaque picture at its own size; otherwise the view lies under it first.
    bool paintsAll = v.entry && v.entry->Drawable() && (v.entry->solid || (v.entry->opaque && !Empty(v.cover)));
    bool fused = software && !Empty(under);
    bool banded = false;
    {
      // Done on the window's pixels in one pass, as the renderer would have:
      // the view is then copied only around the veil.
      CostScope cost(pictures.Costs(), Cost::Fade);
      banded = fused && c.surface && (FadeInBands(r, v, under, area) || BlendInBands(r, v, under, area));
    }
    if (banded || !Contains(under, dirty) || !fused || !paintsAll) {
      CostScope cost(pictures.Costs(), Cost::Blit);
      if (banded)
        for (const SDL_Rect& part : Outside(dirty, under)) copyView(part, 255);
      else
        copyView(dirty, 255);
    }
    CostScope cost(pictures.Costs(), Cost::Fade);
    if (banded) {
    } else if (fused) {
      // What the renderer's blend of the veil would show, the fast way round:
      // the veil at full strength, then the view over it at the opposite alpha.
      Placed whole = v;
      if (v.entry->solid) whole.alpha = 255;
      DrawPlaced(c, whole, area.x, area.y, 255);
      copyView(under, static_cast<Uint8>(255 - v.alpha));
    } else {
      DrawPlaced(c, v, area.x, area.y, v.alpha);
    }
    from = veil + 1;
  } else {
    // Drawn from the topmost opaque picture covering the rectangle.
    bool covered = false;
    for (std::size_t i = items_.size(); i-- > 0;)
      if (Contains(items_[i].cover, dirty)) {
        from = i;
        covered = true;
        break;
      }
    if (!covered) {
      if (c.surface) {
        c.Direct();
        SDL_FillRect(c.surface, &out, SDL_MapRGB(c.surface->format, 0, 0, 0));
      } else {
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderFillRect(r, &out);
      }
    }
  }
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  for (std::size_t i = from; i < items_.size(); ++i)
    if (!Empty(Intersection(items_[i].drawn, dirty))) DrawPlaced(c, items_[i], area.x, area.y, items_[i].alpha);
  if (ads) DrawAds(r, *ads, area);
  SDL_RenderSetClipRect(r, nullptr);
  if (c.surface) SDL_SetClipRect(c.surface, nullptr);
}

bool Painter::Draw(SDL_Renderer* r, PictureCache& pictures, const Stage& stage, const GameArea& area,
                   const DesktopAds* ads, const Overlying* over) {
  StageLook look = LookOf(stage, area, ads);
  bool shown = drawn_ && owner_ == r;
  bool overlay = over && !over->Empty();
  // The composed view is a whole window of pixels, needed only while a
  // fade lies over it: half a second after the last one it goes.
  if ((view_ || viewSurface_) && !veiled_ && ++unveiled_ > kViewKeptFrames) DropView();
  // The overlay as it was: a busy sign between its turns, hotspots held.
  bool overSame = overlay ? !over->look.empty() && over->look == lastOverLook_ : lastOver_.empty();
  if (shown && look == last_ && overSame) return false;
  pictures.SetScale(static_cast<float>(area.w) / 720.0f);
  pictures.BeginFrame();
  bool ready = true;
  // What the frame shows is kept first: a picture that arrives for it makes
  // room at once, never at the cost of another of the same frame.
  for (const auto* looks : {&look.base, &look.over})
    for (const PictureLook& l : *looks) pictures.Keep(l.picture);
  for (const auto* looks : {&look.base, &look.over})
    for (const PictureLook& l : *looks) ready = pictures.Ready(l.picture) && ready;
  if (!ready && shown) {
    if (FrameCosts* costs = pictures.Costs()) ++costs->held;
    return false;
  }

  if (ready) {
    // Pictures shown at another size than their own, resized side by side.
    std::vector<PictureCache::SizedLook> sized;
    for (const auto* looks : {&look.base, &look.over})
      for (const PictureLook& l : *looks) {
        SDL_FRect at = AtOf(l, area);
        sized.push_back({l.picture, static_cast<int>(std::lround(at.w)), static_cast<int>(std::lround(at.h))});
      }
    pictures.MakeSized(sized, [this]() -> Bands& { return BandsOf(); });
  }

  items_.clear();
  for (const auto* looks : {&look.base, &look.over})
    for (const PictureLook& l : *looks) {
      Placed p = Place(pictures, l, area);
      if (p.alpha > 0) items_.push_back(std::move(p));
    }

  // The first translucent picture is drawn over the composed view of what
  // lies under it.
  std::size_t veil = items_.size();
  for (std::size_t i = 0; i < items_.size() && veil == items_.size(); ++i)
    if (items_[i].alpha < 255 && !items_[i].look.inset) veil = i;
  if (veil < items_.size()) {
    bool same = viewValid_ && owner_ == r && viewW_ == area.w && viewH_ == area.h && viewItems_.size() == veil &&
                std::equal(viewItems_.begin(), viewItems_.end(), items_.begin());
    if (!same) BuildView(r, pictures, veil, area);
    if (!viewValid_) veil = items_.size();  // no target textures: drawn in full
    else ++veiledFrames_;
  }

  veiled_ = veil < items_.size();
  if (veiled_) unveiled_ = 0;

  // What to draw again: everything, unless the renderer keeps the last frame's
  // pixels; then the places of pictures that changed, came or went.
  bool software = IsSoftware(r);
  SDL_Rect whole{0, 0, area.w, area.h};
  std::vector<SDL_Rect> dirty;
  bool full = !software || !shown || look.x != last_.x || look.y != last_.y || look.w != last_.w || look.h != last_.h;
  if (full) {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(r, &outW, &outH);
    if (area.x != 0 || area.y != 0 || area.w != outW || area.h != outH) {
      SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
      SDL_RenderClear(r);
    }
    dirty.push_back(whole);
  } else {
    for (const Placed& p : items_) {
      auto old = std::find_if(lastItems_.begin(), lastItems_.end(), [&](const Placed& o) { return o.look.id == p.look.id; });
      if (old != lastItems_.end() && *old == p) continue;
      dirty.push_back(p.drawn);
      if (old != lastItems_.end()) dirty.push_back(old->drawn);
    }
    for (const Placed& o : lastItems_)
      if (std::none_of(items_.begin(), items_.end(), [&](const Placed& p) { return p.look.id == o.look.id; }))
        dirty.push_back(o.drawn);
    bool coveredBefore = last_.adCard != 0, coveredNow = look.adCard != 0;
    if (look.banner != last_.banner || coveredBefore || coveredNow) {
      if (look.banner || last_.banner) dirty.push_back(AdsRect(area, false));
      if (coveredNow || coveredBefore) dirty.push_back(whole);
    }
    // The overlay where it was and where it is now.
    dirty.insert(dirty.end(), lastOver_.begin(), lastOver_.end());
    if (overlay) dirty.insert(dirty.end(), over->rects.begin(), over->rects.end());
    for (SDL_Rect& d : dirty) d = Intersection(d, whole);
    dirty = Merged(std::move(dirty));
  }
  dirtyPixels_ = 0;
  for (const SDL_Rect& d : dirty) {
    Paint(r, pictures, d, veil, software, area, ads);
    dirtyPixels_ += d.w * d.h;
  }
  lastOverLook_.clear();
  if (overlay && over->draw) {
    // An icon not decoded yet is left out: the frame is drawn again for it.
    if (std::all_of(over->pictures.begin(), over->pictures.end(), [&](const std::string& p) { return pictures.Ready(p); }))
      lastOverLook_ = over->look;
    // Once over all the rectangles drawn again, which hold all of it.
    CostScope cost(pictures.Costs(), Cost::Overlay);
    SDL_Rect out{area.x, area.y, area.w, area.h};
    SDL_RenderSetClipRect(r, &out);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_Surface* surface = software ? TargetSurface(r) : nullptr;
    SDL_Rect viewport{};
    float sx = 0, sy = 0;
    SDL_RenderGetViewport(r, &viewport);
    SDL_RenderGetScale(r, &sx, &sy);
    // Window pixels are the surface's only without a viewport's offset or a scale.
    if (surface && (viewport.x != 0 || viewport.y != 0 || sx != 1 || sy != 1)) surface = nullptr;
    if (surface) {
      SDL_RenderFlush(r);
      SDL_SetClipRect(surface, &out);
    }
    over->draw(r, surface);
    SDL_RenderSetClipRect(r, nullptr);
    if (surface) SDL_SetClipRect(surface, nullptr);
  }
  lastOver_.clear();
  if (overlay) lastOver_ = over->rects;
  for (Placed& p : items_) p.entry = nullptr;  // not kept past this frame
  lastItems_ = std::move(items_);
  items_.clear();
  last_ = std::move(look);
  owner_ = r;
  drawn_ = true;
  return true;
}

void DrawFrame(SDL_Renderer* r, PictureCache& pictures, const Stage& stage, const GameArea& area,
               const DesktopAds* ads, SDL_Surface* target) {
  Painter painter;
  painter.SetTargetSurface(target);
  painter.Draw(r, pictures, stage, area, ads);
}

}  // namespace dome::sdl
