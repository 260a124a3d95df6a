/*
 * Keeps the status of each item and derives from it what the row of boxes shows. A change of
 * status composes the view and saves the game; Show lists the owned items afresh and deals them
 * out to the boxes, on one page or two. A click acts on what its box holds at that moment: it
 * selects an item, enlarges one already selected, or turns the page at an arrow. Attach has to
 * come before Show, which writes to the buttons.
 */
#include "main_screen/progress/inventory.h"

#include "main_screen/core/states.h"
#include "main_screen/core/view.h"

namespace dome {

namespace {

// The second page of the boxes reads entries 7 to 12 of the carried list.
constexpr std::size_t kCarriedEntries = 12;

void ShowIn(ItemBox& box, const Item& entry) {
  box.itemName = entry.itemName;
  box.button->SetItem(entry.itemName, entry.itemImageSmall);
}

}  // namespace

Inventory::Inventory(MainScreen& screen)
    : screen_(screen),
      blank_{std::string(kNone), ORIGIN, ""},
      leftArrow_{"LeftArrow", ORIGIN, "ItemBox/LEFTARROW"},
      rightArrow_{"RightArrow", ORIGIN, "ItemBox/RIGHTARROW"} {
  // The order of kItemNames is also the order in the boxes and in the saved statuses.
  for (std::string_view name : kItemNames)
    items_.push_back(Item{std::string(name), ORIGIN, "ItemBox/" + std::string(name)});
  carried_.assign(kCarriedEntries, blank_);
}

void Inventory::Attach(Stage& stage) {
  for (int k = 0; k < kBoxes; ++k) {
    boxes_[static_cast<std::size_t>(k)].button = stage.FindButton("itemBox" + std::to_string(k + 1));
    boxes_[static_cast<std::size_t>(k)].button->OnClick([this, k] { OnBoxClicked(k + 1); });
  }
}

int Inventory::Status(std::string_view name) const {
  for (const Item& it : items_)
    if (it.itemName == name) return it.itemStatus;
  return ORIGIN;
}

// An unknown name changes no status, yet the view is still composed and the game saved.
void Inventory::SetStatus(std::string_view name, int status, bool clearSelection) {
  for (Item& it : items_) {
    if (it.itemName == name) {
      it.itemStatus = status;
      break;
    }
  }
  if (clearSelection) ClearSelection();
  screen_.Compose();
  screen_.Save();
}

void Inventory::Take(std::string_view name) {
  screen_.view().GotItem(true);
  screen_.view().ShowItem(name);
  selected_ = kNone;
  SetStatus(name, OWNED, true);
}

void Inventory::ClearSelection() {
  for (ItemBox& box : boxes_) box.isSelected = false;
  selected_ = kNone;
  ShowFrames();
}

void Inventory::Show() {
  // ListCarried fills only blank entries, so the previous list has to go first.
  for (Item& entry : carried_) entry = blank_;
  ListCarried();
  for (ItemBox& box : boxes_) ShowIn(box, blank_);
  // Entry n of the list is carried_[n - 1].
  if (carried_[7].itemName == kNone) {
    // Up to seven items fit without an arrow, whatever firstPage_ says.
    for (int k = 0; k < kBoxes; ++k) ShowIn(boxes_[k], carried_[k]);
  } else if (firstPage_) {
    for (int k = 0; k < kBoxes - 1; ++k) ShowIn(boxes_[k], carried_[k]);
    ShowIn(boxes_[kBoxes - 1], rightArrow_);
  } else {
    ShowIn(boxes_[0], leftArrow_);
    // k = 1 reads carried_[6], entry 7, and k = 6 reads carried_[11], the last one. With eight
    // items this page shows entries 7 and 8.
    for (int k = 1; k < kBoxes; ++k) ShowIn(boxes_[k], carried_[k + 5]);
  }
}

void Inventory::ListCarried() {
  auto free = carried_.begin();
  for (const Item& it : items_) {
    if (it.itemStatus != OWNED) continue;
    while (free != carried_.end() && free->itemName != kNone) ++free;
    // Beyond the last entry an item is not listed.
    if (free == carried_.end()) return;
    *free = it;
  }
}

void Inventory::OnBoxClicked(int k) {
  if (k < 1 || k > kBoxes) return;
  ItemBox& box = boxes_[static_cast<std::size_t>(k - 1)];
  if (box.itemName == kNone || screen_.InputBlocked()) return;
  screen_.Play(Sound::Search);

  const bool leftArrowBox = k == 1 && box.itemName == leftArrow_.itemName;
  const bool rightArrowBox = k == kBoxes && box.itemName == rightArrow_.itemName;
  if (leftArrowBox || rightArrowBox) {
    firstPage_ = leftArrowBox;
    // The mark sits on the box, not the item, and would otherwise pass to whatever the new page
    // puts there.
    ClearSelection();
    screen_.Compose();
    return;
  }
  if (box.isSelected) {
    // selected_ stays set, because Enlarge still needs the name.
    box.isSelected = false;
    ShowFrames();
    Enlarge();
    return;
  }
  for (ItemBox& other : boxes_) other.isSelected = false;
  box.isSelected = true;
  selected_ = box.itemName;
  ShowFrames();
}

void Inventory::ShowBoxes(bool shown) {
  for (ItemBox& box : boxes_) box.button->SetShown(shown);
}

// A second click on the selected box shows its item enlarged.
void Inventory::Enlarge() {
  screen_.view().ShowItem(selected_);
  selected_ = kNone;
  screen_.Compose();
  screen_.Save();
}

// Each box's frame follows its selection; every change of a selection calls it.
void Inventory::ShowFrames() {
  for (ItemBox& box : boxes_) {
    // Lets a selection be cleared before Attach has found the buttons.
    if (!box.button) continue;
    box.button->SetSelected(box.isSelected);
    box.button->SetImage(box.isSelected ? "ItemBox/FRAME_SELECTED" : "ItemBox/FRAME");
  }
}

void Inventory::Load(const SavedGame& game) {
  // Matched by position, so game.items needs an entry for each item. The boxes follow at the next
  // Show.
  for (std::size_t i = 0; i < items_.size(); ++i) items_[i].itemStatus = game.items[i];
}

void Inventory::Save(SavedGame& game) const {
  for (std::size_t i = 0; i < items_.size(); ++i) game.items[i] = items_[i].itemStatus;
}

}  // namespace dome
