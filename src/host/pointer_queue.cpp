/*
 * Keeps waiting releases in order of arrival and turns a release into one frame's input.
 */
#include "host/pointer_queue.h"

namespace dome::host {

void PointerQueue::Push(RefPoint p) {
  // When full, the new release is dropped and those already waiting stay.
  if (pending_.size() < kMaxPending) pending_.push_back(p);
}

std::optional<RefPoint> PointerQueue::Pop() {
  if (pending_.empty()) return std::nullopt;
  RefPoint p = pending_.front();
  pending_.pop_front();
  return p;
}

FrameInput ReleaseAt(Stage& stage, RefPoint p) {
  FrameInput in;
  in.released = true;
  in.x = p.x;
  in.y = p.y;
  if (Button* b = stage.ButtonAt(p.x, p.y)) in.clicked = b->Name();
  return in;
}

}  // namespace dome::host
