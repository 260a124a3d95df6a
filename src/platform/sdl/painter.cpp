/*
 * Turns the stage into a flat list of pictures with alpha and place, and draws that list with SDL.
 * LookOf makes the list in two parts, the view's layers and what lies over them. Painter::Draw
 * compares it with the last one drawn, recomposes the view through BuildBase if its part changed,
 * lets Veiled blend the first look above it in memory where that is possible, and draws the
 * remaining looks and the advertisement on top. DrawFrame takes the plain route from the same
 * list, without the composed texture or any comparison.
 */
#include "platform/sdl/painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "platform/sdl/bitmap_font.h"

namespace dome::sdl {
namespace {

SDL_FRect ToFRect(const PixelRect& p) { return {p.x, p.y, p.w, p.h}; }

// Rounds to the nearest step, so 0.5 gives 127.5 and then 128. A tint below about 0.002 becomes 0,
// and LookOf leaves such a holder out.
Uint8 AlphaByte(float alpha) { return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f)); }

// A picture that is not there: a labelled, clearly artificial panel.
void DrawPlaceholder(SDL_Renderer* r, const std::string& path, const SDL_FRect& at, Uint8 alpha) {
  // The hash supplies both the colour and the label's row, from different bits, so a given path
  // keeps its look from frame to frame. Each colour channel falls between 60 and 123.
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
  // The label goes to the middle of one of at most eight slots. With a height of 200, a block of
  // 40 and four slots, row 1 starts 160 * 1.5 / 4 = 60 below the top.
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
  // Adding 127 rounds the division to the nearest value: 128 with 128 gives 16511 / 255 = 64. A
  // fully opaque colour returns the holder's alpha unchanged.
  return static_cast<Uint8>((((e.colour >> 24) & 0xff) * alpha + 127) / 255);
}

