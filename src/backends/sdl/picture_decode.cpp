#include "backends/sdl/picture_decode.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>
#include <type_traits>

#include "backends/sdl/linear_stretch.h"
#include "backends/sdl/picture_file.h"
#include "util/png_crop.h"

namespace dome::sdl {

namespace {

// Overlays (a lit button, a piece on a grid) are mostly transparent pictures
// of the whole view: blending only their visible part saves most of the work.
SDL_Surface* CropTransparentMargins(SDL_Surface* s, Decoded& d) {
  VisibleBox box(s->w, s->h);
  for (int y = 0; y < s->h; ++y)
    box.Add(reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch), s->w, y);
  int x0 = box.x0, y0 = box.y0, x1 = box.x1, y1 = box.y1;
  if (x1 < 0) x0 = y0 = x1 = y1 = 0;  // all transparent: one clear pixel
  int w = x1 - x0 + 1, h = y1 - y0 + 1;
  if (static_cast<long>(w) * h * 10 > static_cast<long>(s->w) * s->h * 9) return s;
  SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!part) return s;
  for (int y = 0; y < h; ++y)
    std::memcpy(static_cast<Uint8*>(part->pixels) + y * part->pitch,
                static_cast<const Uint8*>(s->pixels) + (y0 + y) * s->pitch + x0 * 4, static_cast<std::size_t>(w) * 4);
  SDL_FreeSurface(s);
  d.x = x0;
  d.y = y0;
  return part;
}

}  // namespace

namespace {

// The file's bytes into `bytes` (its buffer reused); false if it cannot be read.
bool ReadFile(const std::string& file, std::string& bytes) {
  bytes.clear();
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const std::streamoff size = in.tellg();
  if (size < 0) return false;
  bytes.resize(static_cast<std::size_t>(size));
  in.seekg(0);
  return static_cast<bool>(in.read(bytes.data(), size));
}

// A pixel as ARGB: a surface without alpha channel is opaque.
Uint32 Pixel(const SDL_Surface* s, int x, int y) {
  Uint32 p = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
  return s->format->Amask ? p : p | 0xff000000u;
}

bool Opaque(const SDL_Surface* s) {
  if (!s->format->Amask) return true;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x)
      if (Pixel(s, x, y) >> 24 != 0xff) return false;
  return true;
}

bool Solid(const SDL_Surface* s) {
  Uint32 first = Pixel(s, 0, 0);
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x)
      if (Pixel(s, x, y) != first) return false;
  return true;
}

int Scaled(int v, float scale) { return static_cast<int>(std::lround(static_cast<float>(v) * scale)); }


// Through SDL_image: every kind of PNG it reads.
Decoded DecodeBySdl(std::string& bytes, float scale) {
  Decoded d;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!loaded) return d;
  // A picture stored cropped: the part's place and the whole size at this scale.
  std::optional<PngCrop> crop = ReadPngCrop(bytes);
  // The chunk is outside input too: the part must lie inside a whole picture
  // of a size the game can draw.
  if (crop && (crop->fullW > kMaxPictureSide || crop->fullH > kMaxPictureSide ||
               static_cast<long>(crop->fullW) * crop->fullH > kMaxPicturePixels ||
               crop->x > crop->fullW - loaded->w || crop->y > crop->fullH - loaded->h)) {
    SDL_FreeSurface(loaded);
    d.problem = "has a place (dome-crop) outside its whole picture";
    return d;
  }
  // One pixel format for every texture: the renderer copies rows without converting.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!argb) return d;
  if (crop && scale != 1 && (crop->x != 0 || crop->y != 0 || argb->w != crop->fullW || argb->h != crop->fullH)) {
    // Scaled, the part's edge pixels blend with the margin around it, and its
    // pixels fall on the whole picture's grid: it is scaled in its whole
    // picture, so that it draws exactly as the whole picture does (the margin
    // is still never decoded from the file).
    SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, crop->fullW, crop->fullH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect at{crop->x, crop->y, argb->w, argb->h};
    SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_NONE);
    bool placed = whole && SDL_BlitSurface(argb, nullptr, whole, &at) == 0;
    SDL_FreeSurface(argb);
    if (!placed) {
      if (whole) SDL_FreeSurface(whole);
      return d;
    }
    argb = whole;
    crop.reset();
  }
  // An opaque picture of more than one colour has no alpha channel from here
  // on: drawn, it is a plain copy, and faded the renderer's fast blend. (Its
  // scaled pixels are the same either way: the channels scale apart.)
  if (Opaque(argb) && !Solid(argb)) {
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(argb, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(argb);
    if (!rgb) return d;
    argb = rgb;
  }
  int w = std::max(1, Scaled(argb->w, scale)), h = std::max(1, Scaled(argb->h, scale));
  if (crop) {
    d.x = Scaled(crop->x, scale);
    d.y = Scaled(crop->y, scale);
    w = std::max(1, Scaled(crop->x + argb->w, scale) - d.x);
    h = std::max(1, Scaled(crop->y + argb->h, scale) - d.y);
  }
  if (w != argb->w || h != argb->h) {
    // Scaled once here, so that drawing is a plain copy each frame.
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, argb->format->format);
    if (scaled && SDL_SoftStretchLinear(argb, nullptr, scaled, nullptr) == 0) {
      SDL_FreeSurface(argb);
      argb = scaled;
    } else if (scaled) {
      SDL_FreeSurface(scaled);
    }
  }
  d.opaque = Opaque(argb);
  d.solid = Solid(argb);
  d.colour = Pixel(argb, 0, 0);
  d.fullW = crop ? Scaled(crop->fullW, scale) : argb->w;
  d.fullH = crop ? Scaled(crop->fullH, scale) : argb->h;
  // A part that is itself a whole picture's worth of colour needs no more.
  if (crop && (d.solid || d.opaque)) {
    d.surface = argb;
    // One colour over only part of the picture is not the whole picture's colour.
    if (d.solid && (argb->w != d.fullW || argb->h != d.fullH)) d.solid = false;
    return d;
  }
  // A whole picture given with --assets: its transparent margins go now.
  int x = d.x, y = d.y;
  d.surface = d.opaque || d.solid ? argb : CropTransparentMargins(argb, d);
  if (d.surface != argb) {
    d.x += x;
    d.y += y;
  }
  return d;
}

