#include "pinet/ordered_pool.h"

#include <algorithm>
#include <exception>
#include <vector>

// MinGW's GCC with the win32 thread model has no std::thread: its runs are
// single-threaded.
#if defined(_GLIBCXX_HAS_GTHREADS) || (!defined(__GLIBCXX__) && !defined(__EMSCRIPTEN__)) || \
    defined(__EMSCRIPTEN_PTHREADS__)
#define PINET_POOL_THREADS 1
#include <condition_variable>
#include <mutex>
#include <thread>
#endif

namespace pinet {

namespace {

// Items in flight at most, per thread: enough to keep the pool busy while
// the consumer writes, few enough that a run of a million designs holds only
// a few hundred results.
constexpr std::size_t kWindowPerThread = 64;

void run_in_order(std::size_t count, const std::function<void(std::size_t)>& produce,
                  const std::function<void(std::size_t)>& consume) {
  for (std::size_t k = 0; k < count; ++k) {
    produce(k);
    consume(k);
  }
}

#ifdef PINET_POOL_THREADS

// The pool's shared state: items are claimed in order; item k may be claimed
// only once the consumer is done with item k - window. A thread is woken
// only when it waits: a wake costs a switch of threads, which at thousands
// of designs a second is a good part of a core.
struct pool_state {
  std::size_t count = 0;
  std::size_t window = 0;
  std::mutex mutex;
  std::condition_variable claimable;  // the consumer is done with an item
  std::condition_variable finished;   // an item has been produced
  std::size_t next_claim = 0;
  std::size_t consumed = 0;  // items the consumer is done with
  bool stop = false;
  int workers_waiting = 0;
  bool consumer_waiting = false;
  std::vector<char> ready;  // per slot
  std::vector<std::exception_ptr> errors;

  bool may_claim() const { return next_claim < count && next_claim < consumed + window; }
};

// Produces item k (claimed under the lock) and marks its slot ready.
void produce_claimed(const std::function<void(std::size_t)>& produce, pool_state& s,
                     std::size_t k) {
  std::exception_ptr error;
  try {
    produce(k);
  } catch (...) {
    error = std::current_exception();
  }
  bool wake_consumer = false;
  {
    std::lock_guard lock(s.mutex);
    const std::size_t slot = k % s.window;
    s.errors[slot] = error;
    s.ready[slot] = 1;
    wake_consumer = s.consumer_waiting && k == s.consumed;
  }
  if (wake_consumer) s.finished.notify_one();
}

void work(const std::function<void(std::size_t)>& produce, pool_state& s) {
  for (;;) {
    std::size_t k = 0;
    {
      std::unique_lock lock(s.mutex);
      ++s.workers_waiting;
      s.claimable.wait(lock, [&] { return s.stop || s.may_claim(); });
      --s.workers_waiting;
      if (s.stop || s.next_claim >= s.count) return;
      k = s.next_claim++;
    }
    produce_claimed(produce, s, k);
  }
}

// The calling thread consumes, and produces too while the item it must
// consume next is not ready: threads - 1 workers and the caller keep that
// many cores busy.
void run_in_pool(std::size_t count, unsigned threads, std::size_t window,
                 const std::function<void(std::size_t)>& produce,
                 const std::function<void(std::size_t)>& consume) {
  pool_state s;
  s.count = count;
  s.window = window;
  s.ready.assign(s.window, 0);
  s.errors.resize(s.window);
  std::vector<std::thread> pool;
  auto stop_pool = [&] {
    {
      std::lock_guard lock(s.mutex);
      s.stop = true;
    }
    s.claimable.notify_all();
    for (std::thread& t : pool) t.join();
  };
  try {
    // Inside the try: when a thread cannot be started, those that were are
    // stopped and joined before the error goes on.
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back([&] { work(produce, s); });
    for (std::size_t k = 0; k < count;) {
      const std::size_t slot = k % s.window;
      std::unique_lock lock(s.mutex);
      if (s.ready[slot] != 0) {
        if (s.errors[slot]) std::rethrow_exception(s.errors[slot]);
        lock.unlock();
        consume(k);
        lock.lock();
        s.ready[slot] = 0;
        s.consumed = ++k;
        const bool wake_worker = s.workers_waiting > 0 && s.may_claim();
        lock.unlock();
        if (wake_worker) s.claimable.notify_one();
      } else if (s.may_claim()) {
        const std::size_t claimed = s.next_claim++;
        lock.unlock();
        produce_claimed(produce, s, claimed);
      } else {
        s.consumer_waiting = true;
        s.finished.wait(lock, [&] { return s.ready[slot] != 0; });
        s.consumer_waiting = false;
      }
    }
  } catch (...) {
    stop_pool();
    throw;
  }
  stop_pool();
}

#endif  // PINET_POOL_THREADS

}  // namespace

unsigned default_thread_count() {
#ifdef PINET_POOL_THREADS
  return std::max(1u, std::thread::hardware_concurrency());
#else
  return 1;
#endif
}

std::size_t ordered_window(unsigned threads) {
  return kWindowPerThread * std::max(1u, threads);
}

void run_ordered(std::size_t count, unsigned threads,
                 const std::function<void(std::size_t)>& produce,
                 const std::function<void(std::size_t)>& consume) {
#ifdef PINET_POOL_THREADS
  const unsigned bounded = std::min(threads, kMaxThreads);
  const unsigned pool = static_cast<unsigned>(std::min<std::size_t>(bounded, count));
  if (pool > 1) {
    // No larger than the caller's ring (of the threads it asked for, or of
    // its items when fewer), so that no two items in flight share its slot.
    run_in_pool(count, pool, std::min(ordered_window(bounded), count), produce, consume);
    return;
  }
#else
  (void)threads;
#endif
  run_in_order(count, produce, consume);
}

}  // namespace pinet
