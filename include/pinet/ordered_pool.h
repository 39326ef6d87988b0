/// \file
/// Many designs on a fixed pool of threads, their results handed on in order:
/// the pool that pinet-design's maps, the optimiser and the Python module share.
#pragma once

#include <cstddef>
#include <functional>

namespace pinet {

/// The most threads a pool takes: more would only share the same cores, and
/// each costs a stack. The command line and Python refuse more.
inline constexpr unsigned kMaxThreads = 256;

/// The threads to use by default: one per core, or 1 where the build has no
/// threads (MinGW's win32 thread model, WebAssembly without workers).
unsigned default_thread_count();

/// Items in flight at most for a pool of `threads`: results are kept by the
/// caller in a ring of this many slots, item k in slot k % ordered_window().
std::size_t ordered_window(unsigned threads);

/// Calls produce(k) for every k in [0, count) on up to `threads` threads, the
/// calling thread among them, and consume(k) on the calling thread in the
/// order of k, each after its produce(k). produce(k) starts only once
/// consume(k - window) has returned, so that produce may write slot
/// k % window of a ring that consume reads, and memory stays bounded however
/// long the run. An exception of produce(k) is thrown from here in the place
/// of consume(k), after the items before it; an exception of consume stops
/// the pool and goes on. With one thread, or one item, everything runs on
/// the calling thread in order. The pool has at most kMaxThreads threads and
/// no more than `count`, and its own record of the items in flight no more
/// slots than `count`, however many threads are asked for.
void run_ordered(std::size_t count, unsigned threads,
                 const std::function<void(std::size_t)>& produce,
                 const std::function<void(std::size_t)>& consume);

}  // namespace pinet
