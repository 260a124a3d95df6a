// The one place that knows where the coroutine library lives: the standard
// header on current compilers, the experimental one in older libc++ (the
// browser build's Emscripten).
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace dome::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace dome::coro
#else
// clang warns that the experimental names go away in later releases; this
// branch exists only for those older libraries.
#if defined(__clang__)
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
#endif
#include <experimental/coroutine>
namespace dome::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace dome::coro
#endif
