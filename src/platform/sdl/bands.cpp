/*
 * Shares rows of work between the calling thread and waiting helpers. Run publishes the job under
 * the mutex, does band 0 itself and returns once pending_ is zero, which keeps the borrowed work
 * pointer valid.
 */
#include "platform/sdl/bands.h"

namespace dome::sdl {

Bands::Bands(int helpers) {
  for (int i = 0; i < helpers; ++i) helpers_.emplace_back([this, i] { Help(i + 1); });
}

Bands::~Bands() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  start_.notify_all();
  for (std::thread& t : helpers_) t.join();
}

void Bands::Run(int rows, const std::function<void(int, int, int)>& work) {
  int n = Count();
  {
    std::lock_guard lock(mutex_);
    work_ = &work;
    rows_ = rows;
    pending_ = n - 1;
    ++round_;
  }
  start_.notify_all();
  work(0, 0, rows / n);
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return pending_ == 0; });
  work_ = nullptr;
}

void Bands::Help(int index) {
  unsigned long seen = 0;
  for (;;) {
    const std::function<void(int, int, int)>* work;
    int rows;
    {
      std::unique_lock lock(mutex_);
      // Comparing rounds catches a start signalled before this wait and stops a helper repeating a
      // round.
      start_.wait(lock, [&] { return stopping_ || round_ != seen; });
      if (stopping_) return;
      seen = round_;
      work = work_;
      rows = rows_;
    }
    // With 10 rows and n = 4 the bands are 0-2, 2-5, 5-7 and 7-10, end excluded.
    int n = Count();
    (*work)(index, rows * index / n, rows * (index + 1) / n);
    {
      std::lock_guard lock(mutex_);
      --pending_;
    }
    done_.notify_one();
  }
}

}  // namespace dome::sdl