// What SDL_image's path makes of a PNG that ReadPng read, made from its
// pixels: the same surface, place and flags, byte for byte. A transparent
// picture is stretched only where it is not transparent, a cropped one only
// around its part; the pixels come straight into the kept surface.
class FromPixels {
 public:
  FromPixels(const PngPixels& src, const std::optional<PngCrop>& crop, float scale, DecodeBuffers& buffers)
      : src_(src), buffers_(buffers) {
    // Scaled, a part is placed in its whole picture (as SDL_image's path
    // does), so that its edges blend with the margin as the whole's do.
    expanded_ = crop && scale != 1 &&
                (crop->x != 0 || crop->y != 0 || src.w != crop->fullW || src.h != crop->fullH);
    direct_ = crop && !expanded_;
    vw_ = expanded_ ? crop->fullW : src.w;
    vh_ = expanded_ ? crop->fullH : src.h;
    ox_ = expanded_ ? crop->x : 0;
    oy_ = expanded_ ? crop->y : 0;
    const bool opaque = !expanded_ && src.opaque;
    const bool solid = expanded_ ? src.solid && src.pixels[0] == 0 : src.solid;
    rgb_ = opaque && !solid;
    w_ = std::max(1, Scaled(vw_, scale));
    h_ = std::max(1, Scaled(vh_, scale));
    if (direct_) {
      d_.x = Scaled(crop->x, scale);
      d_.y = Scaled(crop->y, scale);
      w_ = std::max(1, Scaled(crop->x + src.w, scale) - d_.x);
      h_ = std::max(1, Scaled(crop->y + src.h, scale) - d_.y);
    }
    d_.fullW = direct_ ? Scaled(crop->fullW, scale) : w_;
    d_.fullH = direct_ ? Scaled(crop->fullH, scale) : h_;
    stretch_ = w_ != vw_ || h_ != vh_;
    if (stretch_) {
      columns_ = StretchAxis(vw_, w_);
      rows_ = StretchAxis(vh_, h_);
    }
  }

  Decoded Make() {
    SDL_Rect r{0, 0, w_, h_};
    if (!rgb_ && src_.x1 >= 0) r = Touched();
    // Mostly transparent: only the part that shows is kept, made from the
    // rows and columns that reach it.
    if (r.w > 0 && static_cast<long>(r.w) * r.h * 10 <= static_cast<long>(w_) * h_ * 9) {
      if (std::optional<Decoded> part = Part(r)) return *part;
    }
    return Whole();
  }

 private:
  static int Scaled(int v, float scale) { return static_cast<int>(std::lround(static_cast<float>(v) * scale)); }

