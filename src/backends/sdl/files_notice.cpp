/*
 * Turns a one-shot flag into a timed notice, using a deadline checked after each frame to add,
 * refill or remove its stage holder.
 */
#include "backends/sdl/files_notice.h"

#include "backends/sdl/desktop_texts.h"

namespace dome::sdl {

void FilesNotice::AfterFrame(Stage& stage, const Store& store, double now) {
  if (due_) {
    due_ = false;
    picture_ = texts::PlayerIsJapanese(store) ? texts::kFilesNoticePictureJapanese : texts::kFilesNoticePicture;
    until_ = now + kFilesNoticeSeconds;
  }
  // A negative deadline means no notice is running, so the stage is left alone.
  if (until_ < 0) return;
  Holder* h = stage.FindHolder(kFilesNoticeHolder);
  if (now >= until_) {
    until_ = -1;
    if (h) h->Remove();
    return;
  }
  if (!h) h = &stage.AddHolder(kFilesNoticeHolder, kFilesNoticeArea);
  if (h->Picture().empty()) h->Put(picture_);
}

}  // namespace dome::sdl
