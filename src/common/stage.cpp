/*
 * Sets, finds and clears the objects of the stage, with each picture path for a holder or button
 * passing through Resolve, which records it and gives back an empty string when no picture
 * matches.
 */
#include "common/stage.h"

#include "common/picture_path.h"

namespace dome {

void Holder::Put(std::string_view path) { picture_ = stage_->Resolve(path); }

void Button::SetImage(std::string_view path) { image_ = stage_->Resolve(path); }

void Button::SetItem(std::string_view name, std::string_view smallPicture) {
  itemName_ = std::string(name);
  itemPicture_ = smallPicture.empty() ? std::string() : stage_->Resolve(smallPicture);
}

// A deque's emplace_back leaves references to earlier elements valid, so callers may keep the one
// returned here until Clear.
Holder& Stage::AddHolder(std::string name, Rect rect) { return holders_.emplace_back(*this, std::move(name), rect); }

Button& Stage::AddButton(std::string name, Rect rect) { return buttons_.emplace_back(*this, std::move(name), rect); }

Holder* Stage::FindHolder(std::string_view name) {
  for (Holder& h : holders_)
    if (h.Name() == name) return &h;
  return nullptr;
}

Button* Stage::FindButton(std::string_view name) {
  for (Button& b : buttons_)
    if (b.Name() == name) return &b;
  return nullptr;
}

Button* Stage::ButtonAt(float x, float y) {
  for (auto it = buttons_.rbegin(); it != buttons_.rend(); ++it)
    if (it->Shown() && it->Area().Contains(x, y)) return &*it;
  return nullptr;
}

void Stage::Clear() {
  // The records of requested and missing paths stay, so they span screen changes.
  holders_.clear();
  buttons_.clear();
}

std::string Stage::Resolve(std::string_view path) {
  std::string p(path);
  requested_.insert(p);
  if (IsPicturePath(path) && pictures_->Has(path)) return p;
  missing_.insert(p);
  return {};
}

}  // namespace dome
