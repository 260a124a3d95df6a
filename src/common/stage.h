// The objects of the loaded screen: picture holders and user-interface buttons,
// found by name. The logic sets them; the platform draws them (or, headless,
// prints them). A screen change empties the stage.
#pragma once

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pictures.h"

namespace dome {

// A rectangle in reference coordinates (720 x 1280, origin bottom left).
struct Rect {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Contains(float x, float y) const { return x0 < x && x < x1 && y0 < y && y < y1; }
  float CenterX() const { return (x0 + x1) / 2; }
  float CenterY() const { return (y0 + y1) / 2; }
};

class Stage;

// A picture holder: one picture (or none), tinted white with an alpha.
class Holder {
 public:
  Holder(Stage& stage, std::string name, Rect rect) : stage_(&stage), name_(std::move(name)), rect_(rect) {}
  // Loads the picture at path and shows it; a path without a picture empties it.
  void Put(std::string_view path);
  void Remove() { picture_.clear(); }
  // White tint with this alpha (values below 0 show as transparent).
  void SetTint(float alpha) {
    alpha_ = alpha;
    tinted_ = true;
  }
  void SetActive(bool active) { active_ = active; }

  const std::string& Name() const { return name_; }
  const std::string& Picture() const { return picture_; }
  float Alpha() const { return alpha_; }
  bool Tinted() const { return tinted_; }
  bool Active() const { return active_; }
  bool Shown() const { return active_ && !picture_.empty(); }
  const Rect& Area() const { return rect_; }

 private:
  Stage* stage_;
  std::string name_;
  Rect rect_;
  std::string picture_;
  float alpha_ = 1;
  bool tinted_ = false;
  bool active_ = true;
};

// A user-interface button with its image. Item boxes are buttons that also show
// an item and a selected frame.
class Button {
 public:
  Button(Stage& stage, std::string name, Rect rect) : stage_(&stage), name_(std::move(name)), rect_(rect) {}
  void SetShown(bool shown) { shown_ = shown; }
  void SetImage(std::string_view path);
  void OnClick(std::function<void()> callback) { onClick_ = std::move(callback); }
  void Click() const {
    if (shown_ && onClick_) onClick_();
  }

  // Item box extras.
  void SetItem(std::string_view name, std::string_view smallPicture);
  void SetSelected(bool selected) { selected_ = selected; }
  void MarkItemBox() { itemBox_ = true; }

  const std::string& Name() const { return name_; }
  bool Shown() const { return shown_; }
  const std::string& Image() const { return image_; }
  const Rect& Area() const { return rect_; }
  bool IsItemBox() const { return itemBox_; }
  const std::string& ItemName() const { return itemName_; }
  const std::string& ItemPicture() const { return itemPicture_; }
  bool Selected() const { return selected_; }

 private:
  Stage* stage_;
  std::string name_;
  Rect rect_;
  bool shown_ = false;
  std::string image_;
  std::function<void()> onClick_;
  bool itemBox_ = false;
  std::string itemName_ = "BLANK";
  std::string itemPicture_;
  bool selected_ = false;
};

class Stage {
 public:
  explicit Stage(const Pictures& pictures) : pictures_(&pictures) {}

  // Holders are drawn in the order they were added (first at the back).
  Holder& AddHolder(std::string name, Rect rect = {0, 0, 720, 1280});
  Button& AddButton(std::string name, Rect rect);
  Holder* FindHolder(std::string_view name);
  Button* FindButton(std::string_view name);
  const std::deque<Holder>& Holders() const { return holders_; }
  const std::deque<Button>& Buttons() const { return buttons_; }
  // The shown button at a reference position, the last added winning.
  Button* ButtonAt(float x, float y);

  void Clear();

  // Resolves a requested path: the path when a picture exists, else empty.
  // Every request is remembered, so tests can check that each one exists.
  std::string Resolve(std::string_view path);
  const std::set<std::string>& Requested() const { return requested_; }
  const std::set<std::string>& Missing() const { return missing_; }

 private:
  const Pictures* pictures_;
  std::deque<Holder> holders_;
  std::deque<Button> buttons_;
  std::set<std::string> requested_;
  std::set<std::string> missing_;
};

}  // namespace dome
