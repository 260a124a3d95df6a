// SDL's linear stretch (SDL_SoftStretchLinear, as its vector code computes
// it), one output row at a time and over any span of columns: a picture can
// be scaled in parts, or only where it is not transparent, and still give
// the bytes SDL gives for the whole.
#pragma once

#include <cstdint>
#include <vector>

namespace dome::sdl {

// Where each output index reads on one axis: in[first] and in[first + 1]
// weighted (128 - weight) and weight (in 128ths). Rows are read in pairs of
// pixels and a weight of 0 may read past the end: inputs carry two spare
// pixels after their last.
struct StretchTaps {
  std::vector<int> first, weight;
};
StretchTaps StretchAxis(int in, int out);

// Output pixels [x0, x1) of one row: rows `r0` and `r1` of the input mixed
// by `rowWeight` (r1's share), then each column by its taps. Pixels are four
// 8-bit channels, mixed apart. `mixed` holds the rows' mix between calls.
void StretchRow(const std::uint32_t* r0, const std::uint32_t* r1, int rowWeight, const StretchTaps& columns, int x0,
                int x1, std::uint32_t* out, std::vector<std::uint16_t>& mixed);

}  // namespace dome::sdl
