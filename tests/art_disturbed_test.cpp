// The tutorial's disturbed room is the clean room under a haze and static:
// nothing in it moves. Rows shifted sideways tore the edges of the door, bed,
// pot and frame into steps, which players read as broken graphics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "artgen/canvas.h"
#include "artgen/pictures.h"

namespace {

constexpr int kW = 720, kH = 880;

// Luminance of each pixel, row by row, averaged over 5 x 3 pixels: the grain
// averages out, the edges of things stay where they are.
std::vector<double> Luma(const std::string& path) {
  art::Canvas c(kW, kH);
  EXPECT_TRUE(art::DrawPicture(path, c)) << path;
  std::vector<uint32_t> px = c.Pixels();
  std::vector<double> luma(px.size()), out(px.size(), 0);
  for (size_t i = 0; i < px.size(); ++i)
    luma[i] = 0.3 * ((px[i] >> 16) & 0xff) + 0.59 * ((px[i] >> 8) & 0xff) + 0.11 * (px[i] & 0xff);
  for (int y = 1; y + 1 < kH; ++y)
    for (int x = 2; x + 2 < kW; ++x) {
      double sum = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -2; dx <= 2; ++dx) sum += luma[size_t(y + dy) * kW + x + dx];
      out[size_t(y) * kW + x] = sum / 15;
    }
  return out;
}

// For each band of four rows with clear edges in the clean picture, the
// sideways shift that best lines the disturbed band's edges up with the clean
// band's. Returns the first row of each band whose best shift is more than 2.
std::vector<int> ShiftedRows(const std::vector<double>& clean, const std::vector<double>& disturbed) {
  constexpr int kMaxShift = 40, kBand = 4;
  auto gradient = [](const std::vector<double>& luma, int y, int x) {
    return luma[size_t(y) * kW + x + 1] - luma[size_t(y) * kW + x];
  };
  std::vector<int> shifted;
  for (int y0 = 0; y0 + kBand <= kH; y0 += kBand) {
    int edges = 0;
    for (int y = y0; y < y0 + kBand; ++y)
      for (int x = 0; x + 1 < kW; ++x) edges += std::abs(gradient(clean, y, x)) > 25;
    if (edges < 12) continue;  // plain wall or floor says nothing
    int best = 0;
    double bestScore = -1e300;
    for (int dx = -kMaxShift; dx <= kMaxShift; ++dx) {
      double score = 0;
      for (int y = y0; y < y0 + kBand; ++y)
        for (int x = kMaxShift; x < kW - kMaxShift - 1; ++x) score += gradient(clean, y, x) * gradient(disturbed, y, x + dx);
      if (score > bestScore) bestScore = score, best = dx;
    }
    if (std::abs(best) > 2) shifted.push_back(y0);  // a pixel or two is rounding at a rounded corner
  }
  return shifted;
}

TEST(DisturbedRoom, EveryEdgeStaysWhereTheCleanRoomHasIt) {
  const char* walls[] = {"1N", "1E", "1W", "1S"};
  for (const char* wall : walls) {
    std::string clean = std::string("Room/") + wall, disturbed = clean + "_NOISE";
    std::vector<int> rows = ShiftedRows(Luma(clean), Luma(disturbed));
    EXPECT_TRUE(rows.empty()) << disturbed << ": " << rows.size() << " bands of rows shifted sideways, the first at y "
                              << (rows.empty() ? -1 : rows[0]);
  }
}

// The check itself: a row band moved sideways is found.
TEST(DisturbedRoom, ABandShiftedSidewaysIsCaught) {
  std::vector<double> clean = Luma("Room/1E"), moved = clean;
  for (int y = 400; y < 416; ++y)
    for (int x = 0; x < kW; ++x) moved[size_t(y) * kW + x] = clean[size_t(y) * kW + std::max(0, x - 18)];
  EXPECT_FALSE(ShiftedRows(clean, moved).empty());
}

}  // namespace
