// Tells the player that progress could not be saved: once for each run of
// failed saves, a picture on the stage holder "notice" for a few seconds, in
// the stored language, and one debug log line. The game goes on; the next save
// writes everything again.
#pragma once

#include "common/services.h"

namespace dome {

inline constexpr const char* kNoticeHolder = "notice";
inline constexpr const char* kSaveErrorPicture = "ETC/SAVEERROR";
inline constexpr const char* kSaveErrorPictureJapanese = "ETC/SAVEERROR_J";
inline constexpr double kNoticeSeconds = 3.0;
// Over the middle of the picture area, above every screen's own holders.
inline constexpr Rect kNoticeArea{60, 700, 660, 900};

class SaveNotice {
 public:
  // After each frame (and each screen start): takes the store's failure, if
  // any, and shows or ends the notice.
  void Check(Services& services, double now);
  // After a screen change emptied the stage: puts a notice still due back.
  void Restore(Stage& stage, double now);
  bool Showing(double now) const { return now < until_; }

 private:
  void Show(Stage& stage);
  double until_ = -1;
  const char* picture_ = kSaveErrorPicture;
};

}  // namespace dome
