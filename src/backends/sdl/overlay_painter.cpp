#include "backends/sdl/overlay_painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "backends/sdl/fade.h"

namespace dome::sdl {
namespace {

struct Rgba {
  Uint8 r, g, b, a;
};

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

Rgba Colour(unsigned rgb, float alpha) {
  return {Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb), Byte(alpha)};
}

constexpr unsigned kDark = 0x141414, kBright = 0xffe14d;

// Where the overlay goes: through the renderer, or with `surface` (the
// software renderer's own target, clipped) its blended fills and icons
// straight onto the pixels, as the renderer would draw them.
struct Canvas {
  SDL_Renderer* r = nullptr;
  SDL_Surface* surface = nullptr;
  SDL_Rect clip{};
  // Before touching the surface: what the renderer has queued lands first
  // (and running its queue sets the surface's clip rect of its own).
  SDL_Surface* Direct() const {
    if (!surface) return nullptr;
    SDL_RenderFlush(r);
    SDL_SetClipRect(surface, &clip);
    return surface;
  }
};

// As the software renderer rounds a fill's rectangle: truncated, at least 1.
SDL_Rect Truncated(const SDL_FRect& f) {
  return {static_cast<int>(f.x), static_cast<int>(f.y), std::max(static_cast<int>(f.w), 1),
          std::max(static_cast<int>(f.h), 1)};
}

void Fill(const Canvas& c, const SDL_FRect& at, Rgba colour) {
  if (colour.a == 0 || at.w <= 0 || at.h <= 0) return;
  if (SDL_Surface* s = c.Direct()) {
    BlendFill(s, Truncated(at), colour.r, colour.g, colour.b, colour.a);
    return;
  }
  SDL_SetRenderDrawColor(c.r, colour.r, colour.g, colour.b, colour.a);
  SDL_RenderFillRectF(c.r, &at);
}

// A band `width` wide just inside the rectangle's edge.
void Outline(const Canvas& r, const SDL_FRect& at, float width, Rgba c) {
  width = std::min({width, at.w / 2, at.h / 2});
  Fill(r, {at.x, at.y, at.w, width}, c);
  Fill(r, {at.x, at.y + at.h - width, at.w, width}, c);
  Fill(r, {at.x, at.y + width, width, at.h - 2 * width}, c);
  Fill(r, {at.x + at.w - width, at.y + width, width, at.h - 2 * width}, c);
}

// The pixels whose centres lie between the two circles, as a row's one or two
// spans: filled rectangles are the renderer's plain blend, where a polygon
// would go through a surface of its own for each of its triangles.
void Ring(const Canvas& r, float cx, float cy, float radius, float width, Rgba c) {
  if (c.a == 0) return;
  const float outer = radius + width / 2, inner = std::max(0.0f, radius - width / 2);
  const int y0 = static_cast<int>(std::floor(cy - outer)), y1 = static_cast<int>(std::ceil(cy + outer));
  std::vector<SDL_Rect> spans;
  spans.reserve(2 * static_cast<std::size_t>(y1 - y0 + 1));
  auto span = [&](int y, float from, float to) {
    int x0 = static_cast<int>(std::ceil(from - 0.5f)), x1 = static_cast<int>(std::floor(to - 0.5f));
    if (x1 >= x0) spans.push_back({x0, y, x1 - x0 + 1, 1});
  };
  for (int y = y0; y <= y1; ++y) {
    float dy = static_cast<float>(y) + 0.5f - cy;
    float oo = outer * outer - dy * dy;
    if (oo < 0) continue;
    float ox = std::sqrt(oo), ii = inner * inner - dy * dy;
    if (ii <= 0) {
      span(y, cx - ox, cx + ox);
      continue;
    }
    float ix = std::sqrt(ii);
    span(y, cx - ox, cx - ix);
    span(y, cx + ix, cx + ox);
  }
  if (SDL_Surface* s = r.Direct()) {
    for (const SDL_Rect& span : spans) BlendFill(s, span, c.r, c.g, c.b, c.a);
    return;
  }
  SDL_SetRenderDrawColor(r.r, c.r, c.g, c.b, c.a);
  SDL_RenderFillRects(r.r, spans.data(), static_cast<int>(spans.size()));
}

void Icon(const Canvas& c, PictureCache& pictures, const std::string& path, float cx, float cy, float side,
          float alpha, bool wait) {
  if (!wait && !pictures.Ready(path)) return;
  int px = static_cast<int>(std::lround(side));
  const PictureCache::Entry& e = pictures.GetSized(path, px, px);
  if (!e.Drawable() || e.fullW <= 0 || e.fullH <= 0) return;
  float k = side / static_cast<float>(e.fullW);
  SDL_FRect dst{cx - side / 2 + static_cast<float>(e.x) * k, cy - side / 2 + static_cast<float>(e.y) * k,
                static_cast<float>(e.w) * k, static_cast<float>(e.h) * k};
  // The software renderer's copy at the same size is this blit of the
  // texture's surface; a surface picture is blitted as it is (faded, in SDL's
  // formula four pixels at a time).
  SDL_Rect to{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w), static_cast<int>(dst.h)};
  if (e.surface && c.surface && to.w == e.surface->w && to.h == e.surface->h) {
    SDL_Surface* s = c.Direct();
    Uint8 a = Byte(alpha);
    if (a < 255 && CanFadedBlit(e.surface->format, s->format)) {
      FadedBlit(e.surface, a, s, to.x, to.y);
      return;
    }
    SDL_SetSurfaceBlendMode(e.surface, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceAlphaMod(e.surface, Byte(alpha));
    SDL_BlitSurface(e.surface, nullptr, s, &to);
    SDL_SetSurfaceAlphaMod(e.surface, 255);
    return;
  }
  // Drawn by the renderer, between its rings: a surface picture lends it a texture.
  SDL_Texture* texture = e.texture ? e.texture : pictures.TextureOf(e);
  if (!texture) return;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(texture, Byte(alpha));
  SDL_RenderCopyF(c.r, texture, nullptr, &dst);
  SDL_SetTextureAlphaMod(texture, 255);
}

SDL_FRect Pixels(const GameArea& area, float x0, float y0, float x1, float y1) {
  PixelRect p = ToPixels(area, x0, y0, x1, y1);
  return {p.x, p.y, p.w, p.h};
}

}  // namespace

