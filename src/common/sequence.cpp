#include "common/sequence.h"

#include <algorithm>

namespace dome {

namespace {
// Frame times are sums of 1/fps steps; allow for their rounding.
constexpr double kWakeSlack = 1e-6;
}  // namespace

SequenceHandle Sequences::Start(Sequence sequence) {
  Sequence::Handle h = sequence.Release();
  if (!h) return {};
  const std::uint64_t id = ++nextId_;
  h.promise().owner = this;
  h.promise().id = id;
  h.promise().lastWake = now_;
  running_.push_back(h);
  Resume(h);
  return SequenceHandle(this, id);
}

void Sequences::Stop(std::uint64_t id) {
  for (Sequence::Handle h : running_)
    if (h.promise().id == id) h.promise().stopped = true;
}

void Sequences::Resume(Sequence::Handle h) {
  // The innermost child of the chain is the one waiting; when it ends, the
  // sequence that awaited it goes on at once, in the same frame.
  Sequence::Handle at = h.promise().leaf ? h.promise().leaf : h;
  at.resume();
  while (at.done() && at.promise().parent) {
    at = at.promise().parent;
    h.promise().leaf = at;
    at.resume();
  }
  if (h.done()) {
    auto it = std::find(running_.begin(), running_.end(), h);
    if (it != running_.end()) running_.erase(it);
    h.destroy();
  }
}

void Sequences::Tick(double now, float delta) {
  now_ = now;
  delta_ = delta;
  // Sequences started during this tick have already run their first step.
  std::vector<Sequence::Handle> due;
  due.reserve(running_.size());
  for (Sequence::Handle h : running_) {
    auto& p = h.promise();
    if (p.frameWait || p.wake <= now + kWakeSlack) due.push_back(h);
  }
  for (Sequence::Handle h : due) {
    // A sequence resumed earlier in this loop cannot end another one, but stay
    // safe against it anyway.
    if (std::find(running_.begin(), running_.end(), h) == running_.end()) continue;
    auto& p = h.promise();
    if (p.stopped) continue;
    p.lastWake = p.frameWait ? now : p.wake;
    if (p.frameStep) {
      if (!p.frameStep(p.frameStepState, delta)) continue;  // waits another frame
      p.frameStep = nullptr;
      p.frameStepState = nullptr;
      if (p.stopped) continue;
    }
    p.frameWait = false;
    Resume(h);
  }
  EndStopped();
}

void Sequences::EndStopped() {
  for (auto it = running_.begin(); it != running_.end();) {
    if (!it->promise().stopped) {
      ++it;
      continue;
    }
    Sequence::Handle h = *it;
    it = running_.erase(it);
    h.destroy();
  }
}

void Sequences::Clear() {
  std::vector<Sequence::Handle> all;
  all.swap(running_);
  for (Sequence::Handle h : all) h.destroy();
}

}  // namespace dome
