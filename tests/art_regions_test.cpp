// Every tappable thing is drawn where its touch region is: for each view of
// the main screen, composed from its pictures, every region it is tested in
// has drawn things under it (not only wall, floor or cloth), and the views
// together cover every region of the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "artgen/views.h"
#include "common/picture_catalogue.h"
#include "main_screen/core/touch_regions.h"

namespace {

using art::View;

// A region counts as drawn on when at least this share of its rectangle
// (inside the picture) is drawn things; an edge arrow on a wide band is ~3 %.
constexpr double kMinDrawnShare = 0.01;

class ViewRegions : public testing::TestWithParam<View> {};

TEST_P(ViewRegions, EveryRegionHasSomethingDrawnOnIt) {
  const View& v = GetParam();
  for (const std::string& layer : v.layers) ASSERT_TRUE(dome::PictureCatalogue().count(layer)) << layer;
  std::vector<bool> drawn = art::DrawnMask(v);
  for (const std::string& name : v.regions) {
    art::Box r = art::Region(name);
    int x0 = std::max(0, int(r.x)), y0 = std::max(0, int(r.y));
    int x1 = std::min(720, int(r.r())), y1 = std::min(880, int(r.b()));
    ASSERT_LT(x0, x1) << name;
    ASSERT_LT(y0, y1) << name;
    size_t on = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) on += drawn[size_t(y) * 720 + x];
    double share = double(on) / (double(x1 - x0) * (y1 - y0));
    EXPECT_GE(share, kMinDrawnShare) << v.name << ": nothing drawn on " << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Views, ViewRegions, testing::ValuesIn(art::Views()),
                         [](const testing::TestParamInfo<View>& info) { return info.param.name; });

TEST(ViewRegionsTable, CoversEveryRegionButTheWholePicture) {
  std::set<std::string> reviewed;
  for (const View& v : art::Views()) reviewed.insert(v.regions.begin(), v.regions.end());
  for (const dome::RegionEntry& r : dome::MainRegions()) {
    if (std::string(r.name) == "allPos") continue;
    EXPECT_TRUE(reviewed.count(r.name)) << r.name << " is in no view";
  }
}

// The check itself: a region over bare backdrop is found.
TEST(ViewRegionsTable, ARegionOverBareWallIsCaught) {
  View bare{"bare", {"Room/1N"}, {"doorSignPos"}, "1N"};  // the sign only hangs there once the door is wide open
  std::vector<bool> drawn = art::DrawnMask(bare);
  art::Box r = art::Region("doorSignPos");
  size_t on = 0, all = 0;
  for (int y = int(r.y); y < int(r.b()); ++y)
    for (int x = int(r.x); x < int(r.r()); ++x, ++all) on += drawn[size_t(y) * 720 + x];
  EXPECT_LT(double(on) / all, kMinDrawnShare);
}

}  // namespace
