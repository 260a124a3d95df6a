/*
 * Blends 32-bit pixels straight into a surface using integer formulas that follow SDL's. Each of
 * the four blenders has a Can... test that must be asked first, because the blenders do not check
 * the formats themselves. The two row blenders trust their rectangles and take a range of rows,
 * while the fill and the picture blit cut their work to the target's clip rect. With SSE2 a row
 * goes four pixels at a time and the scalar `one` finishes it, so both paths must compute
 * identical values or the last columns would differ from the rest.
 */
#include "backends/sdl/fade.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace dome::sdl {

namespace {

// The 32-bit pixel at (x, y) of a surface, the start of a run along its row.
const Uint32* PixelAt(const SDL_Surface* s, int x, int y) {
  // The pitch is in bytes, so the row is stepped on a byte pointer; x is added after the cast and
  // counts pixels.
  return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch) +
         x;
}
Uint32* PixelAt(SDL_Surface* s, int x, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch) + x;
}

// SDL's blend of the source's channels over the destination's, one 8-bit
// channel at a time at its multiplier in `mult` (0 leaves the channel out).
Uint32 BlendChannels(Uint32 s, Uint32 d, Uint32 mult) {
  Uint32 out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    Uint32 m = (mult >> shift) & 0xff;
    if (!m) continue;
    Uint32 sc = (s >> shift) & 0xff, dc = (d >> shift) & 0xff;
    // A source darker than the destination makes the difference wrap, and the masks undo it. With
    // s = 0, d = 255, m = 128, diff is 32896, its high byte 128, and 255 + 128 = 383 masks to 127.
    Uint32 diff = ((sc - dc) * m) & 0xffff;
    out |= ((dc + (diff >> 8)) & 0xff) << shift;
  }
  return out;
}

}  // namespace

bool CanFadeRows(const SDL_PixelFormat* view, const SDL_PixelFormat* target) {
  auto eightBit = [](const SDL_PixelFormat* f) {
    // No loss means a channel has all 8 bits, and a shift divisible by 8 means it fills one whole
    // byte, which the bytewise arithmetic relies on.
    return f->BytesPerPixel == 4 && f->Rloss == 0 && f->Gloss == 0 && f->Bloss == 0 && f->Rshift % 8 == 0 &&
           f->Gshift % 8 == 0 && f->Bshift % 8 == 0;
  };
  // The same places of the channels: SDL's blend of such formats works on
  // the bytes as they lie.
  return eightBit(view) && eightBit(target) && !view->Amask && view->Rshift == target->Rshift &&
         view->Gshift == target->Gshift && view->Bshift == target->Bshift;
}

// y0 and y1 count from the top of both rectangles, and the width comes from `to` alone. Nothing is
// clipped, so the rows must lie inside both surfaces.
void FadeRows(const SDL_Surface* view, const SDL_Rect& from, SDL_Surface* target, const SDL_Rect& to, Uint32 fill,
              Uint8 alpha, int y0, int y1) {
  const SDL_PixelFormat* tf = target->format;
  const Uint32 colour = tf->Rmask | tf->Gmask | tf->Bmask;
  const Uint32 amask = tf->Amask;
  // SDL's blend with a surface alpha: per channel d + (((s - d) * a) >> 8) in
  // 16 bits, the other byte kept from the destination (or its alpha mask set);
  // at one half, ((s & 0xfe) + (d & 0xfe)) / 2 + (s & d & 1) with only the
  // alpha mask beside it.
  const bool half = alpha == 128 && colour == 0x00ffffffu;
  const Uint32 rest = half ? amask : (fill & ~colour) | amask;
  const Uint32 a = alpha;
  // Masking with the colour bits gives the fourth byte a multiplier of 0, so BlendChannels skips
  // it and `rest` supplies it.
  const Uint32 mult = ((a | a << 8 | a << 16 | a << 24) & colour);
  // Clearing each channel's low bit before the shift stops it from sliding into the channel below.
  // The halves add up to at most 127 + 127 + 1 = 255, so no carry crosses channels.
  const Uint32 fillHalf = (fill & 0x00fefefeu) >> 1;
  auto one = [&](Uint32 s) -> Uint32 {
    if (half) return (((s & 0x00fefefeu) >> 1) + fillHalf + (s & fill & 0x00010101u)) | rest;
    return (BlendChannels(s, fill, mult) & colour) | rest;
  };
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  // The lanes hold the fill twice, and as it is one colour the same register serves the low and
  // the high pixel pair.
  const __m128i d16 = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(fill)), zero);
  const __m128i a16 = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(mult)), zero);
  const __m128i keep = _mm_set1_epi32(static_cast<int>(colour));
  const __m128i restV = _mm_set1_epi32(static_cast<int>(rest));
  const __m128i halfMask = _mm_set1_epi32(0x00fefefe), lowBit = _mm_set1_epi32(static_cast<int>(fill & 0x00010101u));
  const __m128i fillHalfV = _mm_set1_epi32(static_cast<int>(fillHalf));
