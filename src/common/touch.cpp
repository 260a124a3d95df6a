/*
 * Maps pointer positions from screen pixels to reference coordinates and tests them against
 * regions; the scale factors are recomputed at every hit test, so a resized window needs no other
 * call.
 */
#include "common/touch.h"

#include <sstream>

namespace dome {

void Touch::AdjustTouchPoint() {
  adjustWidth = refWidth / static_cast<float>(input_->ScreenWidth());
  adjustHeight = refHeight / static_cast<float>(input_->ScreenHeight());
}

bool Touch::CheckTouchPos(const TouchPoint* touchPoint) {
  static const TouchPoint kNever(0, 0, 0, 0);
  const TouchPoint& tp = touchPoint ? *touchPoint : kNever;
  touchPos = {input_->PointerX(), input_->PointerY(), 0};
  AdjustTouchPoint();
  float ry = touchPos.y * adjustHeight;
  if (!(tp.startPoint.y < ry && ry < tp.endPoint.y)) return false;
  // On a screen 1440 pixels wide adjustWidth is 0.5, so a pointer at 400 is tested as 200.
  float rx = touchPos.x * adjustWidth;
  return tp.startPoint.x < rx && rx < tp.endPoint.x;
}

bool Touch::PollRelease(DebugLog& log) {
  if (!input_->PointerReleased()) return false;
  touchPos = {input_->PointerX(), input_->PointerY(), 0};
  std::ostringstream line;
  line << "X= " << touchPos.x << " Y= " << touchPos.y;
  log.Write(line.str());
  return true;
}

}  // namespace dome
