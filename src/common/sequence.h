// Timed sequences: coroutines that wait in seconds of game time or for the next
// frame. A controller owns one Sequences; everything it started ends when it is
// destroyed. Start() runs the first step at once and returns; the caller never
// waits.
#pragma once

#include <cstddef>
#include <exception>
#include <vector>

#include "common/coro.h"

namespace dome {

class Sequences;

class Sequence {
 public:
  struct promise_type {
    Sequences* owner = nullptr;
    double wake = 0;       // game time at which a timed wait ends
    double lastWake = 0;   // when the previous wait ended (or the start)
    bool frameWait = false;

    Sequence get_return_object() {
      return Sequence{coro::coroutine_handle<promise_type>::from_promise(*this)};
    }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  Sequence& operator=(Sequence&&) = delete;
  ~Sequence() {
    if (handle_) handle_.destroy();
  }

 private:
  friend class Sequences;
  explicit Sequence(Handle h) : handle_(h) {}
  Handle Release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
  }
  Handle handle_;
};

// co_await Wait{seconds}: resumes once game time has reached the previous wake
// time plus the given seconds, so a chain of waits keeps exact timings at any
// frame rate.
struct Wait {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept {
    auto& p = h.promise();
    p.frameWait = false;
    p.wake = p.lastWake + seconds;
  }
  void await_resume() const noexcept {}
};

// co_await NextFrame{}: resumes at the next frame and yields that frame's
// duration in seconds.
struct NextFrame {
  Sequences* owner = nullptr;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) noexcept {
    h.promise().frameWait = true;
    owner = h.promise().owner;
  }
  float await_resume() const noexcept;
};

class Sequences {
 public:
  Sequences() = default;
  Sequences(const Sequences&) = delete;
  Sequences& operator=(const Sequences&) = delete;
  ~Sequences() { Clear(); }

  // Runs the sequence's first step now; it then resumes from Tick().
  void Start(Sequence sequence);
  // Called once per frame after the game time advanced: resumes every sequence
  // whose wait is over, each at most once.
  void Tick(double now, float delta);
  // Ends every running sequence without resuming it.
  void Clear();

  std::size_t Running() const { return running_.size(); }
  double Now() const { return now_; }
  float Delta() const { return delta_; }
  void SetNow(double now) { now_ = now; }

 private:
  void Resume(Sequence::Handle h);
  std::vector<Sequence::Handle> running_;
  double now_ = 0;
  float delta_ = 0;
};

inline float NextFrame::await_resume() const noexcept { return owner ? owner->Delta() : 0.0f; }

}  // namespace dome