  // Row y of the picture as stretched (a part: placed in its margins).
  const std::uint32_t* Row(int y) {
    if (!expanded_) return src_.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(src_.w);
    std::vector<std::uint32_t>& row = buffers_.rows[y & 1];
    row.assign(static_cast<std::size_t>(vw_) + 2, 0);
    if (y >= oy_ && y < oy_ + src_.h)
      std::memcpy(row.data() + ox_, src_.pixels.data() + static_cast<std::size_t>(y - oy_) * src_.w,
                  static_cast<std::size_t>(src_.w) * 4);
    return row.data();
  }

  // Output pixels [x0, x1) of row y into `out`.
  void Output(int y, int x0, int x1, std::uint32_t* out) {
    if (!stretch_) {
      std::memcpy(out, Row(y) + x0, static_cast<std::size_t>(x1 - x0) * 4);
    } else {
      const int at = rows_.first[static_cast<std::size_t>(y)], f = rows_.weight[static_cast<std::size_t>(y)];
      const std::uint32_t* r0 = Row(at);
      const std::uint32_t* r1 = f ? Row(at + 1) : r0;
      StretchRow(r0, r1, f, columns_, x0, x1, out, buffers_.mixed);
    }
    // Without an alpha channel the fourth byte is SDL's: zero.
    if (rgb_)
      for (int x = 0; x < x1 - x0; ++x) out[x] &= 0x00ffffffu;
  }

  // The output span [lo, hi] whose taps reach inputs [from, to] on one axis.
  static std::pair<int, int> Reach(const StretchTaps& t, int n, int from, int to, bool stretch) {
    if (!stretch) return {from, to};
    int lo = n, hi = -1;
    for (int i = 0; i < n; ++i) {
      const int a = t.first[static_cast<std::size_t>(i)];
      const bool touches = (a >= from && a <= to) || (t.weight[static_cast<std::size_t>(i)] > 0 && a + 1 >= from && a + 1 <= to);
      if (touches) {
        lo = std::min(lo, i);
        hi = i;
      }
    }
    return {lo, hi};
  }

  // The output rectangle outside which every pixel is clear.
  SDL_Rect Touched() const {
    auto [x0, x1] = Reach(columns_, w_, ox_ + src_.x0, ox_ + src_.x1, stretch_);
    auto [y0, y1] = Reach(rows_, h_, oy_ + src_.y0, oy_ + src_.y1, stretch_);
    if (direct_ && !stretch_) {
      // Not stretched, the output is the part itself.
      x0 = src_.x0, x1 = src_.x1, y0 = src_.y0, y1 = src_.y1;
    }
    if (x1 < x0 || y1 < y0) return {0, 0, 0, 0};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
  }

  SDL_Surface* NewSurface(int w, int h, Uint32 format) {
    return buffers_.newSurface ? buffers_.newSurface(w, h, format)
                               : SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
  }

