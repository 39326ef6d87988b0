#include "run_designs.h"

#include <algorithm>
#include <exception>

#include "pinet/design.h"

// MinGW's GCC with the win32 thread model has no std::thread: its runs are
// single-threaded.
#if defined(_GLIBCXX_HAS_GTHREADS) || !defined(__GLIBCXX__)
#define PINET_DESIGN_THREADS 1
#include <condition_variable>
#include <mutex>
#include <thread>
#endif

namespace pinet::designer {

namespace {

design_record record_at(const design_plan& plan, std::size_t index) {
  return design_and_extras(design_at(plan, index));
}

void run_in_order(const design_plan& plan, const std::vector<std::size_t>& order,
                  const std::function<void(std::size_t, const design_record&)>& sink) {
  for (const std::size_t index : order) sink(index, record_at(plan, index));
}

#ifdef PINET_DESIGN_THREADS

// Designs in flight at most, per thread: enough to keep the pool busy while
// the sink writes, few enough that a run of a million designs holds only a
// few hundred records.
constexpr std::size_t kWindowPerThread = 64;

// The pool's shared state: designs are claimed in order; design k goes into
// slot k % window, and may be claimed only once the sink has taken design
// k - window. A thread is woken only when it waits: a wake costs a switch of
// threads, which at thousands of designs a second is a good part of a core.
struct pool_state {
  std::mutex mutex;
  std::condition_variable claimable;  // the sink has taken a design
  std::condition_variable finished;   // a slot has been filled
  std::size_t next_claim = 0;
  std::size_t taken = 0;  // designs handed to the sink
  bool stop = false;
  int workers_waiting = 0;
  bool sink_waiting = false;
  std::vector<design_record> records;
  std::vector<char> ready;
  std::vector<std::exception_ptr> errors;

  std::size_t window() const { return records.size(); }
  bool may_claim(std::size_t count) const {
    return next_claim < count && next_claim < taken + window();
  }
};

// Designs number k (claimed under the lock) and fills its slot.
void design_claimed(const design_plan& plan, const std::vector<std::size_t>& order, pool_state& s,
                    std::size_t k) {
  design_record record;
  std::exception_ptr error;
  try {
    record = record_at(plan, order[k]);
  } catch (...) {
    error = std::current_exception();
  }
  bool wake_sink = false;
  {
    std::lock_guard lock(s.mutex);
    const std::size_t slot = k % s.window();
    s.records[slot] = std::move(record);
    s.errors[slot] = error;
    s.ready[slot] = 1;
    wake_sink = s.sink_waiting && k == s.taken;
  }
  if (wake_sink) s.finished.notify_one();
}

void work(const design_plan& plan, const std::vector<std::size_t>& order, pool_state& s) {
  for (;;) {
    std::size_t k = 0;
    {
      std::unique_lock lock(s.mutex);
      ++s.workers_waiting;
      s.claimable.wait(lock, [&] { return s.stop || s.may_claim(order.size()); });
      --s.workers_waiting;
      if (s.stop || s.next_claim >= order.size()) return;
      k = s.next_claim++;
    }
    design_claimed(plan, order, s, k);
  }
}

// The calling thread is the sink, and designs too while the design it must
// hand on next is not ready: threads - 1 workers and the caller keep that many
// cores busy.
void run_in_pool(const design_plan& plan, const std::vector<std::size_t>& order,
                 const std::function<void(std::size_t, const design_record&)>& sink,
                 unsigned threads) {
  pool_state s;
  s.records.resize(kWindowPerThread * threads);
  s.ready.assign(s.window(), 0);
  s.errors.resize(s.window());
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
    for (unsigned t = 1; t < threads; ++t) {
      pool.emplace_back([&] { work(plan, order, s); });
    }
    for (std::size_t k = 0; k < order.size();) {
      const std::size_t slot = k % s.window();
      std::unique_lock lock(s.mutex);
      if (s.ready[slot] != 0) {
        if (s.errors[slot]) std::rethrow_exception(s.errors[slot]);
        const design_record record = std::move(s.records[slot]);
        s.ready[slot] = 0;
        s.taken = k + 1;
        const bool wake_worker = s.workers_waiting > 0 && s.may_claim(order.size());
        lock.unlock();
        if (wake_worker) s.claimable.notify_one();
        sink(order[k], record);
        ++k;
      } else if (s.may_claim(order.size())) {
        const std::size_t claimed = s.next_claim++;
        lock.unlock();
        design_claimed(plan, order, s, claimed);
      } else {
        s.sink_waiting = true;
        s.finished.wait(lock, [&] { return s.ready[slot] != 0; });
        s.sink_waiting = false;
      }
    }
  } catch (...) {
    stop_pool();
    throw;
  }
  stop_pool();
}

#endif  // PINET_DESIGN_THREADS

}  // namespace

unsigned default_thread_count() {
#ifdef PINET_DESIGN_THREADS
  return std::max(1u, std::thread::hardware_concurrency());
#else
  return 1;
#endif
}

void run_designs(const design_plan& plan, const std::vector<bool>& selected,
                 const std::function<void(std::size_t, const design_record&)>& sink,
                 unsigned threads) {
  std::vector<std::size_t> order;
  for (std::size_t index = 0; index < selected.size(); ++index) {
    if (selected[index]) order.push_back(index);
  }
#ifdef PINET_DESIGN_THREADS
  // One design stays on the calling thread.
  const unsigned pool = static_cast<unsigned>(std::min<std::size_t>(threads, order.size()));
  if (pool > 1) {
    run_in_pool(plan, order, sink, pool);
    return;
  }
#else
  (void)threads;
#endif
  run_in_order(plan, order, sink);
}

}  // namespace pinet::designer