#endif
  for (int y = y0; y < y1; ++y) {
    const auto* s = PixelAt(view, from.x, from.y + y);
    auto* d = PixelAt(target, to.x, to.y + y);
    int x = 0;
#if defined(__SSE2__)
    // A width of 10 takes two groups of four here and leaves pixels 8 and 9 to the scalar loop;
    // the bound keeps loads and stores inside the row.
    for (; x + 4 <= to.w; x += 4) {
      __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
      __m128i out;
      if (half) {
        out = _mm_add_epi32(_mm_srli_epi32(_mm_and_si128(v, halfMask), 1), fillHalfV);
        out = _mm_add_epi32(out, _mm_and_si128(v, lowBit));
      } else {
        __m128i lo = _mm_unpacklo_epi8(v, zero), hi = _mm_unpackhi_epi8(v, zero);
        // The low 16 bits of the product and the unsigned shift match the scalar `& 0xffff` and
        // `>> 8`, wrapped differences included.
        lo = _mm_srli_epi16(_mm_mullo_epi16(_mm_sub_epi16(lo, d16), a16), 8);
        hi = _mm_srli_epi16(_mm_mullo_epi16(_mm_sub_epi16(hi, d16), a16), 8);
        // The mask has to come before the pack, which saturates: a wrapped sum of 383 would become
        // 255 instead of 127.
        lo = _mm_and_si128(_mm_add_epi16(lo, d16), _mm_set1_epi16(0xff));
        hi = _mm_and_si128(_mm_add_epi16(hi, d16), _mm_set1_epi16(0xff));
        out = _mm_and_si128(_mm_packus_epi16(lo, hi), keep);
      }
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm_or_si128(out, restV));
    }
#endif
    for (; x < to.w; ++x) d[x] = one(s[x]);
  }
}

bool CanBlendRows(const SDL_PixelFormat* source, const SDL_PixelFormat* under, const SDL_PixelFormat* target) {
  // Since source and under share one format, testing under against the target covers the source as
  // well.
  return source->format == under->format && CanFadeRows(under, target);
}

void BlendRows(const SDL_Surface* source, const SDL_Rect& from, const SDL_Surface* under, const SDL_Rect& at,
               SDL_Surface* target, const SDL_Rect& to, Uint8 alpha, int y0, int y1) {
  const SDL_PixelFormat* tf = target->format;
  const Uint32 colour = tf->Rmask | tf->Gmask | tf->Bmask;
  // As FadeRows, with the pixel under it (copied onto the window first: byte
  // for byte, or given the window's alpha) in place of the fill.
  const Uint32 amask = tf->Amask;
  const bool half = alpha == 128 && colour == 0x00ffffffu;
  const Uint32 a = alpha;
  const Uint32 mult = ((a | a << 8 | a << 16 | a << 24) & colour);
  auto one = [&](Uint32 s, Uint32 d) -> Uint32 {
    // The pixel underneath takes on full alpha before blending if the target has an alpha channel.
    // The general branch then carries that byte through with `d & ~colour`.
    d |= amask;
    if (half) return (((s & 0x00fefefeu) >> 1) + ((d & 0x00fefefeu) >> 1) + (s & d & 0x00010101u)) | amask;
    return (BlendChannels(s, d, mult) & colour) | (d & ~colour);
  };
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i a16 = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(mult)), zero);
  const __m128i keep = _mm_set1_epi32(static_cast<int>(colour));
  const __m128i halfMask = _mm_set1_epi32(0x00fefefe), lowBits = _mm_set1_epi32(0x00010101);
  const __m128i byte = _mm_set1_epi16(0xff);
  const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(amask));
