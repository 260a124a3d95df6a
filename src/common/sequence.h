// Timed sequences: coroutines that wait in seconds of game time, for the next
// frame, through an alpha ramp frame by frame, or for a child sequence
// (`co_await Child(...)`). A controller owns one Sequences; everything it
// started ends when it is destroyed. Start() runs the first step at once and
// returns; the caller never waits. A sequence can be stopped through its
// handle; it then ends at the close of a frame, never from inside a resume.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "common/coro.h"

namespace dome {

class Sequences;

class Sequence {
 public:
  struct promise_type;
  using Handle = coro::coroutine_handle<promise_type>;

  struct promise_type {
    // The waits of a chain of sequences awaiting each other are the first
    // one's (the root's): a child's waits go on from its parent's last wake,
    // so timings stay exact through any depth. These fields are read on the
    // root only.
    Sequences* owner = nullptr;
    std::uint64_t id = 0;  // what a handle names
    double wake = 0;       // game time at which a timed wait ends
    double lastWake = 0;   // when the previous wait ended (or the start)
    bool frameWait = false;
    bool stopped = false;
    // A wait of many frames (AlphaRamp): called each frame with the frame's
    // duration instead of resuming, until it returns true.
    bool (*frameStep)(void* state, float delta) = nullptr;
    void* frameStepState = nullptr;

    promise_type* root = this;  // the chain's first sequence; itself for a root
    Handle leaf;                // on the root: the child to resume, none for the root itself
    Handle parent;              // on a child: the sequence that awaits it
    Handle child;               // the child this sequence awaits, owned here

    promise_type() = default;
    promise_type(const promise_type&) = delete;
    promise_type& operator=(const promise_type&) = delete;
    ~promise_type() {
      if (child) child.destroy();
    }

    Sequence get_return_object() {
      return Sequence{coro::coroutine_handle<promise_type>::from_promise(*this)};
    }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };

  // co_await a sequence: it runs as part of the one awaiting it, its first
  // step at once, and the awaiting one goes on when it ends.
  struct ChildAwaiter;
  ChildAwaiter operator co_await() &&;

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

// The awaited child is held by the awaiting sequence's promise, never by a
// temporary, so the end of a co_await expression cannot destroy it twice.
struct Sequence::ChildAwaiter {
  Handle child;
  Handle parent;
  bool await_ready() const noexcept { return !child; }
  bool await_suspend(Handle awaiting) noexcept {
    parent = awaiting;
    promise_type& p = awaiting.promise();
    promise_type& c = child.promise();
    p.child = child;
    c.parent = awaiting;
    c.root = p.root;
    c.root->leaf = child;
    child.resume();
    if (!child.done()) return true;
    // It ended at once: the awaiting sequence goes straight on.
    c.root->leaf = awaiting;
    return false;
  }
  void await_resume() noexcept {
    if (!parent) return;
    parent.promise().child = nullptr;
    child.destroy();
  }
};

inline Sequence::ChildAwaiter Sequence::operator co_await() && { return ChildAwaiter{Release(), {}}; }

// co_await Wait{seconds}: resumes once game time has reached the previous wake
// time plus the given seconds, so a chain of waits keeps exact timings at any
// frame rate.
struct Wait {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept {
    auto& p = *h.promise().root;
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
    h.promise().root->frameWait = true;
    owner = h.promise().root->owner;
  }
  float await_resume() const noexcept;
};

// Names one started sequence so that it can be stopped before its end. Empty
// (stopping nothing) until a sequence is assigned; valid while the Sequences
// that started it lives.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  // A sequence still running is never resumed again and ends at the close of
  // the next Tick; one that has ended is left alone.
  void Stop();

 private:
  friend class Sequences;
  SequenceHandle(Sequences* owner, std::uint64_t id) : owner_(owner), id_(id) {}
  Sequences* owner_ = nullptr;
  std::uint64_t id_ = 0;
};

class Sequences {
 public:
  Sequences() = default;
  Sequences(const Sequences&) = delete;
  Sequences& operator=(const Sequences&) = delete;
  ~Sequences() { Clear(); }

  // Runs the sequence's first step now; it then resumes from Tick().
  SequenceHandle Start(Sequence sequence);
  // Called once per frame after the game time advanced: resumes every sequence
  // whose wait is over, each at most once, then ends the stopped ones.
  void Tick(double now, float delta);
  // Ends every running sequence without resuming it.
  void Clear();

  std::size_t Running() const { return running_.size(); }
  double Now() const { return now_; }
  float Delta() const { return delta_; }
  void SetNow(double now) { now_ = now; }

 private:
  friend class SequenceHandle;
  void Stop(std::uint64_t id);
  void Resume(Sequence::Handle h);
  void EndStopped();
  std::vector<Sequence::Handle> running_;
  std::uint64_t nextId_ = 0;
  double now_ = 0;
  float delta_ = 0;
};

inline float NextFrame::await_resume() const noexcept { return owner ? owner->Delta() : 0.0f; }

inline void SequenceHandle::Stop() {
  if (owner_) owner_->Stop(id_);
}

enum class Ramp { Rising, Falling };

// co_await AlphaRamp(alpha, time, fadetime, ramp, show): a fade driven frame by
// frame. Each frame, time moves by the duration of the frame now ending (up
// when rising, down when falling); at the next frame alpha = time / fadetime
// and show(alpha) runs. The ramp ends on the first frame whose alpha is past
// its bound (above 1 rising, below 0 falling), after showing it; if alpha is
// past it already, nothing happens. The three values are read and written
// where they live, so sequences that share them see each other's writes.
// `show` is held by reference, so give it a name before the co_await (g++ 12
// destroys a capturing lambda temporary inside co_await twice).
template <class Show>
class AlphaRamp {
 public:
  AlphaRamp(float& alpha, float& time, const float& fadetime, Ramp ramp, Show& show)
      : alpha_(alpha), time_(time), fadetime_(fadetime), ramp_(ramp), show_(show) {}

  bool await_ready() const noexcept { return Past(); }
  void await_suspend(Sequence::Handle h) noexcept {
    auto& p = *h.promise().root;
    Move(p.owner ? p.owner->Delta() : 0.0f);
    p.frameWait = true;
    p.frameStep = [](void* self, float delta) { return static_cast<AlphaRamp*>(self)->Frame(delta); };
    p.frameStepState = this;
  }
  void await_resume() const noexcept {}

 private:
  bool Past() const { return ramp_ == Ramp::Rising ? alpha_ > 1 : !(alpha_ >= 0); }
  void Move(float delta) {
    if (ramp_ == Ramp::Rising)
      time_ += delta;
    else
      time_ -= delta;
  }
  bool Frame(float delta) {
    alpha_ = time_ / fadetime_;
    show_(alpha_);
    if (Past()) return true;
    Move(delta);
    return false;
  }

  float& alpha_;
  float& time_;
  const float& fadetime_;
  Ramp ramp_;
  Show& show_;
};

}  // namespace dome
