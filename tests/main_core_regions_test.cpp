// The main screen's touch regions: the one table, a row and a name for each
// region, and spot checks of the strict edges where regions meet.
#include <gtest/gtest.h>

#include <set>

#include "main_core_fixture.h"
#include "main_screen/core/touch_regions.h"

namespace dome::test {
namespace {

// RegionRow looks a row up by its Region value, so the two names checked here show that value and
// row still belong together. The set drops duplicates: if two rows shared a name, it would end up
// smaller than the table and the last check would fail. The row count is asserted first, which
// ends the test before any lookup when it is off.
TEST(Regions, OneRowForEachRegionWithItsOwnName) {
  auto regions = MainRegions();
  ASSERT_EQ(regions.size(), kMainRegionCount);
  EXPECT_STREQ(RegionRow(Region::All).name, "allPos");
  EXPECT_STREQ(RegionRow(Region::WholeGrid).name, "allMatrixPos");
  std::set<std::string> names;
  for (const RegionEntry& r : regions) {
    names.insert(r.name);
    // Nothing tappable lies in the band of the buttons.
    EXPECT_GE(r.startY, 400) << r.name;
  }
  EXPECT_EQ(names.size(), regions.size());
}

// Heights grow upward, and a point exactly on a border is outside. Two regions that share a border
// therefore both refuse it: 935 is in neither drawer 1 nor drawer 2, while 934 is in drawer 2.
TEST(Regions, EdgesAreOutside) {
  struct Case {
    Region region;
    float x, y;
    bool inside;
    const char* what;
  } cases[] = {
      {Region::All, 360, 400, false, "the bottom of the picture"},
      {Region::All, 360, 401, true, "just above it"},
      {Region::All, 0, 640, false, "the left edge"},
      {Region::Plants, 360, 1280, true, "a region past the top reaches the edge"},
      {Region::Drawer1, 200, 935, false, "between drawers 1 and 2"},
      {Region::Drawer2, 200, 935, false, "between drawers 1 and 2"},
      {Region::Drawer2, 200, 934, true, "drawer 2"},
      {Region::Drawer5, 360, 1000, false, "between the columns of drawers"},
      {Region::GridColumn1, 190, 700, false, "between grid columns 1 and 2"},
      {Region::GridColumn2, 190, 700, false, "between grid columns 1 and 2"},
      {Region::GridColumn2, 191, 700, true, "grid column 2"},
      {Region::GridRow1, 300, 960, false, "between grid rows 1 and 2"},
      {Region::GridRow2, 300, 959, true, "grid row 2"},
      {Region::EastButton1, 500, 1000, true, "east button 1, first shape"},
      {Region::EastButton1Second, 500, 1000, true, "east button 1, second shape overlaps"},
      {Region::Door, 490, 900, false, "the door's right edge"},
      {Region::DoorSign, 580, 740, true, "the door sign"},
  };
  // One pointer serves all the cases, because Inside() overwrites both coordinates before it asks
  // the touch.
  Pointer p;
  for (const Case& k : cases) EXPECT_EQ(p.Inside(AreaOf(k.region), k.x, k.y), k.inside) << k.what;

  // The same rectangle serves two views.
  const TouchPoint toLower = AreaOf(Region::UpperToLower), toBottom = AreaOf(Region::ButtonsToBottom);
  EXPECT_EQ(toLower.startPoint.y, toBottom.startPoint.y);
  EXPECT_EQ(toLower.endPoint.y, toBottom.endPoint.y);
  EXPECT_EQ(toLower.endPoint.x, toBottom.endPoint.x);
}

}  // namespace
}  // namespace dome::test