#endif
  for (int y = y0; y < y1; ++y) {
    const auto* s = PixelAt(source, from.x, from.y + y);
    const auto* v = PixelAt(under, at.x, at.y + y);
    auto* d = PixelAt(target, to.x, to.y + y);
    int x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= to.w; x += 4) {
      __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
      __m128i dv = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(v + x)), alphaMask);
      __m128i out;
      if (half) {
        out = _mm_add_epi32(_mm_srli_epi32(_mm_and_si128(sv, halfMask), 1),
                            _mm_srli_epi32(_mm_and_si128(dv, halfMask), 1));
        out = _mm_or_si128(_mm_add_epi32(out, _mm_and_si128(_mm_and_si128(sv, dv), lowBits)), alphaMask);
      } else {
        __m128i dlo = _mm_unpacklo_epi8(dv, zero), dhi = _mm_unpackhi_epi8(dv, zero);
        __m128i lo = _mm_srli_epi16(_mm_mullo_epi16(_mm_sub_epi16(_mm_unpacklo_epi8(sv, zero), dlo), a16), 8);
        __m128i hi = _mm_srli_epi16(_mm_mullo_epi16(_mm_sub_epi16(_mm_unpackhi_epi8(sv, zero), dhi), a16), 8);
        lo = _mm_and_si128(_mm_add_epi16(lo, dlo), byte);
        hi = _mm_and_si128(_mm_add_epi16(hi, dhi), byte);
        // The lane with multiplier 0 comes out as a copy of dv's byte; it is masked off and taken
        // from dv explicitly, as the scalar code does.
        out = _mm_or_si128(_mm_and_si128(_mm_packus_epi16(lo, hi), keep), _mm_andnot_si128(keep, dv));
      }
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), out);
    }
#endif
    for (; x < to.w; ++x) d[x] = one(s[x], v[x]);
  }
}

bool CanBlendFill(const SDL_PixelFormat* target) {
  return target->BytesPerPixel == 4 && target->Rmask == 0x00ff0000u && target->Gmask == 0x0000ff00u &&
         target->Bmask == 0x000000ffu && (target->Amask == 0 || target->Amask == 0xff000000u);
}

void BlendFill(SDL_Surface* target, const SDL_Rect& rect, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
  // `at` is in target coordinates, so the loops below use it directly; an empty overlap draws
  // nothing.
  SDL_Rect at;
  if (!SDL_IntersectRect(&rect, &target->clip_rect, &at)) return;
  // SDL's: the colour premultiplied, c / 255 truncated; then per channel
  // d * (255 - a) / 255 + c, the alpha channel likewise with `a`; without an
  // alpha channel the top byte is written as zero.
  const Uint32 inva = 255u - a;
  // In byte order from the lowest: blue, green, red, alpha, as CanBlendFill requires. At a = 128 a
  // red of 200 adds 25600 / 255 = 100, and a red of 100 beneath keeps 100 * 127 / 255 = 49, giving
  // 149. The two parts cannot exceed a + (255 - a) = 255.
  const Uint32 add[4] = {b * Uint32(a) / 255, g * Uint32(a) / 255, r * Uint32(a) / 255, a};
  const Uint32 keep = target->format->Amask ? 0xffffffffu : 0x00ffffffu;
  auto one = [&](Uint32 d) {
    Uint32 out = 0;
    for (int i = 0; i < 4; ++i) out |= ((((d >> (8 * i)) & 0xff) * inva / 255 + add[i]) & 0xff) << (8 * i);
    return out & keep;
  };
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i invaV = _mm_set1_epi16(static_cast<short>(inva));
  // x / 255 for x < 65536 is (x * 0x8081) >> 23.
  const __m128i by255 = _mm_set1_epi16(static_cast<short>(0x8081));
  const __m128i addV = _mm_setr_epi16(short(add[0]), short(add[1]), short(add[2]), short(add[3]), short(add[0]),
                                      short(add[1]), short(add[2]), short(add[3]));
  const __m128i keepV = _mm_set1_epi32(static_cast<int>(keep));
  auto four = [&](__m128i v) {
    __m128i lo = _mm_unpacklo_epi8(v, zero), hi = _mm_unpackhi_epi8(v, zero);
    // The high-half multiply shifts by 16 and the next shift by 7, together 23. Products reach at
    // most 255 * 255 = 65025, so they fit an unsigned lane: 12700 gives 6374, then 49.
    lo = _mm_add_epi16(_mm_srli_epi16(_mm_mulhi_epu16(_mm_mullo_epi16(lo, invaV), by255), 7), addV);
    hi = _mm_add_epi16(_mm_srli_epi16(_mm_mulhi_epu16(_mm_mullo_epi16(hi, invaV), by255), 7), addV);
    return _mm_and_si128(_mm_packus_epi16(lo, hi), keepV);
  };
#endif
  for (int y = at.y; y < at.y + at.h; ++y) {
    auto* d = PixelAt(target, at.x, y);
    int x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= at.w; x += 4)
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x),
                       four(_mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x))));
