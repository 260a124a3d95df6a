// Runs one piece of pixel work over horizontal bands of a rectangle on a few
// threads at once. The software renderer has no threads of its own; its
// blits on bands that do not overlap are independent.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "backends/sdl/thread_start.h"

namespace dome::sdl {

class Bands {
 public:
  // Up to `helpers` threads besides the caller's: as many as the system gives.
  explicit Bands(int helpers, const ThreadStart& start = {});
  ~Bands();
  Bands(const Bands&) = delete;
  Bands& operator=(const Bands&) = delete;

  // Calls work(thread, y0, y1) for rows [0, rows) cut into bands, a few per
  // thread (the caller's included, thread 0) and at least `least` rows each,
  // and returns when every band is done.
  void Run(int rows, const std::function<void(int thread, int y0, int y1)>& work, int least = 8);
  int Count() const { return static_cast<int>(helpers_.size()) + 1; }

 private:
  void Help(int index);
  void Work(int index);  // takes bands of this round until none is left
  std::mutex mutex_;
  std::condition_variable start_, done_;
  const std::function<void(int, int, int)>* work_ = nullptr;
  int rows_ = 0, step_ = 1, next_ = 0, bands_ = 0;
  std::atomic<int> finished_{0};  // bands done this round (changed with the mutex held)
  unsigned long round_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> helpers_;
};

}  // namespace dome::sdl
