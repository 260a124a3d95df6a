#include "common/screen_manager.h"

#include "platform/store.h"

namespace dome {

void ScreenManager::Register(std::string name, ControllerFactory factory) {
  factories_[std::move(name)] = std::move(factory);
}

bool ScreenManager::Begin(std::string_view name) {
  if (!Switch(std::string(name))) return false;
  // The first screen's start may already have failed to save; later switches
  // are followed by the check at the end of the frame.
  saveNotice_.Check(*services_, now_);
  return true;
}

bool ScreenManager::Switch(const std::string& name) {
  auto it = factories_.find(name);
  if (it == factories_.end()) {
    missing_ = name;
    return false;
  }
  // The old controller's sequences end with it, outside any resume.
  current_.reset();
  services_->stage.Clear();
  currentName_ = name;
  if (onLoad) onLoad(name);
  current_ = it->second(*services_);
  current_->sequences.SetNow(now_);
  current_->Start();
  saveNotice_.Restore(services_->stage, now_);
  return true;
}

void ScreenManager::LoadScreen(std::string_view name) {
  // The first request of a frame wins, as later ones would be cut short by it.
  if (pending_.empty()) pending_ = std::string(name);
}

void ScreenManager::Frame(float delta) {
  if (!current_ || !missing_.empty()) return;
  delta_ = delta;
  now_ += delta;
  current_->sequences.SetNow(now_);
  std::string clicked = services_->input.ClickedButton();
  if (!clicked.empty()) {
    if (Button* b = services_->stage.FindButton(clicked)) b->Click();
  }
  current_->Update();
  current_->sequences.Tick(now_, delta_);
  if (!pending_.empty()) {
    std::string next;
    next.swap(pending_);
    Switch(next);
  }
  // A save that met a lock is written again between frames, never waiting.
  services_->store.Retry();
  saveNotice_.Check(*services_, now_);
}

void ScreenManager::Quit() {
  if (current_) current_->OnApplicationQuit();
}

}  // namespace dome