#endif
    for (; x < at.w; ++x) d[x] = one(d[x]);
  }
}

bool CanFadedBlit(const SDL_PixelFormat* picture, const SDL_PixelFormat* target) {
  // The exact picture format matters because FadedBlit reads the source alpha from the top byte.
  return picture->format == SDL_PIXELFORMAT_ARGB8888 && CanBlendFill(target);
}

void FadedBlit(const SDL_Surface* picture, Uint8 alpha, SDL_Surface* target, int x, int y) {
  SDL_Rect whole{x, y, picture->w, picture->h}, at;
  if (!SDL_IntersectRect(&whole, &target->clip_rect, &at)) return;
  // SDL's, divisions truncated: the source alpha sa * alpha / 255, the
  // colour premultiplied by it, then each channel s + (255 - sa) * d / 255;
  // the alpha channel likewise from sa, or zero without one.
  const Uint32 m = alpha;
  const Uint32 keep = target->format->Amask ? 0xffffffffu : 0x00ffffffu;
  auto one = [&](Uint32 s, Uint32 d) {
    Uint32 sa = (s >> 24) * m / 255, out = sa << 24;
    for (int i = 0; i < 3; ++i) {
      Uint32 sc = ((s >> (8 * i)) & 0xff) * sa / 255, dc = (d >> (8 * i)) & 0xff;
      // No mask is needed: sc is at most sa and the other term at most 255 - sa, so the sum stays
      // within its byte.
      out |= (sc + (255 - sa) * dc / 255) << (8 * i);
    }
    out = (out & 0x00ffffffu) | ((sa + (255 - sa) * (d >> 24) / 255) << 24);
    return out & keep;
  };
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i by255 = _mm_set1_epi16(static_cast<short>(0x8081));  // x / 255 is (x * 0x8081) >> 23
  const __m128i mV = _mm_set1_epi16(static_cast<short>(m));
  const __m128i all = _mm_set1_epi16(255);
  // Lanes 3 and 7 are the alphas of the two pixels, as the lanes are listed from the lowest.
  const __m128i alphaLanes = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
  const __m128i keepV = _mm_set1_epi32(static_cast<int>(keep));
  auto div255 = [&](__m128i v) { return _mm_srli_epi16(_mm_mulhi_epu16(v, by255), 7); };
  // Two pixels in 16-bit lanes.
  auto two = [&](__m128i s, __m128i d) {
    // Copies each pixel's alpha over its four lanes, so one multiply can scale all its channels.
    __m128i sa = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xff), 0xff);
    sa = div255(_mm_mullo_epi16(sa, mV));
    __m128i sc = div255(_mm_mullo_epi16(s, sa));
    // The multiply also scaled the alpha lane by sa; it is replaced with sa itself, so that the
    // last step blends alpha as the scalar code does.
    sc = _mm_or_si128(_mm_andnot_si128(alphaLanes, sc), _mm_and_si128(alphaLanes, sa));
    return _mm_add_epi16(sc, div255(_mm_mullo_epi16(_mm_sub_epi16(all, sa), d)));
  };
#endif
  // The part clipped off at the left and top is skipped in the picture too: with x = -5 and a clip
  // starting at 0, reading begins at column 5.
  const int sx = at.x - x, sy = at.y - y;
  for (int row = 0; row < at.h; ++row) {
    const auto* s = PixelAt(picture, sx, sy + row);
    auto* d = PixelAt(target, at.x, at.y + row);
    int i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= at.w; i += 4) {
      __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
      __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
      __m128i lo = two(_mm_unpacklo_epi8(sv, zero), _mm_unpacklo_epi8(dv, zero));
      __m128i hi = two(_mm_unpackhi_epi8(sv, zero), _mm_unpackhi_epi8(dv, zero));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_and_si128(_mm_packus_epi16(lo, hi), keepV));
    }
#endif
    for (; i < at.w; ++i) d[i] = one(s[i], d[i]);
  }
}

}  // namespace dome::sdl