void DrawOverlay(SDL_Renderer* renderer, PictureCache& pictures, const host::Overlay& overlay, const GameArea& area,
                 bool waitForIcons, SDL_Surface* surface) {
  if (overlay.Empty()) return;
  const float k = static_cast<float>(area.w) / 720.0f;
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  Canvas r{renderer};
  if (surface && CanBlendFill(surface->format)) r = {renderer, surface, surface->clip_rect};

  const float line = std::max(1.0f, host::kHotspotLine * k);
  for (const host::Hotspot& h : overlay.hotspots) {
    SDL_FRect at = Pixels(area, h.x0, h.y0, h.x1, h.y1);
    Fill(r, at, Colour(0xffffff, host::kHotspotVeil));
    Outline(r, at, line, Colour(kDark, 0.85f));
    Outline(r, {at.x + line, at.y + line, at.w - 2 * line, at.h - 2 * line}, line, Colour(kBright, 1));
  }

  for (const host::ShownCue& c : overlay.cues) {
    PixelRect centre = ToPixels(area, c.x, c.y, c.x, c.y);
    if (c.kind->place == host::CuePlace::Frame) {
      const Rect& f = host::kCueFrame;
      SDL_FRect at = Pixels(area, f.x0, f.y0, f.x1, f.y1);
      float band = std::max(2.0f, host::kCueFrameWidth * k), alpha = host::CueFrameAlpha(c.progress);
      Outline(r, at, band, Colour(c.kind->rgb, alpha));
      Outline(r, {at.x + band, at.y + band, at.w - 2 * band, at.h - 2 * band}, std::max(1.0f, 2 * k),
              Colour(kDark, alpha * 0.8f));
    } else {
      float radius = host::CueRingRadius(c.progress) * k, width = host::kCueRingWidth * k;
      float alpha = host::CueRingAlpha(c.progress);
      Ring(r, centre.x, centre.y, radius, width + 4 * k, Colour(kDark, alpha * 0.8f));
      Ring(r, centre.x, centre.y, radius, width, Colour(c.kind->rgb, alpha));
    }
    Icon(r, pictures, std::string(c.kind->picture), centre.x, centre.y, host::CueBoard::kIconSize * k,
         host::CueIconAlpha(c.progress), waitForIcons);
  }
  if (overlay.busy) {
    PixelRect at = ToPixels(area, overlay.busy->x, overlay.busy->y, overlay.busy->x, overlay.busy->y);
    Icon(r, pictures, overlay.busy->picture, at.x, at.y, host::kBusySize * k, 1, waitForIcons);
  }
}

