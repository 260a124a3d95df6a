#include "backends/sdl/thread_start.h"

#include <system_error>

namespace dome::sdl {

std::thread StartThread(std::function<void()> body) { return std::thread(std::move(body)); }

std::thread StartWith(const ThreadStart& start, std::function<void()> body) {
  return start ? start(std::move(body)) : StartThread(std::move(body));
}

std::vector<std::thread> StartThreads(int count, const ThreadStart& start, const std::function<void(int)>& body) {
  std::vector<std::thread> threads;
  for (int i = 0; i < count; ++i) {
    try {
      threads.push_back(StartWith(start, [body, i] { body(i); }));
    } catch (const std::system_error&) {
      break;  // the system has no more for us: the rest is done by fewer
    }
  }
  return threads;
}

}  // namespace dome::sdl
