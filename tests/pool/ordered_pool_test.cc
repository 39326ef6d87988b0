#include "pinet/ordered_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace pinet {
namespace {

// Every item is consumed once, in order, after its production, and no item
// is produced while the consumer still needs the slot it would overwrite.
TEST(OrderedPool, ConsumesInOrderWithinTheWindow) {
  for (const unsigned threads : {1u, 2u, 3u, 8u}) {
    const std::size_t count = 5 * ordered_window(threads) + 7;
    std::vector<std::size_t> ring(ordered_window(threads), SIZE_MAX);
    std::atomic<std::size_t> consumed{0};
    std::atomic<bool> overrun{false};
    std::vector<std::size_t> order;
    run_ordered(
        count, threads,
        [&](std::size_t k) {
          if (k >= consumed.load() + ring.size()) overrun = true;
          ring[k % ring.size()] = k * k;
        },
        [&](std::size_t k) {
          EXPECT_EQ(ring[k % ring.size()], k * k);
          order.push_back(k);
          consumed = k + 1;
        });
    EXPECT_FALSE(overrun) << threads;
    ASSERT_EQ(order.size(), count) << threads;
    for (std::size_t k = 0; k < count; ++k) ASSERT_EQ(order[k], k) << threads;
  }
}

// An error of an item comes in its place, after the items before it; an
// error of the consumer stops the pool.
TEST(OrderedPool, ErrorsComeInOrder) {
  for (const unsigned threads : {1u, 4u}) {
    std::vector<std::size_t> consumed;
    EXPECT_THROW(run_ordered(
                     1000, threads,
                     [](std::size_t k) {
                       if (k == 300) throw std::invalid_argument("item 300");
                     },
                     [&](std::size_t k) { consumed.push_back(k); }),
                 std::invalid_argument);
    EXPECT_EQ(consumed.size(), 300u) << threads;
    EXPECT_THROW(run_ordered(
                     1000, threads, [](std::size_t) {},
                     [](std::size_t k) {
                       if (k == 10) throw std::runtime_error("output failed");
                     }),
                 std::runtime_error);
  }
}

// However many threads are asked for, the pool takes at most kMaxThreads and
// no more than its items, and a ring of the items alone is enough: a million
// threads asked for two items once cost 64 million slots.
TEST(OrderedPool, ThreadsAndSlotsAreBounded) {
  for (const std::size_t count : {std::size_t{2}, std::size_t{2000}}) {
    std::mutex mutex;
    std::set<std::thread::id> ids;
    std::vector<std::size_t> ring(std::min(ordered_window(1000000), count), SIZE_MAX);
    std::atomic<std::size_t> consumed{0};
    std::atomic<bool> overrun{false};
    run_ordered(
        count, 1000000,
        [&](std::size_t k) {
          {
            std::lock_guard lock(mutex);
            ids.insert(std::this_thread::get_id());
          }
          if (k >= consumed.load() + ring.size()) overrun = true;
          ring[k % ring.size()] = k;
        },
        [&](std::size_t k) {
          EXPECT_EQ(ring[k % ring.size()], k);
          consumed = k + 1;
        });
    EXPECT_LE(ids.size(), std::min<std::size_t>(kMaxThreads, count)) << count;
    EXPECT_FALSE(overrun) << count;
    EXPECT_EQ(consumed.load(), count);
  }
}

}  // namespace
}  // namespace pinet
