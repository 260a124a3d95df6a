/*
 * Turns a save failure into a log line and a timed picture, keeping the picture and end time so
 * Restore can redraw it.
 */
#include "common/save_notice.h"

#include <string>

#include "common/saved_keys.h"
#include "common/saved_state.h"

namespace dome {

void SaveNotice::Check(Services& services, double now) {
  std::string failure = services.store.TakeSaveFailure();
  if (!failure.empty()) {
    services.log.Write("progress could not be saved: " + failure);
    picture_ = LoadBool(services.store, key::kJapanese) ? kSaveErrorPictureJapanese : kSaveErrorPicture;
    until_ = now + kNoticeSeconds;
    Show(services.stage);
    return;
  }
  // -1 means no notice is due, so the holder is removed once, not every frame.
  if (until_ >= 0 && now >= until_) {
    until_ = -1;
    if (Holder* h = services.stage.FindHolder(kNoticeHolder)) h->Remove();
  }
}

void SaveNotice::Restore(Stage& stage, double now) {
  if (Showing(now)) Show(stage);
}

void SaveNotice::Show(Stage& stage) {
  Holder* h = stage.FindHolder(kNoticeHolder);
  // A second failure while the notice is up reuses its holder.
  if (!h) h = &stage.AddHolder(kNoticeHolder, kNoticeArea);
  h->Put(picture_);
}

}  // namespace dome
