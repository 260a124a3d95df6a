/*
 * Moves between the wall, its close-ups and the item view by rewriting a few strings. Push and
 * Back work stock_ as a four-place stack. The item view leaves scene_ and stock_ alone, so closing
 * it brings the same close-up back.
 */
#include "main_screen/core/view.h"

#include "main_screen/core/saved_game.h"

namespace dome {

namespace {

constexpr std::string_view kRing = "NESW";

// The wall letter one step along the ring; a letter outside it stays.
char Turned(char wall, int step) {
  auto at = kRing.find(wall);
  if (at == std::string_view::npos) return wall;
  // Adding the ring's size first makes a left turn wrap: 'N' with -1 gives (0 + 4 - 1) % 4 = 3,
  // which is 'W'.
  return kRing[(at + kRing.size() + static_cast<std::size_t>(step)) % kRing.size()];
}

}  // namespace

std::string_view View::Name() const {
  if (itemShown_) return shownItem_;
  if (scene_ != kNone) return scene_;
  return direction_;
}

void View::Push(std::string_view scene) {
  // Shifted from the oldest end, so no entry is overwritten before it is copied; a fifth level
  // drops the oldest.
  stock_[3] = stock_[2];
  stock_[2] = stock_[1];
  stock_[1] = stock_[0];
  stock_[0] = scene_;
  scene_ = scene;
}

void View::OpenAlone(std::string_view scene) {
  scene_ = scene;
  ClearStock();
}

void View::Back() {
  scene_ = stock_[0];
  stock_[0] = stock_[1];
  stock_[1] = stock_[2];
  stock_[2] = stock_[3];
  stock_[3] = kNone;
}

void View::Turn(int step) {
  if (direction_.size() >= 2) direction_[1] = Turned(direction_[1], step);
}

void View::ShowItem(std::string_view item) {
  itemShown_ = true;
  shownItem_ = item;
}

void View::CloseItem() {
  itemShown_ = false;
  shownItem_ = kNone;
}

bool View::TakeGotItem() {
  const bool got = gotItem_;
  gotItem_ = false;
  return got;
}

void View::Load(const SavedGame& game) {
  // The item view and closer_ are not restored here; GameController::Start resets them after
  // loading.
  direction_ = game.direction;
  scene_ = game.scene;
  stock_ = game.sceneStock;
}

void View::Save(SavedGame& game) const {
  game.direction = direction_;
  game.scene = scene_;
  game.sceneStock = stock_;
}

}  // namespace dome
