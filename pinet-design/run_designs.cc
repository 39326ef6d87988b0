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
// k - window.
struct pool_state {
  std::mutex mutex;
  std::condition_variable claimable;  // the sink has taken a design
  std::condition_variable finished;   // a worker has filled a slot
  std::size_t next_claim = 0;
  std::size_t taken = 0;  // designs handed to the sink
  bool stop = false;
  std::vector<design_record> records;
  std::vector<char> ready;
  std::vector<std::exception_ptr> errors;
};

void work(const design_plan& plan, const std::vector<std::size_t>& order, pool_state& s) {
  const std::size_t window = s.records.size();
  for (;;) {
    std::size_t k = 0;
    {
      std::unique_lock lock(s.mutex);
      s.claimable.wait(lock, [&] { return s.stop || s.next_claim < s.taken + window; });
      if (s.stop || s.next_claim >= order.size()) return;
      k = s.next_claim++;
    }
    design_record record;
    std::exception_ptr error;
    try {
      record = record_at(plan, order[k]);
    } catch (...) {
      error = std::current_exception();
    }
    {
      std::lock_guard lock(s.mutex);
      s.records[k % window] = std::move(record);
      s.errors[k % window] = error;
      s.ready[k % window] = 1;
    }
    s.finished.notify_all();
  }
}

void run_in_pool(const design_plan& plan, const std::vector<std::size_t>& order,
                 const std::function<void(std::size_t, const design_record&)>& sink,
                 unsigned threads) {
  const std::size_t window = kWindowPerThread * threads;
  pool_state s;
  s.records.resize(window);
  s.ready.assign(window, 0);
  s.errors.resize(window);
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) {
    pool.emplace_back([&] { work(plan, order, s); });
  }
  auto stop_pool = [&] {
    {
      std::lock_guard lock(s.mutex);
      s.stop = true;
    }
    s.claimable.notify_all();
    for (std::thread& t : pool) t.join();
  };
  try {
    for (std::size_t k = 0; k < order.size(); ++k) {
      const std::size_t slot = k % window;
      design_record record;
      {
        std::unique_lock lock(s.mutex);
        s.finished.wait(lock, [&] { return s.ready[slot] != 0; });
        if (s.errors[slot]) std::rethrow_exception(s.errors[slot]);
        record = std::move(s.records[slot]);
        s.ready[slot] = 0;
        s.taken = k + 1;
      }
      s.claimable.notify_all();
      sink(order[k], record);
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
