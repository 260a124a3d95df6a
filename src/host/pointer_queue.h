// Pointer releases between the platform's events and the game's frames: the
// game sees at most one release a frame, so releases that arrive together
// (a fast double tap, a frame delayed by the system) wait for the next frames
// instead of being lost.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>

#include "host/frame_step.h"
#include "common/stage.h"

namespace dome::host {

struct RefPoint {
  float x = 0, y = 0;  // reference coordinates
};

class PointerQueue {
 public:
  // Far more than a player can tap between two frames; a flood from a broken
  // device is dropped rather than replayed for minutes.
  static constexpr std::size_t kMaxPending = 32;

  void Push(RefPoint p);
  std::optional<RefPoint> Pop();
  bool Empty() const { return pending_.empty(); }
  void Clear() { pending_.clear(); }

 private:
  std::deque<RefPoint> pending_;
};

// A release at p as the frame's input: the shown button there (the last added
// winning) is clicked, as a touch on an on-screen button is.
FrameInput ReleaseAt(Stage& stage, RefPoint p);

}  // namespace dome::host
