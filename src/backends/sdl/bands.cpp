#include "backends/sdl/bands.h"

#include <algorithm>
#include <chrono>

#if defined(__linux__)
#include <pthread.h>
#endif
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace dome::sdl {

Bands::Bands(int helpers, const ThreadStart& start) {
  helpers_ = StartThreads(helpers, start, [this](int i) { Help(i + 1); });
}

Bands::~Bands() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  start_.notify_all();
  for (std::thread& t : helpers_) t.join();
}

void Bands::Run(int rows, const std::function<void(int, int, int)>& work, int least) {
  if (rows <= 0) return;
  {
    std::lock_guard lock(mutex_);
    work_ = &work;
    rows_ = rows;
    // A few bands a thread, taken by whoever is free: a helper the system is
    // slow to wake leaves its share to the others instead of keeping the
    // caller waiting.
    step_ = std::max(std::max(least, 1), rows / (4 * Count()));
    next_ = 0;
    bands_ = (rows + step_ - 1) / step_;
    finished_ = 0;
    ++round_;
  }
  start_.notify_all();
  Work(0);
  // The bands still running on helpers end within microseconds; waiting for
  // them asleep would cost the frame the system's wake-up, milliseconds on a
  // busy machine. Only a helper switched out mid-band is waited for asleep.
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1);
  while (finished_.load(std::memory_order_acquire) != bands_ && std::chrono::steady_clock::now() < until) {
#if defined(__SSE2__)
    _mm_pause();
#endif
  }
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return finished_ == bands_; });
  work_ = nullptr;
}

void Bands::Work(int index) {
  std::unique_lock lock(mutex_);
  while (work_ && next_ < bands_) {
    int band = next_++;
    const std::function<void(int, int, int)>* work = work_;
    int y0 = band * step_, y1 = std::min(rows_, y0 + step_);
    lock.unlock();
    (*work)(index, y0, y1);
    lock.lock();
    if (++finished_ == bands_) done_.notify_one();
  }
}

void Bands::Help(int index) {
#if defined(__linux__)
  pthread_setname_np(pthread_self(), "dome-painter");  // as the system's tools show it
#endif
  unsigned long seen = 0;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      start_.wait(lock, [&] { return stopping_ || round_ != seen; });
      if (stopping_) return;
      seen = round_;
    }
    Work(index);
  }
}

}  // namespace dome::sdl
