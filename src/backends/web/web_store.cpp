#include "backends/web/web_store.h"

#include "backends/web/save_text.h"

namespace dome::web {

void WebStore::Load(const std::vector<StoreEntry>& entries) {
  for (const StoreEntry& e : entries) {
    if (e.isInt) values_.SetInt(e.key, e.intValue);
    else values_.SetText(e.key, e.textValue);
  }
  lastWritten_ = FormatSave(values_.Entries());
}

void WebStore::SetInt(std::string_view key, std::int32_t value) {
  values_.SetInt(key, value);
  Changed();
}

void WebStore::SetText(std::string_view key, std::string_view value) {
  values_.SetText(key, value);
  Changed();
}

void WebStore::Changed() {
  dirty_ = true;
  // A write outside a save is a save of its own.
  if (depth_ == 0) {
    BeginSave();
    EndSave();
  }
}

bool WebStore::EndSave() {
  if (depth_ > 0) --depth_;
  if (depth_ > 0 || !dirty_) return !failing_;
  std::string text = FormatSave(values_.Entries());
  if (text == lastWritten_) {
    dirty_ = false;
    return true;
  }
  WriteResult r = writer_(text);
  ++writes_;
  if (!r.ok) {
    // The values stay in memory and dirty: the next save writes them again.
    if (!failing_) failure_ = r.error.empty() ? "the browser refused to store the game" : r.error;
    failing_ = true;
    return false;
  }
  failing_ = false;
  dirty_ = false;
  lastWritten_ = std::move(text);
  return true;
}

std::string WebStore::TakeSaveFailure() {
  std::string f = std::move(failure_);
  failure_.clear();
  return f;
}

}  // namespace dome::web
