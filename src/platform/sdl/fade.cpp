/*
 * Blends rows of a view surface with one constant colour into a target surface, by the arithmetic
 * SDL uses for a blit with a surface alpha. CanFadeRows tells from the two pixel formats whether
 * that byte arithmetic applies; FadeRows does not check them again and relies on the answer. The
 * work is given as a range of rows, so a picture can be done in separate bands.
 */
#include "platform/sdl/fade.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace dome::sdl {

bool CanFadeRows(const SDL_PixelFormat* view, const SDL_PixelFormat* target) {
  auto eightBit = [](const SDL_PixelFormat* f) {
    return f->BytesPerPixel == 4 && f->Rloss == 0 && f->Gloss == 0 && f->Bloss == 0 && f->Rshift % 8 == 0 &&
           f->Gshift % 8 == 0 && f->Bshift % 8 == 0;
  };
  // The same places of the channels: SDL's blend of such formats works on
  // the bytes as they lie.
  return eightBit(view) && eightBit(target) && !view->Amask && view->Rshift == target->Rshift &&
         view->Gshift == target->Gshift && view->Bshift == target->Bshift;
}

// Here alpha is the weight of the view, so a smaller value brings the result nearer to fill. y0
// and y1 count from from.y and to.y, with y1 excluded. The width comes from to.w alone and nothing
// is clipped, so both areas must lie inside their surfaces.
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
  const Uint32 mult = ((a | a << 8 | a << 16 | a << 24) & colour);
  // Clearing the low bit of each channel before the shift keeps it from sliding into the channel
  // below. For 5 and 7 the half blend gives 2 + 3 + 1 = 6.
  const Uint32 fillHalf = (fill & 0x00fefefeu) >> 1;
  auto one = [&](Uint32 s) -> Uint32 {
    if (half) return (((s & 0x00fefefeu) >> 1) + fillHalf + (s & fill & 0x00010101u)) | rest;
    Uint32 out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      Uint32 m = (mult >> shift) & 0xff;
      if (!m) continue;
      Uint32 sc = (s >> shift) & 0xff, dc = (fill >> shift) & 0xff;
      // A negative difference wraps in 16 bits, and the final & 0xff undoes it: s 10, d 20 and m
      // 64 give 64896, shifted 253, and 20 + 253 = 273 ends as 17.
      Uint32 diff = ((sc - dc) * m) & 0xffff;
      out |= ((dc + (diff >> 8)) & 0xff) << shift;
    }
    return (out & colour) | rest;
  };
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i d16 = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(fill)), zero);
  const __m128i a16 = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(mult)), zero);
  const __m128i keep = _mm_set1_epi32(static_cast<int>(colour));
  const __m128i restV = _mm_set1_epi32(static_cast<int>(rest));
  const __m128i halfMask = _mm_set1_epi32(0x00fefefe), lowBit = _mm_set1_epi32(static_cast<int>(fill & 0x00010101u));
  const __m128i fillHalfV = _mm_set1_epi32(static_cast<int>(fillHalf));
#endif
  for (int y = y0; y < y1; ++y) {
    const auto* s = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(view->pixels) +
                                                    static_cast<std::ptrdiff_t>(from.y + y) * view->pitch) +
                    from.x;
    auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) +
                                        static_cast<std::ptrdiff_t>(to.y + y) * target->pitch) +
              to.x;
    int x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= to.w; x += 4) {
      __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
      __m128i out;
      if (half) {
        out = _mm_add_epi32(_mm_srli_epi32(_mm_and_si128(v, halfMask), 1), fillHalfV);
        out = _mm_add_epi32(out, _mm_and_si128(v, lowBit));
      } else {
        __m128i lo = _mm_unpacklo_epi8(v, zero), hi = _mm_unpackhi_epi8(v, zero);
        lo = _mm_srli_epi16(_mm_mullo_epi16(_mm_sub_epi16(lo, d16), a16), 8);
        hi = _mm_srli_epi16(_mm_mullo_epi16(_mm_sub_epi16(hi, d16), a16), 8);
        // Cut back to a byte before packing, because _mm_packus_epi16 saturates: a wrapped sum of
        // 273 would become 255 instead of 17.
        lo = _mm_and_si128(_mm_add_epi16(lo, d16), _mm_set1_epi16(0xff));
        hi = _mm_and_si128(_mm_add_epi16(hi, d16), _mm_set1_epi16(0xff));
        out = _mm_and_si128(_mm_packus_epi16(lo, hi), keep);
      }
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm_or_si128(out, restV));
    }
#endif
    // Takes the last one to three pixels after the groups of four, or the whole row without SSE2.
    for (; x < to.w; ++x) d[x] = one(s[x]);
  }
}

}  // namespace dome::sdl
