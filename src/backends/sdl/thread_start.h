// Starting the window's worker threads. The system may refuse a thread
// (std::thread throws std::system_error under an address-space or process
// limit): fewer threads, or none, make a slower game, never a crash.
#pragma once

#include <functional>
#include <thread>
#include <vector>

namespace dome::sdl {

// Starts a thread running `body`; may throw std::system_error as std::thread
// does. A test puts one in that refuses.
// Empty: std::thread's own.
using ThreadStart = std::function<std::thread(std::function<void()> body)>;

// Up to `count` threads running body(0), body(1), ...: as many as the system
// allows, in order.
std::vector<std::thread> StartThreads(int count, const ThreadStart& start, const std::function<void(int)>& body);

}  // namespace dome::sdl
