// Touch regions and screen scaling, shared by every screen controller.
// Regions are rectangles in reference coordinates (720 x 1280, origin bottom
// left); a release is inside when it lies strictly between the corners.
#pragma once

#include "platform/input.h"
#include "platform/log.h"

namespace dome {

inline constexpr float refWidth = 720.0f;
inline constexpr float refHeight = 1280.0f;

struct Vec3 {
  float x = 0, y = 0, z = 0;
};

struct TouchPoint {
  Vec3 startPoint;
  Vec3 endPoint;
  TouchPoint() = default;
  TouchPoint(float startX, float startY, float endX, float endY)
      : startPoint{startX, startY, 0}, endPoint{endX, endY, 0} {}
};

// The scale factors, the hit test and the pointer-release poll that every
// controller carries; only what follows the poll differs between screens.
class Touch {
 public:
  explicit Touch(const Input& input) : input_(&input) {}

  Vec3 touchPos;
  float adjustWidth = 1;
  float adjustHeight = 1;

  // adjustWidth = 720 / width, adjustHeight = 1280 / height.
  void AdjustTouchPoint();
  // Whether the pointer lies strictly inside the region; an absent region never
  // matches.
  bool CheckTouchPos(const TouchPoint* touchPoint);
  bool CheckTouchPos(const TouchPoint& touchPoint) { return CheckTouchPos(&touchPoint); }
  // The per-frame poll: true when the primary pointer was released this frame,
  // after reading its position and writing the "X= .. Y= .." debug line.
  bool PollRelease(DebugLog& log);

 private:
  const Input* input_;
};

}  // namespace dome
