// What the main screen shows: the wall faced, the close-up open on it with the
// way back out of it (the scene stock, newest first), and the item view over
// both. Turning, opening and going back change it; the composition reads it.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "main_screen/core/main_screen.h"

namespace dome {

struct SavedGame;

class View {
 public:
  // Room digit and wall letter, "1N" .. "2W".
  const std::string& Direction() const { return direction_; }
  // The close-up open on the wall; kNone for the room view.
  const std::string& Scene() const { return scene_; }
  const std::array<std::string, 4>& Stock() const { return stock_; }
  bool ItemShown() const { return itemShown_; }
  // The item enlarged in the item view; kNone when none is.
  const std::string& ShownItem() const { return shownItem_; }
  // Neither a close-up nor the item view: the wall itself.
  bool RoomShown() const { return !itemShown_ && scene_ == kNone; }
  // The close-up is shown and it is this one.
  bool At(std::string_view scene) const { return !itemShown_ && scene_ == scene; }
  // The close-up shows its other picture: the bed lifted, the photo seen
  // through the glass. Turning and going back put it down.
  bool Closer() const { return closer_; }
  // The view whose rules take the next tap: the item shown ("KEY1"), else the
  // close-up ("CABINET"), else the wall ("1N"), as the region table names it.
  std::string_view Name() const;

  // A close-up opened from a room view, or a move to another face of the
  // same thing: the way back stays as it is.
  void Open(std::string_view scene) { scene_ = scene; }
  // A deeper close-up: the one shown becomes the way back.
  void Push(std::string_view scene);
  // A close-up whose way back leads to the room view.
  void OpenAlone(std::string_view scene);
  void ClearStock() { stock_.fill(std::string(kNone)); }
  // One step back along the way back; the room view past its end.
  void Back();
  void Turn(int step);  // +1 to the right, -1 to the left
  void Face(std::string_view direction) { direction_ = direction; }
  void SetCloser(bool closer) { closer_ = closer; }

  void ShowItem(std::string_view item);
  void CloseItem();
  // The next composition plays the get-item sound; it asks once.
  void GotItem(bool sound) { gotItem_ = sound; }
  bool TakeGotItem();

  void Load(const SavedGame& game);
  void Save(SavedGame& game) const;

 private:
  std::string direction_ = "1N";
  std::string scene_ = std::string(kNone);
  std::array<std::string, 4> stock_{std::string(kNone), std::string(kNone), std::string(kNone), std::string(kNone)};
  bool itemShown_ = false;
  std::string shownItem_ = std::string(kNone);
  bool closer_ = false;
  bool gotItem_ = false;
};

}  // namespace dome
