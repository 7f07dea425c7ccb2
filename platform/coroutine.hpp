#pragma once
// g++ 12 and libstdc++ ship <coroutine>; clang 14 with libc++ 13 (the browser toolchain) only has
// <experimental/coroutine>. Everything else includes this header and uses engine::coro.
#if __has_include(<experimental/coroutine>) && \
    (defined(_LIBCPP_VERSION) || !__has_include(<coroutine>))
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::coro
#else
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::coro
#endif