void DrawPicture(SDL_Renderer* r, PictureCache& pictures, const std::string& path, const SDL_FRect& at,
                 Uint8 alpha) {
  const PictureCache::Entry& e = pictures.GetSized(path, static_cast<int>(std::lround(at.w)),
                                                   static_cast<int>(std::lround(at.h)));
  if (!e.texture) {
    DrawPlaceholder(r, path, at, alpha);
    return;
  }
  if (e.solid) {
    // A one-colour picture (the fade's grey): a fill is far cheaper than a blit.
    Uint8 a = FillAlpha(e, alpha);
    if (a == 0) return;
    SDL_SetRenderDrawBlendMode(r, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, Uint8(e.colour >> 16), Uint8(e.colour >> 8), Uint8(e.colour), a);
    SDL_RenderFillRectF(r, &at);
    // Put back because the fills of later placeholders are translucent and set no blend mode
    // themselves.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    return;
  }
  // Alpha and blend mode stay with the texture, which several looks may share and ReadTexture also
  // changes, so both are set before each copy.
  SDL_SetTextureAlphaMod(e.texture, alpha);
  SDL_SetTextureBlendMode(e.texture, e.opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (AtOwnSize(e, at.w, at.h)) {
    // Decoded at its drawing size: a plain copy, no scaling.
    SDL_Rect dst{static_cast<int>(std::lround(at.x)) + e.x, static_cast<int>(std::lround(at.y)) + e.y, e.w, e.h};
    SDL_RenderCopy(r, e.texture, nullptr, &dst);
  } else {
    // The texture may cover just a part of the full picture, so its offset is scaled together with
    // its size: at twice the full width, an offset of 10 becomes 20.
    float kx = at.w / static_cast<float>(e.fullW), ky = at.h / static_cast<float>(e.fullH);
    SDL_FRect dst{at.x + static_cast<float>(e.x) * kx, at.y + static_cast<float>(e.y) * ky,
                  static_cast<float>(e.w) * kx, static_cast<float>(e.h) * ky};
    SDL_RenderCopyF(r, e.texture, nullptr, &dst);
  }
}

// The small item picture sits inside the box frame, keeping its proportions.
SDL_FRect ItemInset(const SDL_FRect& box) {
  // A centred square of 72% of the shorter side: a box of 100 by 50 gets a side of 36, placed 32
  // from the left and 7 from the top.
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

// refY and refScale are in units of a game area 720 wide. The scale is cut to a whole number of at
// least 1, so 5 on an area 1080 wide becomes 7.5 and then 7. The caller sets the draw colour
// first.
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
    // Rounded up, so 0.3 seconds still reads as 1 and the reward counts as earned once no time is
    // left.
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

// Collects everything that decides the picture, so that Draw can skip a frame by comparing two
// values. The order of the lists is the drawing order, back to front; buttons follow the holders
// and therefore lie above them. ads may be null.
StageLook LookOf(const Stage& stage, const GameArea& area, const DesktopAds* ads) {
  StageLook look;
  look.x = area.x;
  look.y = area.y;
  look.w = area.w;
  look.h = area.h;
  // The mask and the alert change by the frame during fades and dialogs; the
  // layers behind them change when the view does.
  bool over = false;
  for (const Holder& h : stage.Holders()) {
    // Once the mask or the alert is reached, later holders go to the upper list too, which keeps
    // the stacking order. The test comes before the check for Shown so that a hidden mask still
    // marks the split; otherwise showing it would move layers between the lists and force a
    // rebuild of the view.
    over = over || h.Name() == "mask" || h.Name() == "alert";
    if (!h.Shown()) continue;
    Uint8 alpha = h.Tinted() ? AlphaByte(h.Alpha()) : 255;
    if (alpha == 0) continue;
    (over ? look.over : look.base).push_back({h.Picture(), alpha, h.Area()});
  }
  for (const Button& b : stage.Buttons()) {
    if (!b.Shown()) continue;
    if (!b.Image().empty()) look.over.push_back({b.Image(), 255, b.Area()});
    if (b.IsItemBox() && !b.ItemPicture().empty()) look.over.push_back({b.ItemPicture(), 255, b.Area(), true});
  }
  if (ads) {
    look.banner = ads->BannerShown() && !ads->Covering();
    look.adCard = static_cast<int>(ads->card());
    // Whole seconds, as displayed, so the countdown causes a new frame when its number changes and
    // not on each call.
    if (ads->card() == DesktopAds::Card::Rewarded) look.adSeconds = static_cast<int>(std::ceil(ads->Remaining()));
  }
  return look;
}

namespace {

void DrawLooks(SDL_Renderer* r, PictureCache& pictures, std::span<const PictureLook> looks, const GameArea& area) {
  for (const PictureLook& l : looks) {
    SDL_FRect at = ToFRect(ToPixels(area, l.area.x0, l.area.y0, l.area.x1, l.area.y1));
    DrawPicture(r, pictures, l.picture, l.inset ? ItemInset(at) : at, l.alpha);
  }
}

// Pictures used from here on are kept through this frame.
void BeginPictures(PictureCache& pictures, const GameArea& area) {
  // Pixels per stage unit: an area 1080 wide gives 1.5. A changed scale empties the cache, so
  // pictures are decoded anew after a resize.
  pictures.SetScale(static_cast<float>(area.w) / 720.0f);
  pictures.BeginFrame();
}

// dst = view * (255 - a) / 255 + over * a / 255 per byte, both divisions
// truncated: what the software renderer computes for a blended fill, and for
// an opaque picture blitted with an alpha. Explicit 16-byte vectors, because
// -O2 does not vectorise the plain loop; x / 255 is (x + 1 + (x >> 8)) >> 8
// for every x up to 255 * 255.
using Bytes16 = std::uint8_t __attribute__((vector_size(16)));
using Words16 = std::uint16_t __attribute__((vector_size(32)));
// Example: view 200, over 100 and a 64 give 38200 / 255 = 149 plus 6400 / 255 = 25, so 174. The
// weights add up to 255, so neither the 16-bit steps nor the sum overflow. The alpha byte is mixed
// like the others, and 255 over 255 stays 255. dst gets exactly the given number of bytes; the
// loop below finishes what does not fill 16.
void MixSpan(const std::uint8_t* view, const std::uint8_t* over, std::uint8_t* dst, std::size_t bytes,
             std::uint8_t a) {
  const std::uint16_t keep = static_cast<std::uint16_t>(255 - a), take = a;
  std::size_t i = 0;
  for (; i + 16 <= bytes; i += 16) {
    Bytes16 v, o;
    std::memcpy(&v, view + i, sizeof v);
    std::memcpy(&o, over + i, sizeof o);
    Words16 x = __builtin_convertvector(v, Words16) * keep, y = __builtin_convertvector(o, Words16) * take;
    x = ((x + 1 + (x >> 8)) >> 8) + ((y + 1 + (y >> 8)) >> 8);
    Bytes16 out = __builtin_convertvector(x, Bytes16);
    std::memcpy(dst + i, &out, sizeof out);
  }
  for (; i < bytes; ++i) {
    unsigned x = view[i] * unsigned{keep}, y = over[i] * unsigned{take};
    dst[i] = static_cast<std::uint8_t>(((x + 1 + (x >> 8)) >> 8) + ((y + 1 + (y >> 8)) >> 8));
  }
}

bool IsSoftware(SDL_Renderer* r) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

void Clear(SDL_Renderer* r) {
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
}

// The pixels of a texture, by copying it onto a target and reading that back.
bool ReadTexture(SDL_Renderer* r, SDL_Texture* texture, int w, int h, SDL_Surface* into) {
  SDL_Texture* target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  bool read = target && SDL_SetRenderTarget(r, target) == 0;
  if (read) {
    // The pixels must arrive unchanged, without the alpha of an earlier draw. DrawPicture sets
    // both values again before it uses the texture.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(texture, 255);
    read = SDL_RenderCopy(r, texture, nullptr, nullptr) == 0 &&
           SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, into->pixels, into->pitch) == 0;
    SDL_SetRenderTarget(r, nullptr);
  }
  if (target) SDL_DestroyTexture(target);
  return read;
}

}  // namespace

// Has to run while the renderer still exists, because SDL destroys a renderer's textures along
// with it.
Painter::~Painter() { DropBase(); }

// Pointers are cleared, so a second call does nothing. Forgetting overOf_ makes Veiled read its
// picture again.
void Painter::DropBase() {
  if (base_) SDL_DestroyTexture(base_);
  if (veiled_) SDL_DestroyTexture(veiled_);
  if (viewCopy_) SDL_FreeSurface(viewCopy_);
  if (overCopy_) SDL_FreeSurface(overCopy_);
  base_ = veiled_ = nullptr;
  viewCopy_ = overCopy_ = nullptr;
  overOf_.clear();
}

// Works out which pixels of the view the look covers, then writes the whole view, with those
// pixels blended, into a streaming texture. Each null return leaves the look to DrawLooks, so a
// failure here costs speed and not the picture. BuildBase must have succeeded first, since the
// view is read from base_.
SDL_Texture* Painter::Veiled(SDL_Renderer* r, PictureCache& pictures, const PictureLook& veil, const GameArea& area) {
  if (veil.inset || !IsSoftware(r)) return nullptr;
  PixelRect p = ToPixels(area, veil.area.x0, veil.area.y0, veil.area.x1, veil.area.y1);
  const PictureCache::Entry& e = pictures.GetSized(veil.picture, static_cast<int>(std::lround(p.w)),
                                                   static_cast<int>(std::lround(p.h)));
  if (!e.texture) return nullptr;
  // The pixels the renderer would cover: a fill truncates its rectangle, a
  // picture at its own size is copied to the rounded place. A picture drawn
  // scaled or with transparency, or a veil reaching past the view, is left to
  // the renderer.
  int x0 = 0, y0 = 0, w = 0, h = 0;
  Uint8 a = veil.alpha;
  if (e.solid) {
    // Measured from the corner of the game area, because the composed view starts there and not at
    // the window's corner.
    x0 = static_cast<int>(p.x) - area.x;
    y0 = static_cast<int>(p.y) - area.y;
    w = static_cast<int>(p.w);
    h = static_cast<int>(p.h);
    a = FillAlpha(e, veil.alpha);
  } else if (e.opaque && AtOwnSize(e, p.w, p.h)) {
    x0 = static_cast<int>(std::lround(p.x)) + e.x - area.x;
    y0 = static_cast<int>(std::lround(p.y)) + e.y - area.y;
    w = e.w;
    h = e.h;
  }
  // Width and height are still 0 for a scaled or translucent picture, so this test turns those
  // away as well.
  if (x0 < 0 || y0 < 0 || w <= 0 || h <= 0 || x0 + w > baseW_ || y0 + h > baseH_) return nullptr;
  // Reading back is slow, so one copy serves all frames of a fade until BuildBase clears the flag.
  if (!viewCopied_) {
    if (!viewCopy_) viewCopy_ = SDL_CreateRGBSurfaceWithFormat(0, baseW_, baseH_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!viewCopy_ || SDL_SetRenderTarget(r, base_) != 0) return nullptr;
    viewCopied_ = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, viewCopy_->pixels, viewCopy_->pitch) == 0;
    SDL_SetRenderTarget(r, nullptr);
    if (!viewCopied_) return nullptr;
  }
  // What lies over the view, row by row: one row of the colour, or the picture.
  const std::uint8_t* over = nullptr;
  // A pitch of 0 makes each row of the veil read the same single row of colour.
  std::ptrdiff_t overPitch = 0;
  if (e.solid) {
    colourRow_.assign(static_cast<std::size_t>(w), e.colour | 0xff000000);  // an opaque fill
    over = reinterpret_cast<const std::uint8_t*>(colourRow_.data());
  } else {
    if (overOf_ != veil.picture || !overCopy_ || overCopy_->w != w || overCopy_->h != h) {
      if (overCopy_) SDL_FreeSurface(overCopy_);
      overCopy_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
      // Forgotten before the read, so that a failed one is not taken for a valid copy next time.
      overOf_.clear();
      if (!overCopy_ || !ReadTexture(r, e.texture, w, h, overCopy_)) return nullptr;
      overOf_ = veil.picture;
    }
    over = static_cast<const std::uint8_t*>(overCopy_->pixels);
    overPitch = overCopy_->pitch;
  }
  if (!veiled_) veiled_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, baseW_, baseH_);
  void* pixels = nullptr;
  int pitch = 0;
  if (!veiled_ || SDL_LockTexture(veiled_, nullptr, &pixels, &pitch) != 0) return nullptr;
  std::size_t row = static_cast<std::size_t>(baseW_) * 4, left = static_cast<std::size_t>(x0) * 4,
              mid = static_cast<std::size_t>(w) * 4;
  // A locked streaming texture does not promise its old content, so every row is written, not just
  // the veiled ones. With a view 720 wide and a veil of 700 at x 10, a row is 40 bytes copied,
  // 2800 mixed and 40 copied.
  for (int y = 0; y < baseH_; ++y) {
    const auto* src = static_cast<const std::uint8_t*>(viewCopy_->pixels) + static_cast<std::ptrdiff_t>(y) * viewCopy_->pitch;
    auto* dst = static_cast<std::uint8_t*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch;
    if (y < y0 || y >= y0 + h) {
      std::memcpy(dst, src, row);
      continue;
    }
    std::memcpy(dst, src, left);
    MixSpan(src + left, over + (y - y0) * overPitch, dst + left, mid, a);
    std::memcpy(dst + left + mid, src + left + mid, row - left - mid);
  }
  SDL_UnlockTexture(veiled_);
  return veiled_;
}

