// Korvani Sudoku. Licensed under the MIT licence.
// The threads behind solve, grade, generate and book fill: results in item
// order whatever the threads do, one worker per thread, a slow item that
// does not hold the others back, and runs that end early.
#include "cli/ordered_work.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace korvani::cli {
namespace {

using Work = OrderedWork<int, std::string>;

// A source of the items 0 .. count-1.
Work::Source Numbers(int count) {
  auto next = std::make_shared<int>(0);
  return [next, count]() -> std::optional<int> {
    if (*next >= count) return std::nullopt;
    return (*next)++;
  };
}

TEST(OrderedWorkTest, ResultsComeBackInItemOrderWithOneWorkerPerThread) {
  struct Case {
    int jobs;
    std::size_t chunk;
  };
  for (const Case c : {Case{1, 1}, Case{2, 1}, Case{3, 32}, Case{8, 5}}) {
    SCOPED_TRACE(std::to_string(c.jobs) + " jobs, chunks of " + std::to_string(c.chunk));
    constexpr int kItems = 5000;
    std::mutex mutex;
    std::set<std::thread::id> worker_threads;
    int workers_made = 0;
    std::vector<std::string> results;
    std::size_t told_count = 0;
    Work::Run(
        c.jobs, c.chunk, Numbers(kItems),
        [&]() -> Work::Worker {
          {
            const std::lock_guard lock(mutex);
            ++workers_made;
            worker_threads.insert(std::this_thread::get_id());
          }
          const std::thread::id owner = std::this_thread::get_id();
          return [owner](std::size_t index, int& item) {
            // Uneven costs, so that later items often finish first.
            if (item % 7 == 0) std::this_thread::yield();
            EXPECT_EQ(std::this_thread::get_id(), owner);
            return std::to_string(index) + ":" + std::to_string(item * 3);
          };
        },
        [&](std::size_t index, std::string& result) {
          EXPECT_EQ(index, results.size());
          results.push_back(result);
          return true;
        },
        {.all_read = [&](std::size_t count) { told_count = count; }, .idle = {}});
    EXPECT_EQ(workers_made, c.jobs);
    EXPECT_EQ(worker_threads.size(), static_cast<std::size_t>(c.jobs));
    EXPECT_EQ(told_count, static_cast<std::size_t>(kItems));
    ASSERT_EQ(results.size(), static_cast<std::size_t>(kItems));
    for (int i = 0; i < kItems; ++i) {
      EXPECT_EQ(results[static_cast<std::size_t>(i)],
                std::to_string(i) + ":" + std::to_string(i * 3));
    }
  }
}

// Item 0 takes as long as 500 later items together (a Hard puzzle among
// quick ones): the other worker must go on with them meanwhile rather than
// wait until item 0 can be handed back.
TEST(OrderedWorkTest, ASlowItemDoesNotHoldTheOtherWorkersBack) {
  for (const std::size_t chunk : {std::size_t{1}, std::size_t{32}}) {
    SCOPED_TRACE(chunk);
    constexpr int kOthers = 500;
    std::mutex mutex;
    std::condition_variable changed;
    int others_done = 0;
    bool others_went_on = false;
    std::size_t delivered = 0;
    Work::Run(
        2, chunk, Numbers(2000),
        [&]() -> Work::Worker {
          return [&](std::size_t index, int&) {
            std::unique_lock lock(mutex);
            if (index == 0) {
              // Bounded, so that a fault fails the test instead of hanging it.
              others_went_on = changed.wait_for(lock, std::chrono::seconds(20),
                                                [&] { return others_done >= kOthers; });
            } else {
              ++others_done;
              changed.notify_all();
            }
            return std::string();
          };
        },
        [&](std::size_t, std::string&) {
          ++delivered;
          return true;
        });
    EXPECT_TRUE(others_went_on);
    EXPECT_EQ(delivered, 2000u);
  }
}

TEST(OrderedWorkTest, ARunEndsEarlyWhenTheSinkSaysSoOrAWorkerThrows) {
  std::atomic<int> started{0};
  std::vector<std::size_t> delivered;
  Work::Run(
      3, 1, Numbers(100000),
      [&]() -> Work::Worker {
        return [&](std::size_t, int& item) {
          ++started;
          return std::to_string(item);
        };
      },
      [&](std::size_t index, std::string&) {
        delivered.push_back(index);
        return delivered.size() < 10;
      });
  EXPECT_EQ(delivered.size(), 10u);
  EXPECT_EQ(delivered.back(), 9u);
  // Only what was under way when the sink stopped, not the whole source.
  EXPECT_LT(started.load(), 5000);

  std::size_t after_throw = 0;
  EXPECT_THROW(Work::Run(
                   2, 4, Numbers(1000),
                   [&]() -> Work::Worker {
                     return [](std::size_t, int& item) {
                       if (item == 300) throw std::runtime_error("item 300");
                       return std::string();
                     };
                   },
                   [&](std::size_t index, std::string&) {
                     after_throw = std::max(after_throw, index);
                     return true;
                   }),
               std::runtime_error);
  EXPECT_LT(after_throw, 300u);
}

}  // namespace
}  // namespace korvani::cli
