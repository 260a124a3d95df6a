// The items and the row of seven item boxes: statuses, the carried list and
// its two pages, selecting and enlarging.
#include "main_screen/core/game_controller.h"

namespace dome {

namespace {

constexpr int kBoxes = 7;

void Show(ItemBox& box, const Item& entry) {
  box.itemName = entry.itemName;
  box.button->SetItem(entry.itemName, entry.itemImageSmall);
}

}  // namespace

int GameController::GetItemStatus(const std::string& str) const {
  for (const Item& it : item)
    if (it.itemName == str) return it.itemStatus;
  return ORIGIN;
}

void GameController::SetItemStatus(const std::string& itemName, int val, bool clearSelect) {
  for (Item& it : item) {
    if (it.itemName == itemName) {
      it.itemStatus = val;
      break;
    }
  }
  if (clearSelect) ClearSelectedItemBox();
  SetScene();
  SaveData();
}

void GameController::GotItemProcedure(const std::string& str, bool snd) {
  gotItem = snd;
  itemMode = true;
  hotItemName = "BLANK";
  currentItemName = str;
  SetItemStatus(str, OWNED, true);
}

void GameController::ClearSelectedItemBox() {
  for (ItemBox& box : itemBox) box.isSelected = false;
  hotItemName = "BLANK";
  ShowItemBoxFrames();
}

void GameController::DisplayItems() {
  ClearOwnItems();
  ListUpOwnItems();
  ClearItems();
  // Entry n of the list is ownItem[n - 1].
  if (ownItem[7].itemName == "BLANK") {
    for (int k = 0; k < kBoxes; ++k) Show(itemBox[k], ownItem[k]);
  } else if (itemBoxPage) {
    for (int k = 0; k < kBoxes - 1; ++k) Show(itemBox[k], ownItem[k]);
    Show(itemBox[kBoxes - 1], rightArrow);
  } else {
    Show(itemBox[0], leftArrow);
    for (int k = 1; k < kBoxes; ++k) Show(itemBox[k], ownItem[k + 5]);
  }
}

void GameController::ListUpOwnItems() {
  auto free = ownItem.begin();
  for (const Item& it : item) {
    if (it.itemStatus != OWNED) continue;
    while (free != ownItem.end() && free->itemName != "BLANK") ++free;
    // Beyond the last entry an item is not listed.
    if (free == ownItem.end()) return;
    *free = it;
  }
}

void GameController::ClearOwnItems() {
  for (Item& entry : ownItem) entry = blankItem;
}

void GameController::ClearItems() {
  for (ItemBox& box : itemBox) Show(box, blankItem);
}

void GameController::OnItemBoxClicked(int k) {
  if (k < 1 || k > kBoxes) return;
  ItemBox& box = itemBox[k - 1];
  if (box.itemName == "BLANK" || disabledUI) return;
  sounds.Play(Sound::Search);

  bool leftArrowBox = k == 1 && box.itemName == leftArrow.itemName;
  bool rightArrowBox = k == kBoxes && box.itemName == rightArrow.itemName;
  if (leftArrowBox || rightArrowBox) {
    itemBoxPage = leftArrowBox;
    ClearSelectedItemBox();
    SetScene();
    return;
  }
  if (box.isSelected) {
    box.isSelected = false;
    ShowItemBoxFrames();
    DisplayCurrentItem();
    return;
  }
  for (ItemBox& other : itemBox) other.isSelected = false;
  box.isSelected = true;
  hotItemName = box.itemName;
  ShowItemBoxFrames();
}

void GameController::DisplayCurrentItem() {
  itemMode = true;
  currentItemName = hotItemName;
  hotItemName = "BLANK";
  SetScene();
  SaveData();
}

void GameController::ShowItemBoxFrames() {
  for (ItemBox& box : itemBox) {
    if (!box.button) continue;
    box.button->SetSelected(box.isSelected);
    box.button->SetImage(box.isSelected ? "ItemBox/FRAME_SELECTED" : "ItemBox/FRAME");
  }
}

}  // namespace dome
