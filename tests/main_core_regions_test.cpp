// The main screen's touch regions: the one table SetPos builds them from, each
// row in the field of its name, and spot checks of the strict edges where
// regions meet.
#include <gtest/gtest.h>

#include <set>

#include "main_core_fixture.h"
#include "main_screen/core/region_fields.h"
#include "main_screen/core/touch_regions.h"

namespace dome::test {
namespace {

using G = GameController;

TEST(Regions, OneTableFillsEveryField) {
  auto regions = MainRegions();
  auto fields = MainRegionFields();
  ASSERT_EQ(regions.size(), 109u);
  ASSERT_EQ(fields.size(), regions.size());
  EXPECT_STREQ(regions.front().name, "allPos");
  EXPECT_STREQ(regions.back().name, "allMatrixPos");

  SavedGame s;
  G& c = s.c();
  std::set<std::string> names;
  std::set<const TouchPoint*> filled;
  for (std::size_t i = 0; i < regions.size(); ++i) {
    const RegionEntry& r = regions[i];
    // Each row goes into the field of its own name.
    ASSERT_NE(fields[i].name, nullptr) << r.name;
    EXPECT_STREQ(fields[i].name, r.name);
    names.insert(r.name);
    const TouchPoint& t = c.*fields[i].field;
    filled.insert(&t);
    EXPECT_EQ(t.startPoint.x, r.startX) << r.name;
    EXPECT_EQ(t.startPoint.y, r.startY) << r.name;
    EXPECT_EQ(t.endPoint.x, r.endX) << r.name;
    EXPECT_EQ(t.endPoint.y, r.endY) << r.name;
    // Nothing tappable lies in the band of the buttons.
    EXPECT_GE(r.startY, 400) << r.name;
  }
  EXPECT_EQ(names.size(), regions.size());
  EXPECT_EQ(filled.size(), regions.size());
}

TEST(Regions, EdgesAreOutside) {
  SavedGame s;
  G& c = s.c();
  struct Case {
    const TouchPoint G::*region;
    float x, y;
    bool inside;
    const char* what;
  } cases[] = {
      {&G::allPos, 360, 400, false, "the bottom of the picture"},
      {&G::allPos, 360, 401, true, "just above it"},
      {&G::allPos, 0, 640, false, "the left edge"},
      {&G::plantsPos, 360, 1280, true, "a region past the top reaches the edge"},
      {&G::cabinet1Pos, 200, 935, false, "between drawers 1 and 2"},
      {&G::cabinet2Pos, 200, 935, false, "between drawers 1 and 2"},
      {&G::cabinet2Pos, 200, 934, true, "drawer 2"},
      {&G::cabinet5Pos, 360, 1000, false, "between the columns of drawers"},
      {&G::matrixT1Pos, 190, 700, false, "between grid columns 1 and 2"},
      {&G::matrixT2Pos, 190, 700, false, "between grid columns 1 and 2"},
      {&G::matrixT2Pos, 191, 700, true, "grid column 2"},
      {&G::matrixY1Pos, 300, 960, false, "between grid rows 1 and 2"},
      {&G::matrixY2Pos, 300, 959, true, "grid row 2"},
      {&G::eastButton1Pos, 500, 1000, true, "east button 1, first shape"},
      {&G::eastButton1_2Pos, 500, 1000, true, "east button 1, second shape overlaps"},
      {&G::doorPos, 490, 900, false, "the door's right edge"},
      {&G::doorSignPos, 580, 740, true, "the door sign"},
  };
  Pointer p;
  for (const Case& k : cases) EXPECT_EQ(p.Inside(c.*k.region, k.x, k.y), k.inside) << k.what;

  // The same rectangle serves two views.
  EXPECT_EQ(c.toLowerPos.startPoint.y, c.southButtonBottomPos.startPoint.y);
  EXPECT_EQ(c.toLowerPos.endPoint.y, c.southButtonBottomPos.endPoint.y);
  EXPECT_EQ(c.toLowerPos.endPoint.x, c.southButtonBottomPos.endPoint.x);
}

}  // namespace
}  // namespace dome::test