namespace {

// Whole pixels around a rectangle of window pixels, one more on each side for
// the renderer's rounding, in game-area pixels.
SDL_Rect Around(const GameArea& area, float x0, float y0, float x1, float y1) {
  int ix0 = static_cast<int>(std::floor(x0)) - 1, iy0 = static_cast<int>(std::floor(y0)) - 1;
  int ix1 = static_cast<int>(std::ceil(x1)) + 1, iy1 = static_cast<int>(std::ceil(y1)) + 1;
  return {ix0 - area.x, iy0 - area.y, ix1 - ix0, iy1 - iy0};
}

}  // namespace

std::vector<SDL_Rect> OverlayRects(const host::Overlay& overlay, const GameArea& area) {
  std::vector<SDL_Rect> out;
  const float k = static_cast<float>(area.w) / 720.0f;
  for (const host::Hotspot& h : overlay.hotspots) {
    SDL_FRect at = Pixels(area, h.x0, h.y0, h.x1, h.y1);
    out.push_back(Around(area, at.x, at.y, at.x + at.w, at.y + at.h));
  }
  for (const host::ShownCue& c : overlay.cues) {
    PixelRect centre = ToPixels(area, c.x, c.y, c.x, c.y);
    if (c.kind->place == host::CuePlace::Frame) {
      // The two bands just inside the frame's edge, as four strips that only
      // touch: the picture inside them is left alone.
      const Rect& f = host::kCueFrame;
      SDL_FRect at = Pixels(area, f.x0, f.y0, f.x1, f.y1);
      float band = std::max(2.0f, host::kCueFrameWidth * k) + std::max(1.0f, 2 * k);
      SDL_Rect top = Around(area, at.x, at.y, at.x + at.w, at.y + band);
      SDL_Rect bottom = Around(area, at.x, at.y + at.h - band, at.x + at.w, at.y + at.h);
      SDL_Rect left = Around(area, at.x, at.y, at.x + band, at.y + at.h);
      SDL_Rect right = Around(area, at.x + at.w - band, at.y, at.x + at.w, at.y + at.h);
      left.y = right.y = top.y + top.h;
      left.h = right.h = std::max(0, bottom.y - left.y);
      out.insert(out.end(), {top, bottom, left, right});
    } else {
      float radius = host::CueRingRadius(c.progress) * k;
      float reach = radius + (host::kCueRingWidth * k + 4 * k) / 2;
      out.push_back(Around(area, centre.x - reach, centre.y - reach, centre.x + reach, centre.y + reach));
    }
    float half = host::CueBoard::kIconSize * k / 2;
    out.push_back(Around(area, centre.x - half, centre.y - half, centre.x + half, centre.y + half));
  }
  if (overlay.busy) {
    PixelRect at = ToPixels(area, overlay.busy->x, overlay.busy->y, overlay.busy->x, overlay.busy->y);
    float half = host::kBusySize * k / 2;
    out.push_back(Around(area, at.x - half, at.y - half, at.x + half, at.y + half));
  }
  return out;
}

namespace {

// Everything DrawOverlay draws from, byte for byte: equal looks draw equal
// pixels (the area is the stage look's).
std::string LookOf(const host::Overlay& overlay) {
  std::string look;
  auto add = [&look](float v) {
    char bytes[sizeof v];
    std::memcpy(bytes, &v, sizeof v);
    look.append(bytes, sizeof v);
  };
  for (const host::Hotspot& h : overlay.hotspots) {
    look += 'h';
    for (float v : {h.x0, h.y0, h.x1, h.y1}) add(v);
  }
  for (const host::ShownCue& c : overlay.cues) {
    look += 'c';
    look += c.kind->name;
    look += '\0';
    for (float v : {c.x, c.y, c.progress}) add(v);
  }
  if (overlay.busy) {
    look += 'b';
    look += overlay.busy->picture;
    look += '\0';
    for (float v : {overlay.busy->x, overlay.busy->y}) add(v);
  }
  return look;
}

}  // namespace

Overlying OverlyingOf(PictureCache& pictures, host::Overlay overlay, const GameArea& area) {
  Overlying o;
  o.rects = OverlayRects(overlay, area);
  if (!o.rects.empty()) o.look = LookOf(overlay);
  for (const host::ShownCue& c : overlay.cues) o.pictures.emplace_back(c.kind->picture);
  if (overlay.busy) o.pictures.push_back(overlay.busy->picture);
  if (!o.rects.empty())
    o.draw = [&pictures, overlay = std::move(overlay), area](SDL_Renderer* r, SDL_Surface* surface) {
      DrawOverlay(r, pictures, overlay, area, false, surface);
    };
  return o;
}

}  // namespace dome::sdl