  // Only the part inside `r`, cut to its pixels that are not clear. Nothing
  // outside it shows, so the picture is neither opaque nor one colour.
  std::optional<Decoded> Part(const SDL_Rect& r) {
    // Made in its surface: its visible box is nearly always all of it.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, r.w, r.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return std::nullopt;
    auto rowOf = [](SDL_Surface* of, int y) {
      return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(of->pixels) + static_cast<std::ptrdiff_t>(y) * of->pitch);
    };
    VisibleBox box(r.w, r.h);
    for (int y = 0; y < r.h; ++y) {
      Output(r.y + y, r.x, r.x + r.w, rowOf(s, y));
      box.Add(rowOf(s, y), r.w, y);
    }
    if (box.x1 < 0) {  // nothing shows after all: the whole decides
      SDL_FreeSurface(s);
      return std::nullopt;
    }
    const int x0 = box.x0, y0 = box.y0, x1 = box.x1, y1 = box.y1;
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    if (w != r.w || h != r.h) {
      SDL_Surface* cut = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
      if (!cut) {
        SDL_FreeSurface(s);
        return std::nullopt;
      }
      for (int y = 0; y < h; ++y) std::memcpy(rowOf(cut, y), rowOf(s, y0 + y) + x0, static_cast<std::size_t>(w) * 4);
      SDL_FreeSurface(s);
      s = cut;
    }
    Decoded d = d_;
    d.surface = s;
    std::uint32_t corner = 0;  // the whole output's first pixel, as SDL_image's path reads it
    Output(0, 0, 1, &corner);
    d.colour = corner;
    d.x += r.x + x0;
    d.y += r.y + y0;
    return d;
  }

  // Every pixel, then what SDL_image's path decides on them.
  Decoded Whole() {
    Decoded d = d_;
    const Uint32 format = rgb_ ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    SDL_Surface* s = NewSurface(w_, h_, format);
    if (!s) return {};
    bool opaque = true, solid = true;
    std::uint32_t first = 0;
    const std::uint32_t fill = rgb_ ? 0xff000000u : 0;  // as a pixel is read: opaque without alpha
    auto rowOf = [s](int y) {
      return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
    };
    for (int y = 0; y < h_; ++y) {
      std::uint32_t* row = rowOf(y);
      Output(y, 0, w_, row);
      if (y == 0) first = row[0] | fill;
      // A check that failed is not made again.
      for (int x = 0; x < w_ && solid; ++x) solid = (row[x] | fill) == first;
      if (!rgb_)
        for (int x = 0; x < w_ && opaque; ++x) opaque = (row[x] >> 24) == 0xff;
    }
    // The visible part's place, only where it is cut out.
    VisibleBox box(w_, h_);
    if (!opaque && !solid)
      for (int y = 0; y < h_; ++y) box.Add(rowOf(y), w_, y);
    int x0 = box.x0, y0 = box.y0, x1 = box.x1, y1 = box.y1;
    d.opaque = opaque;
    d.solid = solid;
    d.colour = first;
    if (direct_ && (d.solid || d.opaque)) {
      d.surface = s;
      if (d.solid && (s->w != d.fullW || s->h != d.fullH)) d.solid = false;
      return d;
    }
    if (d.opaque || d.solid) {
      d.surface = s;
      return d;
    }
    if (x1 < 0) x0 = y0 = x1 = y1 = 0;  // all clear: one clear pixel
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    d.surface = s;
    if (static_cast<long>(w) * h * 10 > static_cast<long>(w_) * h_ * 9) return d;
    SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!part) return d;
    for (int y = 0; y < h; ++y)
      std::memcpy(static_cast<Uint8*>(part->pixels) + static_cast<std::ptrdiff_t>(y) * part->pitch,
                  static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y0 + y) * s->pitch + x0 * 4,
                  static_cast<std::size_t>(w) * 4);
    SDL_FreeSurface(s);
    d.surface = part;
    d.x += x0;
    d.y += y0;
    return d;
  }

  const PngPixels& src_;
  DecodeBuffers& buffers_;
  Decoded d_;
  bool expanded_ = false, direct_ = false, rgb_ = false, stretch_ = false;
  int vw_ = 0, vh_ = 0, ox_ = 0, oy_ = 0, w_ = 0, h_ = 0;
  StretchTaps columns_, rows_;
};

}  // namespace

Decoded DecodePicture(const std::string& file, float scale, DecodeBuffers* reuse) {
  Decoded d;
  if (file.empty()) return d;
  d.problem = CheckPictureFile(file);
  if (!d.problem.empty()) return d;
  DecodeBuffers own;
  DecodeBuffers& b = reuse ? *reuse : own;
  const PngRead read = ReadPng(file, b.source, b.head, d.problem);
  if (read == PngRead::Damaged) return d;
  if (read == PngRead::Read) {
    std::optional<PngCrop> crop = ReadPngCrop(b.head);
    const PngPixels& s = b.source;
    // The chunk is outside input too: the part must lie inside a whole
    // picture of a size the game can draw.
    if (crop && (crop->fullW > kMaxPictureSide || crop->fullH > kMaxPictureSide ||
                 static_cast<long>(crop->fullW) * crop->fullH > kMaxPicturePixels || crop->x > crop->fullW - s.w ||
                 crop->y > crop->fullH - s.h)) {
      d.problem = "has a place (dome-crop) outside its whole picture";
      return d;
    }
    return FromPixels(s, crop, scale, b).Make();
  }
  // Another kind of PNG, whole: SDL_image reads it (and says why not).
  std::string bytes;
  if (!ReadFile(file, bytes)) bytes.clear();
  return DecodeBySdl(bytes, scale);
}

void TrimBuffers(DecodeBuffers& b) {
  // A view picture (720 x 880, four bytes a pixel) as inflated, and its
  // image data at about twice the usual size.
  constexpr std::size_t kPixels = (720 * 4 + 1) * 880 / 4 + 4, kData = std::size_t{512} << 10;
  auto trim = [](auto& v, std::size_t most) {
    if (v.capacity() > most) std::remove_reference_t<decltype(v)>().swap(v);
  };
  trim(b.source.pixels, kPixels);
  trim(b.source.data, kData);
}

Decoded DecodePictureBySdl(const std::string& file, float scale) {
  Decoded d;
  d.problem = CheckPictureFile(file);
  if (!d.problem.empty()) return d;
  std::string bytes;
  ReadFile(file, bytes);
  return DecodeBySdl(bytes, scale);
}

}  // namespace dome::sdl
