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

// Luminance of each pixel, row by row.
std::vector<double> Luma(const std::string& path) {
  art::Canvas c(720, 880);
  EXPECT_TRUE(art::DrawPicture(path, c)) << path;
  std::vector<uint32_t> px = c.Pixels();
  std::vector<double> out(px.size());
  for (size_t i = 0; i < px.size(); ++i)
    out[i] = 0.3 * ((px[i] >> 16) & 0xff) + 0.59 * ((px[i] >> 8) & 0xff) + 0.11 * (px[i] & 0xff);
  return out;
}

// For each row with clear edges in the clean picture, the sideways shift that
// best lines the disturbed row's edges up with the clean row's. Returns the
// rows whose best shift is not 0.
std::vector<int> ShiftedRows(const std::vector<double>& clean, const std::vector<double>& disturbed) {
  constexpr int kW = 720, kH = 880, kMaxShift = 40;
  std::vector<int> shifted;
  for (int y = 0; y < kH; y += 2) {
    std::vector<double> gc(kW, 0), gd(kW, 0);
    int edges = 0;
    for (int x = 0; x + 1 < kW; ++x) {
      gc[x] = clean[size_t(y) * kW + x + 1] - clean[size_t(y) * kW + x];
      gd[x] = disturbed[size_t(y) * kW + x + 1] - disturbed[size_t(y) * kW + x];
      edges += std::abs(gc[x]) > 60;
    }
    if (edges < 4) continue;  // a row of plain wall or floor says nothing
    int best = 0;
    double bestScore = -1e300;
    for (int dx = -kMaxShift; dx <= kMaxShift; ++dx) {
      double score = 0;
      for (int x = kMaxShift; x < kW - kMaxShift; ++x) score += gc[x] * gd[x + dx];
      if (score > bestScore) bestScore = score, best = dx;
    }
    if (best != 0) shifted.push_back(y);
  }
  return shifted;
}

TEST(DisturbedRoom, EveryEdgeStaysWhereTheCleanRoomHasIt) {
  const char* walls[] = {"1N", "1E", "1W", "1S"};
  for (const char* wall : walls) {
    std::string clean = std::string("Room/") + wall, disturbed = clean + "_NOISE";
    std::vector<int> rows = ShiftedRows(Luma(clean), Luma(disturbed));
    EXPECT_TRUE(rows.empty()) << disturbed << ": " << rows.size() << " rows shifted sideways, the first at y "
                              << (rows.empty() ? -1 : rows[0]);
  }
}

// The check itself: a row band moved sideways is found.
TEST(DisturbedRoom, ABandShiftedSidewaysIsCaught) {
  std::vector<double> clean = Luma("Room/1E"), moved = clean;
  for (int y = 400; y < 420; ++y)
    for (int x = 0; x < 720; ++x) moved[size_t(y) * 720 + x] = clean[size_t(y) * 720 + std::max(0, x - 18)];
  EXPECT_FALSE(ShiftedRows(clean, moved).empty());
}

}  // namespace
