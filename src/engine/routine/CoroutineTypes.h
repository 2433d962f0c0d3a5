#pragma once
// The coroutine types of the routines. A standard library without <coroutine> (the web build's
// libc++ 13) has them only under std::experimental: they are named here as the standard names
// them.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
