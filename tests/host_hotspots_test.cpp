// Hotspot highlighting: the regions each screen lists for its current view,
// from the region table's view column, as the runner dumps them while
// `hotspots on` holds.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <sstream>
#include <string>
#include <vector>

#include "main_dispatch_fixture.h"
#include "main_screen/core/touch_regions.h"

namespace dome::test {
namespace {

using G = GameController;
using Lines = std::vector<std::string>;

// Runs a fresh dump of the game and keeps the lines that start with "hotspot ", in dump order. The
// result is empty both when the switch is off and when the view lists no region, so a test
// expecting none must tell the two apart by other means.
Lines HotspotLines(Game& g) {
  Lines out;
  std::istringstream in(g.Dump());
  // With a start position of 0, rfind can only match at the beginning of the line, so this is a
  // prefix test and a line that merely contains the word further on is skipped.
  for (std::string l; std::getline(in, l);)
    if (l.rfind("hotspot ", 0) == 0) out.push_back(l);
  return out;
}

// Just the region names, for views with many.
Lines Names(const Lines& lines) {
  Lines out;
  // The name starts at index 8, just past "hotspot ", and runs to the next space. In "hotspot
  // doorPos 230 700 490 1080" that space is at 15, so 7 characters are taken: "doorPos". Lines
  // must come from HotspotLines, which guarantees the 8-character prefix.
  for (const std::string& l : lines) out.push_back(l.substr(8, l.find(' ', 8) - 8));
  return out;
}

// One row of the table below, filled by position, so the member order matters. The defaulted flag
// stays last so that rows comparing whole lines can leave it out.
struct ViewCase {
  const char* what;
  const char* direction;
  const char* scene;
  Seeds seeds;
  // Runner commands separated by newlines. Use "" for none, not null, because the loop reads the
  // first character.
  const char* before;  // played first
  // Compared as a vector, so order and count matter as well as content.
  Lines want;  // whole lines, or only names when `namesOnly`
  bool namesOnly = false;
};

TEST(HotspotDumps, TheRegionsOfTheViewShown) {
  const ViewCase cases[] = {
      {"the north wall, door shut", "1N", "BLANK", {}, "",
       {"hotspot doorPos 230 700 490 1080", "hotspot planterPos 50 700 230 960"}},
      {"the north wall, door wide open: its sign too", "1N", "BLANK", {{"INT0", DOOR_FULLOPEN}}, "",
       {"hotspot doorPos 230 700 490 1080", "hotspot planterPos 50 700 230 960",
        "hotspot doorSignPos 530 660 630 820"}},
      {"the south wall: the plants cut at the top of the screen", "1S", "BLANK", {}, "",
       {"hotspot cabinetPos 210 730 510 1040", "hotspot underCabinetPos 210 670 510 730",
        "hotspot plantsPos 210 1040 510 1280"}},
      {"the south wall, the cabinet moved: only the hole", "1S", "BLANK", {{"FLAG6", "True"}}, "",
       {"hotspot holePos 280 730 440 940"}},
      {"a wall of room 2", "2E", "BLANK", {}, "",
       {"hotspot symbolDoorPos 180 500 540 1120", "hotspot signStonePos 0 470 180 710"}},
      {"a drawer shared with others", "1S", "CABINETOPEN_UR2", {}, "",
       {"hotspot lowerClosePos 50 600 670 740", "hotspot key1GetPos 140 740 580 930"}},
      {"a close-up with two views' regions", "1W", "CHEST_UPPER", {}, "",
       {"hotspot toLowerPos 0 400 720 520", "hotspot chestKnobPos 240 700 480 980"}},
      {"the cabinet", "1S", "CABINET", {}, "",
       {"cabinet1Pos", "cabinet2Pos", "cabinet3Pos", "cabinet4Pos", "cabinet5Pos", "cabinet6Pos", "cabinet7Pos",
        "cabinet8Pos", "cabinetPlantsPos", "cabinetUnderPos"},
       true},
      {"the item view of the first key half", "1E", "BLANK", {{"KEY1", OWNED}},
       "click itemBox2\nclick itemBox2",
       {"keyBtn0Pos", "keyBtn1Pos", "keyBtn2Pos", "keyBtn3Pos", "keyBtn4Pos", "keyBtn5Pos"}, true},
      {"the item view of an item without buttons", "1E", "BLANK", {{"KEY2", OWNED}},
       "click itemBox2\nclick itemBox2",
       {}},
      {"the drawer, its key half taken: only closing it", "1S", "CABINETOPEN_UR2",
       {{"KEY1", OWNED}}, "", {"hotspot lowerClosePos 50 600 670 740"}},
      {"the east panel unsolved: the triangle is held", "2W", "EASTBUTTON", {}, "",
       {"eastButton1Pos", "eastButton2Pos", "eastButton3Pos", "eastButton4Pos", "eastButton5Pos", "eastButton6Pos",
        "eastButton1_2Pos", "eastButton2_2Pos", "eastButton3_2Pos", "eastButton4_2Pos", "eastButton5_2Pos",
        "eastButton6_2Pos", "eastLeverPos"},
       true},
      {"the east panel solved: the triangle comes loose", "2W", "EASTBUTTON", {{"FLAG9", "True"}}, "",
       {"eastButton1Pos", "eastButton2Pos", "eastButton3Pos", "eastButton4Pos", "eastButton5Pos", "eastButton6Pos",
        "eastButton1_2Pos", "eastButton2_2Pos", "eastButton3_2Pos", "eastButton4_2Pos", "eastButton5_2Pos",
        "eastButton6_2Pos", "eastLeverPos", "eastSocketPos"},
       true},
      {"the south buttons solved, the ball taken", "2S", "SOUTHBUTTON",
       {{"FLAG8", "True"}, {"CIR", OWNED}}, "",
       {"southButton1Pos", "southButton2Pos", "southButton3Pos", "southButton4Pos", "southButton5Pos",
        "southButton6Pos", "southButton7Pos", "southBtnLeverPos", "southButtonBottomPos"},
       true},
      {"the dome with the egg in the boxes", "2N", "BLANK", {}, "",
       {"domePos", "consolePos"}, true},
      {"the dome closed on the egg: a tap on it does nothing", "2N", "BLANK",
       {{"EGG", DISPOSED}, {"INT6", DOME_CLOSE}}, "",
       {"consolePos"}, true},
      {"the dome drained: it opens", "2N", "BLANK",
       {{"EGG", DISPOSED}, {"INT6", LIQUID_OFF}}, "",
       {"domePos", "consolePos"}, true},
      {"a close-up only tapped anywhere", "1N", "PLANTER", {}, "", {}},
      // The upper chest drawer opening blocks input.
      {"input blocked", "1W", "CHEST_LOWER", {{"INT4", 6}, {"INT5", 3}}, "tap 360 840", {}},
  };
  // Each row builds its own game, so nothing a script changes reaches the next row.
  for (const ViewCase& k : cases) {
    Play p(Facing(k.direction, k.scene, k.seeds));
    if (*k.before) p.g().Do(k.before);
    // Switched on after the row's script and dumped without a further wait. The blocked-input row
    // relies on this: its tap has only just started the drawer.
    p.g().Do("hotspots on");
    Lines got = HotspotLines(p.g());
    // Rows with names only leave the coordinates unchecked; the others also pin the four numbers
    // of each region.
    EXPECT_EQ(k.namesOnly ? Names(got) : got, k.want) << k.what;
  }
}

TEST(HotspotDumps, OnlyWhileHeldAndAlongWithTheView) {
  Play p(Facing("1N"));
  // The north wall has regions to list, so an empty result here shows that the switch starts off.
  EXPECT_TRUE(HotspotLines(p.g()).empty());
  p.g().Do("hotspots on");
  // The door and the planter, as in the first row of the table above.
  EXPECT_EQ(HotspotLines(p.g()).size(), 2u);
  // A tap while they show still taps, and the outlines follow the new view.
  p.Tap(at::kPlanter);
  p.g().Wait(1);
  EXPECT_EQ(p.c().view().Scene(), "PLANTER");
  // The planter close-up has no regions of its own, so this emptiness comes from the view and not
  // from the switch.
  EXPECT_TRUE(HotspotLines(p.g()).empty());
  p.g().Do("click goBackButton\nwait 1");
  // The lines return without a second "hotspots on", which proves the switch held across both view
  // changes.
  EXPECT_EQ(HotspotLines(p.g()).size(), 2u);
  p.g().Do("hotspots off");
  // Still the north wall with its two regions, so only the switch can have emptied the list.
  EXPECT_TRUE(HotspotLines(p.g()).empty());
}

TEST(HotspotDumps, TheOtherScreensListTheirOwn) {
  struct Case {
    const char* what;
    const char* screen;
    // Brings the screen to the state under test. The taps hit regions that the row before lists:
    // 360 510 is the middle of englishPos (140 to 580, 470 to 550), and 360 680 the middle of
    // resetPos.
    const char* script;
    Lines want;
  } cases[] = {
      {"the language question", "Title", "",
       {"hotspot japanesePos 140 780 580 860", "hotspot englishPos 140 470 580 550"}},
      {"the title once the language is chosen", "Title", "tap 360 510\nwait 0.1", {}},
      // Without a privacy site the menu has no privacy entry.
      {"the menu", "Info", "wait 1", {"hotspot resetPos 150 610 570 750", "hotspot languagePos 150 470 570 610"}},
      {"the reset question", "Info", "wait 1\ntap 360 680", {}},
      {"the hints cover", "Tips", "wait 1", {"hotspot showTipsPos 140 560 580 750"}},
      {"the ending", "Ending", "wait 8", {}},
  };
  for (const Case& k : cases) {
    Game g(k.screen);
    // The newline keeps the last script command apart from the switch; an empty script just leaves
    // a blank first line.
    g.Do(std::string(k.script) + "\nhotspots on");
    EXPECT_EQ(HotspotLines(g), k.want) << k.what;
  }
}

// A view name matches a row's view whole, never as a part of a longer one.
TEST(RegionViews, ViewNamesMatchWhole) {
  // Finds a region by name and returns the table's own entry. The return type is spelled out
  // because a deduced one would copy the entry.
  auto row = [](const char* name) -> const RegionEntry& {
    for (const RegionEntry& r : MainRegions())
      if (std::string(r.name) == name) return r;
    // An unknown name stops the test with that name in the message, so a renamed region cannot
    // pass unnoticed as "not tested".
    throw std::runtime_error(name);
  };
  struct Case {
    const char* region;
    const char* view;
    // Whether the region should count in that view. CABINETOPEN begins CABINETOPEN_UL1 and KEY
    // begins KEY1, yet both must give false, as must an empty view name.
    bool tested;
  } cases[] = {
      {"upperClosePos", "CABINETOPEN_UL1", true}, {"upperClosePos", "CABINETOPEN_LR1", true},
      {"upperClosePos", "CABINETOPEN_UL2", false}, {"upperClosePos", "CABINETOPEN", false},
      {"upperClosePos", "CABINET", false},         {"southLeftPos", "SOUTHBOTTOM", true},
      {"southLeftPos", "SOUTHBOTTOM_R", true},     {"southLeftPos", "SOUTHBOTTOM_L", false},
      {"symbolDoorPos", "2W", true},               {"symbolDoorPos", "2N", false},
      {"keyBtn0Pos", "KEY1", true},                {"keyBtn0Pos", "KEY", false},
      {"allPos", "1N", false},                     {"doorPos", "", false},
  };
  for (const Case& c : cases) EXPECT_EQ(TestedIn(row(c.region), c.view), c.tested) << c.region << " in " << c.view;
}

}  // namespace
}  // namespace dome::test
