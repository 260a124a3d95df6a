// The items and the row of seven item boxes: each item's status, the items
// carried and their two pages, selecting one and enlarging it.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "main_screen/core/item.h"
#include "main_screen/core/main_screen.h"

namespace dome {

class Inventory {
 public:
  static constexpr int kBoxes = 7;

  explicit Inventory(MainScreen& screen);

  // Finds the boxes on the stage; their clicks select and enlarge.
  void Attach(Stage& stage);

  int Status(std::string_view name) const;
  // The status changes; the view is composed and the game saved.
  void SetStatus(std::string_view name, int status, bool clearSelection);
  // Taken into the boxes and shown enlarged, with the get-item sound.
  void Take(std::string_view name);
  // The item selected in the boxes; kNone for none.
  const std::string& Selected() const { return selected_; }
  void ClearSelection();
  // The boxes show the first page again.
  void ShowFirstPage() { firstPage_ = true; }
  bool OnFirstPage() const { return firstPage_; }
  // The boxes show the items carried (every composition ends with it).
  void Show();
  void OnBoxClicked(int k);  // 1 .. 7
  void ShowBoxes(bool shown);

  std::span<const Item> Items() const { return items_; }
  // What box k (1 .. 7) shows, and whether it is selected.
  const std::string& BoxItem(int k) const { return boxes_[static_cast<std::size_t>(k - 1)].itemName; }
  bool BoxSelected(int k) const { return boxes_[static_cast<std::size_t>(k - 1)].isSelected; }

  void Load(const SavedGame& game);
  void Save(SavedGame& game) const;

 private:
  void ListCarried();
  void ShowFrames();
  void Enlarge();

  MainScreen& screen_;
  std::vector<Item> items_;
  // What the boxes show, in order: the carried items, then empty entries.
  std::vector<Item> carried_;
  Item blank_;
  Item leftArrow_;
  Item rightArrow_;
  std::array<ItemBox, kBoxes> boxes_{};
  bool firstPage_ = true;
  std::string selected_ = std::string(kNone);
};

}  // namespace dome
