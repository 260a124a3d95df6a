// The item boxes: which carried items they show on which page, selecting and
// enlarging, the page arrows, and taking an item.
#include <gtest/gtest.h>

#include "main_core_fixture.h"

namespace dome::test {
namespace {

using G = GameController;

// Checks the row of seven item boxes against the items carried, through selecting, enlarging,
// paging and taking an item. Tests write item statuses straight into the controller with the
// helper below, which composes nothing, so the boxes follow only after SetScene or SetItemStatus.
// Clicks then go through the named buttons or the click handler, and the results are read from the
// controller, the picture layers, the event trace and the store. Box n on screen is itemBox[n -
// 1].
void Carry(G& c, const std::vector<const char*>& names) {
  // Everything is put back first, so the items the saved game carries do not mix with the listed
  // ones. A name that matches no item is passed over silently.
  for (Item& it : c.item) it.itemStatus = G::ORIGIN;
  for (const char* n : names)
    for (Item& it : c.item)
      if (it.itemName == n) it.itemStatus = G::OWNED;
}

// Empty boxes and arrows come out as names too, "BLANK", "LeftArrow" and "RightArrow", so a whole
// row can be compared at once.
std::vector<std::string> Boxes(G& c) {
  std::vector<std::string> out;
  for (const ItemBox& b : c.itemBox) out.push_back(b.itemName);
  return out;
}

using Row = std::vector<std::string>;

TEST(Inventory, BoxesFollowTheItemOrderAndPage) {
  struct Case {
    const char* what;
    std::vector<const char*> carried;
    bool firstPage;
    Row boxes;
  } cases[] = {
      {"in item order, not pickup order", {"KEY2", "EGG"}, true, {"EGG", "KEY2", "BLANK", "BLANK", "BLANK", "BLANK", "BLANK"}},
      {"seven fill the row", {"EGG", "GLASS", "KEY", "KEY1", "KEY2", "REDKEY", "CIR"}, true,
       {"EGG", "GLASS", "KEY", "KEY1", "KEY2", "REDKEY", "CIR"}},
      {"seven on the second page", {"EGG", "GLASS", "KEY", "KEY1", "KEY2", "REDKEY", "CIR"}, false,
       {"EGG", "GLASS", "KEY", "KEY1", "KEY2", "REDKEY", "CIR"}},
      {"the eighth makes a right arrow", {"EGG", "GLASS", "KEY", "KEY1", "KEY2", "REDKEY", "CIR", "TRI"}, true,
       {"EGG", "GLASS", "KEY", "KEY1", "KEY2", "REDKEY", "RightArrow"}},
      {"second page", {"EGG", "GLASS", "KEY", "KEY1", "KEY2", "REDKEY", "CIR", "TRI"}, false,
       {"LeftArrow", "CIR", "TRI", "BLANK", "BLANK", "BLANK", "BLANK"}},
      {"all nine, second page", {"EGG", "GLASS", "KEY", "KEY1", "KEY2", "REDKEY", "CIR", "TRI", "SQU"}, false,
       {"LeftArrow", "CIR", "TRI", "SQU", "BLANK", "BLANK", "BLANK"}},
  };
  // Seven items fit without arrows, and then both pages show the same row. With eight, page one
  // holds items 1 to 6 and an arrow in box 7; page two starts with an arrow in box 1 and goes on
  // with item 7, CIR.
  for (const Case& k : cases) {
    SavedGame s;
    G& c = s.c();
    Carry(c, k.carried);
    c.itemBoxPage = k.firstPage;
    c.SetScene();
    EXPECT_EQ(Boxes(c), k.boxes) << k.what;
    // The box buttons show the same entries with their small pictures.
    for (int b = 0; b < 7; ++b) {
      const Button& button = *c.itemBox[b].button;
      // The button keeps its own copy of the entry, so it is checked apart from the box.
      EXPECT_EQ(button.ItemName(), k.boxes[b]) << k.what;
      std::string picture = k.boxes[b] == "BLANK"        ? ""
                            : k.boxes[b] == "LeftArrow"  ? "ItemBox/LEFTARROW"
                            : k.boxes[b] == "RightArrow" ? "ItemBox/RIGHTARROW"
                                                         : "ItemBox/" + k.boxes[b];
      EXPECT_EQ(button.ItemPicture(), picture) << k.what;
    }
  }
}

TEST(Inventory, PlacedItemsLeaveTheRowAndComeBackInPlace) {
  SavedGame s;
  G& c = s.c();
  Carry(c, {"EGG", "CIR", "TRI"});
  // Only OWNED items are shown, so TRI moves up into box 2. When CIR is owned again it returns to
  // its place in the item order, not to the end.
  c.SetItemStatus("CIR", G::PLACED1, false);
  EXPECT_EQ(Boxes(c), (Row{"EGG", "TRI", "BLANK", "BLANK", "BLANK", "BLANK", "BLANK"}));
  c.SetItemStatus("CIR", G::OWNED, false);
  EXPECT_EQ(Boxes(c), (Row{"EGG", "CIR", "TRI", "BLANK", "BLANK", "BLANK", "BLANK"}));
}

TEST(Inventory, SelectThenEnlarge) {
  SavedGame s;
  G& c = s.c();
  Carry(c, {"EGG", "KEY1", "KEY2"});
  c.SetScene();
  Game& g = s.g();

  g.Click("itemBox2");
  EXPECT_EQ(c.hotItemName, "KEY1");
  EXPECT_TRUE(g.Shows("itembox 2 KEY1 selected"));
  EXPECT_EQ(c.itemBox[1].button->Image(), "ItemBox/FRAME_SELECTED");

  g.Click("itemBox3");
  EXPECT_EQ(c.hotItemName, "KEY2");
  // One box at most is selected: choosing KEY2 lets go of KEY1 and gives its box the plain frame
  // back.
  EXPECT_FALSE(c.itemBox[1].isSelected);
  EXPECT_EQ(c.itemBox[1].button->Image(), "ItemBox/FRAME");
  EXPECT_TRUE(g.Shows("itembox 3 KEY2 selected"));

  g.ClearEvents();
  // A second click on the selected box enlarges the item and clears the selection.
  g.Click("itemBox3");
  EXPECT_TRUE(c.itemMode);
  EXPECT_EQ(c.currentItemName, "KEY2");
  EXPECT_EQ(c.hotItemName, "BLANK");
  for (const ItemBox& b : c.itemBox) EXPECT_FALSE(b.isSelected);
  EXPECT_EQ(s.Layers()[1], "Item/KEY2");
  EXPECT_TRUE(g.Traced("sound searchSound"));
  // Enlarging saves.
  EXPECT_EQ(s.store.GetInt("KEY2"), G::OWNED);
  // The item view is not a scene, so the save still names the room view beneath it.
  EXPECT_EQ(s.store.GetText("SCENE"), "BLANK");

  // Enlarging another item inside the item view replaces the shown one.
  g.Click("itemBox1");
  // Two clicks are needed again, because enlarging KEY2 left nothing selected; the first one only
  // selects EGG.
  g.Click("itemBox1");
  EXPECT_EQ(c.currentItemName, "EGG");
  EXPECT_EQ(s.Layers()[1], "Item/EGG");
}

TEST(Inventory, TurningKeepsTheSelection) {
  SavedGame s;
  G& c = s.c();
  Carry(c, {"EGG"});
  c.SetScene();
  s.g().Click("itemBox1");
  s.g().Click("turnRightButton");
  EXPECT_EQ(c.hotItemName, "EGG");
  EXPECT_TRUE(c.itemBox[0].isSelected);
}

TEST(Inventory, PageArrowsClearTheSelection) {
  SavedGame s;
  G& c = s.c();
  Carry(c, {"EGG", "GLASS", "KEY", "KEY1", "KEY2", "REDKEY", "CIR", "TRI"});
  c.SetScene();
  Game& g = s.g();
  g.Click("itemBox2");
  g.ClearEvents();
  g.Click("itemBox7");
  EXPECT_FALSE(c.itemBoxPage);
  EXPECT_EQ(c.hotItemName, "BLANK");
  EXPECT_FALSE(c.itemBox[1].isSelected);
  EXPECT_EQ(Boxes(c)[0], "LeftArrow");
  EXPECT_FALSE(c.itemMode);
  EXPECT_TRUE(g.Traced("sound searchSound"));

  // The second page reads LeftArrow, CIR, TRI, so box 3 is TRI. Selecting it gives the left arrow
  // a selection to clear.
  g.Click("itemBox3");
  EXPECT_EQ(c.hotItemName, "TRI");
  g.Click("itemBox1");
  EXPECT_TRUE(c.itemBoxPage);
  EXPECT_EQ(c.hotItemName, "BLANK");
  EXPECT_EQ(Boxes(c)[6], "RightArrow");

  // The page chosen last survives while seven or fewer are carried.
  g.Click("itemBox7");
  // Seven items are left, so the arrows go and box 7 holds CIR, though the page flag stays on the
  // second page. That is why the eighth item brings back the left arrow and not page one.
  c.SetItemStatus("TRI", G::DISPOSED, true);
  EXPECT_FALSE(c.itemBoxPage);
  EXPECT_EQ(Boxes(c)[6], "CIR");
  c.SetItemStatus("TRI", G::OWNED, true);
  EXPECT_EQ(Boxes(c)[0], "LeftArrow");
}

TEST(Inventory, EmptyBoxesAndBlockedInputDoNothing) {
  SavedGame s;
  G& c = s.c();
  Carry(c, {"EGG"});
  c.SetScene();
  s.g().ClearEvents();
  c.OnItemBoxClicked(2);
  c.OnItemBoxClicked(0);
  // Boxes are numbered 1 to 7, so 0 and 8 lie just outside the row, and box 2 is empty.
  c.OnItemBoxClicked(8);
  // Input is blocked only now, so the three calls above are refused for their own reasons. Box 1
  // does hold an item, and blocking alone stops it.
  c.disabledUI = true;
  c.OnItemBoxClicked(1);
  EXPECT_TRUE(s.g().Events().empty());
  EXPECT_EQ(c.hotItemName, "BLANK");
  EXPECT_FALSE(c.itemBox[0].isSelected);
}

TEST(Inventory, TakingAnItemShowsItEnlargedAndSaves) {
  SavedGame s;
  G& c = s.c();
  c.sceneName = "CHESTOPEN_UPPER";
  // A selection is made by hand so that taking the item can be seen to clear it.
  c.hotItemName = "EGG";
  c.itemBox[0].isSelected = true;
  c.GotItemProcedure("GLASS", true);
  EXPECT_TRUE(c.itemMode);
  EXPECT_EQ(c.currentItemName, "GLASS");
  EXPECT_EQ(c.hotItemName, "BLANK");
  EXPECT_FALSE(c.itemBox[0].isSelected);
  EXPECT_EQ(c.GetItemStatus("GLASS"), G::OWNED);
  EXPECT_EQ(s.Count("sound getItemSound"), 1);
  EXPECT_EQ(s.Layers()[1], "Item/GLASS");
  EXPECT_EQ(s.store.GetInt("GLASS"), G::OWNED);
  c.SetScene();
  // Composing the scene again must not repeat the sound of taking the item.
  EXPECT_EQ(s.Count("sound getItemSound"), 1);
}

TEST(Inventory, UnknownNamesChangeNothingButStillRecomposeAndSave) {
  SavedGame s;
  G& c = s.c();
  EXPECT_EQ(c.GetItemStatus("LAMP"), G::ORIGIN);
  // The door state and the picture on layer 5 are witnesses: the first reaches the store only if
  // the call saves, and the second goes only if it composes.
  c.doorOpen = 2;
  c.layerSprite[5]->Put("Room/1N_LOCKED");
  c.SetItemStatus("LAMP", G::OWNED, false);
  EXPECT_EQ(s.Layers()[5], "");
  EXPECT_EQ(s.store.GetInt("INT0"), 2);
  EXPECT_EQ(s.store.GetInt("LAMP"), 0);
  for (const Item& it : c.item) EXPECT_NE(it.itemName, "LAMP");
}

}  // namespace
}  // namespace dome::test
