#include "platform/sdl/painter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/sdl/bitmap_font.h"

namespace dome::sdl {
namespace {

SDL_FRect ToFRect(const PixelRect& p) { return {p.x, p.y, p.w, p.h}; }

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

void DrawPicture(SDL_Renderer* r, PictureCache& pictures, const std::string& path, const SDL_FRect& at,
                 Uint8 alpha) {
  const PictureCache::Entry& e = pictures.Get(path);
  if (!e.texture) {
    DrawPlaceholder(r, path, at, alpha);
    return;
  }
  SDL_SetTextureAlphaMod(e.texture, alpha);
  SDL_RenderCopyF(r, e.texture, nullptr, &at);
}

// The small item picture sits inside the box frame, keeping its proportions.
SDL_FRect ItemInset(const SDL_FRect& box) {
  float side = std::min(box.w, box.h) * 0.72f;
  return {box.x + (box.w - side) / 2, box.y + (box.h - side) / 2, side, side};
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

}  // namespace

void PrefetchStage(PictureCache& pictures, const Stage& stage) {
  for (const Holder& h : stage.Holders())
    if (h.Shown()) pictures.Prefetch(h.Picture());
  for (const Button& b : stage.Buttons()) {
    if (!b.Shown()) continue;
    if (!b.Image().empty()) pictures.Prefetch(b.Image());
    if (b.IsItemBox() && !b.ItemPicture().empty()) pictures.Prefetch(b.ItemPicture());
  }
}

void DrawFrame(SDL_Renderer* r, PictureCache& pictures, const Stage& stage, const GameArea& area,
               const DesktopAds* ads) {
  pictures.BeginFrame();
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  for (const Holder& h : stage.Holders()) {
    if (!h.Shown()) continue;
    Uint8 alpha = h.Tinted() ? AlphaByte(h.Alpha()) : 255;
    if (alpha == 0) continue;
    const Rect& a = h.Area();
    DrawPicture(r, pictures, h.Picture(), ToFRect(ToPixels(area, a.x0, a.y0, a.x1, a.y1)), alpha);
  }
  for (const Button& b : stage.Buttons()) {
    if (!b.Shown()) continue;
    const Rect& a = b.Area();
    SDL_FRect at = ToFRect(ToPixels(area, a.x0, a.y0, a.x1, a.y1));
    if (!b.Image().empty()) DrawPicture(r, pictures, b.Image(), at, 255);
    if (b.IsItemBox() && !b.ItemPicture().empty()) DrawPicture(r, pictures, b.ItemPicture(), ItemInset(at), 255);
  }
  if (ads) DrawAds(r, *ads, area);
}

}  // namespace dome::sdl
