// The settings file or window.conf had lines that could not be read: besides
// standard error, the player is told once a run, in the game, by a notice
// picture in the game's language (desktop_texts.h has its words) for a few
// seconds from the first frame, over screen changes.
#pragma once

#include "common/stage.h"
#include "platform/store.h"

namespace dome::sdl {

inline constexpr const char* kFilesNoticeHolder = "filesNotice";
inline constexpr double kFilesNoticeSeconds = 6.0;
// Above the save notice, so that both can show, and clear of the language
// buttons of a first run and of the volume panel.
inline constexpr Rect kFilesNoticeArea{60, 920, 660, 1120};

class FilesNotice {
 public:
  // A problem was found; the notice shows from the next frame on.
  void Due() { due_ = true; }
  // After each game frame, `now` in game seconds: shows the notice, puts it
  // back after a screen change emptied the stage, and takes it away when its
  // time is over.
  void AfterFrame(Stage& stage, const Store& store, double now);

 private:
  bool due_ = false;
  double until_ = -1;
  const char* picture_ = nullptr;
};

}  // namespace dome::sdl
