#include "backends/sdl/linear_stretch.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace dome::sdl {

namespace {

constexpr int kOne = 128;  // weights in 128ths, as SDL keeps them

}  // namespace

StretchTaps StretchAxis(int in, int out) {
  StretchTaps t;
  t.first.resize(static_cast<std::size_t>(out));
  t.weight.resize(static_cast<std::size_t>(out));
  // SDL's 16.16 fixed point: the step, and the first output's centre mapped
  // back, rounded as SDL rounds it.
  const int step = static_cast<int>((static_cast<std::uint32_t>(in) << 16) / static_cast<std::uint32_t>(out));
  int at = static_cast<int>((static_cast<std::int64_t>(step) * 0x8000 + 0x8000) >> 16) - 0x8000;
  for (int i = 0; i < out; ++i, at += step) {
    auto k = static_cast<std::size_t>(i);
    if (at < 0) {
      t.first[k] = 0;  // before the first input: the first, whole
      t.weight[k] = 0;
    } else if (static_cast<int>(static_cast<std::uint32_t>(at) >> 16) > in - 2) {
      t.first[k] = in - 1;  // past the last pair: the last, whole
      t.weight[k] = 0;
    } else {
      t.first[k] = static_cast<int>(static_cast<std::uint32_t>(at) >> 16);
      t.weight[k] = (at >> 9) & (kOne - 1);
    }
  }
  return t;
}

void StretchRow(const std::uint32_t* r0, const std::uint32_t* r1, int rowWeight, const StretchTaps& columns, int x0,
                int x1, std::uint32_t* out, std::vector<std::uint16_t>& mixed) {
  if (x1 <= x0) return;
  const int* first = columns.first.data();
  const int* weight = columns.weight.data();
  // The inputs the span reads, the second of each pair included.
  const int c0 = first[x0], c1 = first[x1 - 1] + 1, n = c1 - c0 + 1;
  mixed.resize(static_cast<std::size_t>(n + 1) * 4);
  std::uint16_t* m = mixed.data();
  // Down the rows first, once for each input pixel, in SDL's 16 bits; then
  // across, a multiply-add of each output's pair: SDL's own arithmetic.
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i h0 = _mm_set1_epi16(static_cast<short>(rowWeight));
  const __m128i h1 = _mm_set1_epi16(static_cast<short>(kOne - rowWeight));
  for (int c = 0; c < n; c += 2) {
    __m128i a = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(r0 + c0 + c));
    __m128i b = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(r1 + c0 + c));
    __m128i k = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(a, zero), h1),
                              _mm_mullo_epi16(_mm_unpacklo_epi8(b, zero), h0));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(m + c * 4), k);
  }
  // One output pixel: its pair's mix (4 x 32 bits).
  auto across = [&](int x) {
    const int f = weight[x];
    __m128i k = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m + (first[x] - c0) * 4));
    __m128i pairs = _mm_unpackhi_epi16(_mm_unpacklo_epi64(zero, k), k);
    __m128i w = _mm_set1_epi32(static_cast<int>((static_cast<unsigned>(f) << 16) | static_cast<unsigned>(kOne - f)));
    return _mm_srli_epi32(_mm_madd_epi16(pairs, w), 14);
  };
  int x = x0;
  for (; x + 1 < x1; x += 2) {
    __m128i d = _mm_packs_epi32(across(x), across(x + 1));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + (x - x0)), _mm_packus_epi16(d, d));
  }
  if (x < x1) {
    __m128i d = across(x);
    d = _mm_packs_epi32(d, d);
    out[x - x0] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(d, d)));
  }
#else
  for (int c = 0; c < n; ++c)
    for (int ch = 0; ch < 4; ++ch) {
      const int shift = 8 * ch;
      m[c * 4 + ch] = static_cast<std::uint16_t>(((r0[c0 + c] >> shift) & 0xff) * (kOne - rowWeight) +
                                                 ((r1[c0 + c] >> shift) & 0xff) * rowWeight);
    }
  for (int x = x0; x < x1; ++x) {
    const int f = weight[x], i = (first[x] - c0) * 4;
    std::uint32_t pixel = 0;
    for (int ch = 0; ch < 4; ++ch)
      pixel |= static_cast<std::uint32_t>((m[i + ch] * (kOne - f) + m[i + 4 + ch] * f) >> 14) << (8 * ch);
    out[x - x0] = pixel;
  }
#endif
}

}  // namespace dome::sdl
