// The item boxes: which carried items they show on which page, selecting and
// enlarging, the page arrows, and taking an item.
#include <gtest/gtest.h>

#include "main_core_fixture.h"

namespace dome::test {
namespace {

using G = GameController;

// A saved game carrying exactly these items (the others where the game put
// them), in the view.
Seeds Carry(const std::vector<std::string>& names, const std::string& direction = "1E",
            const std::string& scene = "BLANK") {
  Seeds seeds;
  for (const char* item : {"EGG", "GLASS", "KEY", "KEY1", "KEY2", "REDKEY", "CIR", "TRI", "SQU"}) {
    bool carried = false;
    for (const std::string& n : names) carried = carried || n == item;
    seeds.push_back({item, carried ? OWNED : ORIGIN});
  }
  return Facing(direction, scene, seeds);
}

// Eight carried: the most a game can hold at once (the egg is laid before
// the first piece is found).
const std::vector<std::string> kEight = {"GLASS", "KEY", "KEY1", "KEY2", "REDKEY", "CIR", "TRI", "SQU"};

std::vector<std::string> Boxes(const G& c) {
  std::vector<std::string> out;
  for (int k = 1; k <= 7; ++k) out.push_back(c.items().BoxItem(k));
  return out;
}

using Row = std::vector<std::string>;

TEST(Inventory, BoxesFollowTheItemOrderAndPage) {
  struct Case {
    const char* what;
    std::vector<std::string> carried;
    bool secondPage;  // its arrow clicked
    Row boxes;
  } cases[] = {
      {"in item order, not pickup order", {"KEY2", "EGG"}, false, {"EGG", "KEY2", "BLANK", "BLANK", "BLANK", "BLANK", "BLANK"}},
      {"seven fill the row", {"GLASS", "KEY", "KEY1", "KEY2", "REDKEY", "CIR", "TRI"}, false,
       {"GLASS", "KEY", "KEY1", "KEY2", "REDKEY", "CIR", "TRI"}},
      {"the eighth makes a right arrow", kEight, false, {"GLASS", "KEY", "KEY1", "KEY2", "REDKEY", "CIR", "RightArrow"}},
      {"second page", kEight, true, {"LeftArrow", "TRI", "SQU", "BLANK", "BLANK", "BLANK", "BLANK"}},
  };
  for (const Case& k : cases) {
    SavedGame s(Carry(k.carried));
    const G& c = s.c();
    if (k.secondPage) s.g().Click("itemBox7");
    EXPECT_EQ(Boxes(c), k.boxes) << k.what;
    // The box buttons show the same entries with their small pictures.
    for (int b = 0; b < 7; ++b) {
      const Button& button = *s.g().Button("itemBox" + std::to_string(b + 1));
      EXPECT_EQ(button.ItemName(), k.boxes[b]) << k.what;
      std::string picture = k.boxes[b] == "BLANK"        ? ""
                            : k.boxes[b] == "LeftArrow"  ? "ItemBox/LEFTARROW"
                            : k.boxes[b] == "RightArrow" ? "ItemBox/RIGHTARROW"
                                                         : "ItemBox/" + k.boxes[b];
      EXPECT_EQ(button.ItemPicture(), picture) << k.what;
    }
  }
}

// A cell of the west grid, in reference coordinates.
void TapCell(Game& g, int x, int y) { g.Tap(15.0f + 115 * x, 1130.0f - 115 * y); }

TEST(Inventory, PlacedItemsLeaveTheRowAndComeBackInPlace) {
  SavedGame s(Carry({"KEY1", "CIR", "TRI"}, "2W", "MATRIX"));
  const G& c = s.c();
  s.g().Click("itemBox2");  // the circle
  TapCell(s.g(), 3, 3);
  EXPECT_EQ(c.items().Status("CIR"), PLACED1);
  EXPECT_EQ(Boxes(c), (Row{"KEY1", "TRI", "BLANK", "BLANK", "BLANK", "BLANK", "BLANK"}));
  TapCell(s.g(), 3, 3);  // nothing selected: picked up
  EXPECT_EQ(Boxes(c), (Row{"KEY1", "CIR", "TRI", "BLANK", "BLANK", "BLANK", "BLANK"}));
}

TEST(Inventory, SelectThenEnlarge) {
  SavedGame s(Carry({"EGG", "KEY1", "KEY2"}));
  const G& c = s.c();
  Game& g = s.g();

  g.Click("itemBox2");
  EXPECT_EQ(c.items().Selected(), "KEY1");
  EXPECT_TRUE(g.Shows("itembox 2 KEY1 selected"));
  EXPECT_EQ(g.Button("itemBox2")->Image(), "ItemBox/FRAME_SELECTED");

  g.Click("itemBox3");
  EXPECT_EQ(c.items().Selected(), "KEY2");
  EXPECT_FALSE(c.items().BoxSelected(2));
  EXPECT_EQ(g.Button("itemBox2")->Image(), "ItemBox/FRAME");
  EXPECT_TRUE(g.Shows("itembox 3 KEY2 selected"));

  g.ClearEvents();
  g.Click("itemBox3");
  EXPECT_TRUE(c.view().ItemShown());
  EXPECT_EQ(c.view().ShownItem(), "KEY2");
  EXPECT_EQ(c.items().Selected(), "BLANK");
  for (int k = 1; k <= 7; ++k) EXPECT_FALSE(c.items().BoxSelected(k));
  EXPECT_EQ(s.Layers()[1], "Item/KEY2");
  EXPECT_TRUE(g.Traced("sound searchSound"));
  // Enlarging saves.
  EXPECT_EQ(s.store.GetInt("KEY2"), OWNED);
  EXPECT_EQ(s.store.GetText("SCENE"), "BLANK");

  // Enlarging another item inside the item view replaces the shown one.
  g.Click("itemBox1");
  g.Click("itemBox1");
  EXPECT_EQ(c.view().ShownItem(), "EGG");
  EXPECT_EQ(s.Layers()[1], "Item/EGG");
}

TEST(Inventory, TurningKeepsTheSelection) {
  SavedGame s(Carry({"EGG"}));
  const G& c = s.c();
  s.g().Click("itemBox1");
  s.g().Click("turnRightButton");
  EXPECT_EQ(c.items().Selected(), "EGG");
  EXPECT_TRUE(c.items().BoxSelected(1));
}

TEST(Inventory, PageArrowsClearTheSelection) {
  SavedGame s(Carry(kEight, "2W", "MATRIX"));
  const G& c = s.c();
  Game& g = s.g();
  g.Click("itemBox2");
  g.ClearEvents();
  g.Click("itemBox7");
  EXPECT_FALSE(c.items().OnFirstPage());
  EXPECT_EQ(c.items().Selected(), "BLANK");
  EXPECT_FALSE(c.items().BoxSelected(2));
  EXPECT_EQ(Boxes(c)[0], "LeftArrow");
  EXPECT_FALSE(c.view().ItemShown());
  EXPECT_TRUE(g.Traced("sound searchSound"));

  g.Click("itemBox2");
  EXPECT_EQ(c.items().Selected(), "TRI");
  g.Click("itemBox1");
  EXPECT_TRUE(c.items().OnFirstPage());
  EXPECT_EQ(c.items().Selected(), "BLANK");
  EXPECT_EQ(Boxes(c)[6], "RightArrow");

  // The page chosen last survives while seven or fewer are carried: the
  // triangle placed on the grid and picked up again.
  g.Click("itemBox7");
  g.Click("itemBox2");
  TapCell(g, 3, 3);
  EXPECT_FALSE(c.items().OnFirstPage());
  EXPECT_EQ(Boxes(c)[6], "SQU");
  TapCell(g, 3, 3);
  EXPECT_EQ(Boxes(c)[0], "LeftArrow");
}

TEST(Inventory, EmptyBoxesAndBlockedInputDoNothing) {
  // The upper dial to 6 with the lower at 4: the drawer opens for 2 s.
  Seeds seeds = Carry({"EGG"}, "1W", "CHEST_LOWER");
  seeds.insert(seeds.end(), {{"INT4", 6}, {"INT5", 3}});
  SavedGame s(seeds);
  const G& c = s.c();
  s.g().Click("itemBox2");
  EXPECT_FALSE(AnySound(s.g()));
  s.g().Tap(360, 840);
  ASSERT_TRUE(c.InputBlocked());
  s.g().ClearEvents();
  s.g().Click("itemBox1");
  EXPECT_FALSE(AnySound(s.g()));
  EXPECT_EQ(c.items().Selected(), "BLANK");
  EXPECT_FALSE(s.g().Button("itemBox1")->Selected());
}

TEST(Inventory, TakingAnItemShowsItEnlargedAndSaves) {
  SavedGame s(Facing("1W", "CHESTOPEN_UPPER"));
  const G& c = s.c();
  s.g().Click("itemBox1");  // the egg selected
  s.g().Tap(360, 950);      // the glass in the drawer
  EXPECT_TRUE(c.view().ItemShown());
  EXPECT_EQ(c.view().ShownItem(), "GLASS");
  EXPECT_EQ(c.items().Selected(), "BLANK");
  EXPECT_FALSE(c.items().BoxSelected(1));
  EXPECT_EQ(c.items().Status("GLASS"), OWNED);
  EXPECT_EQ(s.Count("sound getItemSound"), 1);
  EXPECT_EQ(s.Layers()[1], "Item/GLASS");
  EXPECT_EQ(s.store.GetInt("GLASS"), OWNED);
  s.g().Tap(360, 300);  // a composition below the picture
  EXPECT_EQ(s.Count("sound getItemSound"), 1);
}

}  // namespace
}  // namespace dome::test
