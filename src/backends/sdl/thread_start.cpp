#include "backends/sdl/thread_start.h"

#include <system_error>

namespace dome::sdl {
namespace {

// With `start`, or as std::thread does when it is empty.
std::thread StartWith(const ThreadStart& start, std::function<void()> body) {
  return start ? start(std::move(body)) : std::thread(std::move(body));
}

}  // namespace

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
