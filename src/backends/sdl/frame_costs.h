// Where one frame's time went, for the frame benchmark: the painter and the
// picture cache charge their work to it while one is attached (null: nothing
// is timed). Time is charged to the innermost piece of work running, so the
// parts add up to the frame.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>

namespace dome::sdl {

enum class Cost : std::size_t {
  Other,      // none of the below: the painter's own bookkeeping
  Logic,      // the game's frame (charged by the caller)
  Wait,       // blocked on a decode
  Adopt,      // taking over decoded pictures
  Evict,      // dropping pictures over the budget
  Build,      // composing the view under a fade
  Fade,       // blending a fade
  Blit,       // drawing pictures
  FirstBlit,  // drawing a picture for the first time
  Resize,     // a picture resized to another size
  Overlay,    // cues, hotspots, the volume panel
  Present,    // handing the frame to the window
  Ahead,      // asking for pictures ahead
  kCount
};
inline constexpr std::array<const char*, static_cast<std::size_t>(Cost::kCount)> kCostNames{
    "other", "logic", "wait", "adopt", "evict", "build", "fade", "blit", "first-blit", "resize", "overlay",
    "present", "ahead"};

struct FrameCosts {
  using Clock = std::chrono::steady_clock;
  std::array<double, static_cast<std::size_t>(Cost::kCount)> ms{};
  std::array<int, static_cast<std::size_t>(Cost::kCount)> count{};
  int held = 0;  // frames that kept the last frame: a picture was not decoded yet

  void Start() {
    ms = {};
    count = {};
    held = 0;
    current_ = Cost::Other;
    since_ = Clock::now();
  }
  // Ends the frame: what ran last is charged.
  void Stop() { Switch(Cost::Other); }
  double Of(Cost c) const { return ms[static_cast<std::size_t>(c)]; }

  // Charges the time since the last switch to what ran, then runs `to`.
  Cost Switch(Cost to) {
    auto now = Clock::now();
    ms[static_cast<std::size_t>(current_)] += std::chrono::duration<double, std::milli>(now - since_).count();
    since_ = now;
    Cost was = current_;
    current_ = to;
    return was;
  }

 private:
  Cost current_ = Cost::Other;
  Clock::time_point since_{};
};

// Charges its scope to one kind of work, the enclosing one again after it.
class CostScope {
 public:
  CostScope(FrameCosts* costs, Cost c) : costs_(costs) {
    if (costs_) {
      outer_ = costs_->Switch(c);
      ++costs_->count[static_cast<std::size_t>(c)];
    }
  }
  ~CostScope() {
    if (costs_) costs_->Switch(outer_);
  }
  CostScope(const CostScope&) = delete;
  CostScope& operator=(const CostScope&) = delete;

 private:
  FrameCosts* costs_;
  Cost outer_ = Cost::Other;
};

}  // namespace dome::sdl