void Painter::BuildBase(SDL_Renderer* r, PictureCache& pictures, const StageLook& look) {
  if (base_ && (baseOwner_ != r || baseW_ != look.w || baseH_ != look.h)) DropBase();
  // The surface can be reused, but its pixels belong to the view that is about to be replaced.
  viewCopied_ = false;
  if (!base_) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE))
      base_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, look.w, look.h);
    // Recorded even if no texture could be made, because Draw uses it to tell whether the last
    // frame was drawn on this renderer.
    baseOwner_ = r;
    baseW_ = look.w;
    baseH_ = look.h;
  }
  baseValid_ = false;
  if (!base_ || SDL_SetRenderTarget(r, base_) != 0) return;
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  // The texture holds the game area alone, so drawing starts at 0, 0; Draw adds the window offset
  // when copying. That is why a moved area needs no rebuild.
  DrawLooks(r, pictures, look.base, GameArea{0, 0, look.w, look.h});
  SDL_SetRenderTarget(r, nullptr);
  baseValid_ = true;
  ++baseBuilds_;
}

bool Painter::Draw(SDL_Renderer* r, PictureCache& pictures, const Stage& stage, const GameArea& area,
                   const DesktopAds* ads, double now) {
  StageLook look = LookOf(stage, area, ads);
  bool shown = drawn_ && baseOwner_ == r;
  if (shown && look == last_) {
    waitingSince_ = -1;
    return false;
  }
  bool rebuild = !baseValid_ || baseOwner_ != r || look.base != last_.base || look.w != last_.w || look.h != last_.h;
  BeginPictures(pictures, area);
  bool ready = true;
  auto check = [&](const std::vector<PictureLook>& looks) {
    // Ready is called before the && so that each missing picture is requested now, instead of one
    // after another on later frames.
    for (const PictureLook& l : looks) ready = pictures.Ready(l.picture) && ready;
  };
  if (rebuild) check(look.base);
  check(look.over);
  if (!ready && shown) {
    // Returning false leaves last_ as it was, so the next call tries again. If the wait began at
    // 5.00, a call at 5.05 keeps the old frame and one at 5.12 draws regardless. The value -1
    // means that no wait is running.
    if (waitingSince_ < 0) waitingSince_ = now;
    if (now - waitingSince_ < kMaxDecodeWait) return false;
  }
  waitingSince_ = -1;
  if (rebuild) BuildBase(r, pictures, look);
  // The composed view covers every pixel unless the window letterboxes it.
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(r, &outW, &outH);
  // Just the first look can be blended this way, because it lies directly on the view; the others
  // need it beneath them.
  SDL_Texture* view = baseValid_ && !look.over.empty() ? Veiled(r, pictures, look.over.front(), area) : nullptr;
  std::size_t veiled = view ? 1 : 0;  // the looks over the view already drawn into it
  if (view) ++veiledFrames_;
  else view = base_;
  if (!baseValid_ || area.x != 0 || area.y != 0 || area.w != outW || area.h != outH) Clear(r);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  if (baseValid_) {
    SDL_SetTextureBlendMode(view, SDL_BLENDMODE_NONE);
    SDL_Rect dst{area.x, area.y, area.w, area.h};
    SDL_RenderCopy(r, view, nullptr, &dst);
  } else {
    // Without a composed texture the layers are drawn straight to the window, and baseValid_ stays
    // false, so the next drawn frame tries to build it again.
    DrawLooks(r, pictures, look.base, area);
  }
  DrawLooks(r, pictures, std::span<const PictureLook>(look.over).subspan(veiled), area);
  if (ads) DrawAds(r, *ads, area);
  last_ = std::move(look);
  drawn_ = true;
  return true;
}

void DrawFrame(SDL_Renderer* r, PictureCache& pictures, const Stage& stage, const GameArea& area,
               const DesktopAds* ads) {
  BeginPictures(pictures, area);
  Clear(r);
  StageLook look = LookOf(stage, area, ads);
  DrawLooks(r, pictures, look.base, area);
  DrawLooks(r, pictures, look.over, area);
  if (ads) DrawAds(r, *ads, area);
}

}  // namespace dome::sdl
