// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

// Work on many items spread over threads, each thread with objects of its
// own (an engine, a grader), and the results handed back in the items'
// order, so that a run's output is the same for any number of threads.

namespace korvani::cli {

template <typename Item, typename Result>
class OrderedWork {
 public:
  // Makes the next item; nullopt when there are no more. Runs on a thread
  // of its own, ahead of the workers, and may block (standard input).
  using Source = std::function<std::optional<Item>()>;
  // What a worker does with the item at `index` (0, 1, 2, ... in the
  // source's order).
  using Worker = std::function<Result(std::size_t index, Item& item)>;
  // Makes one worker; called once on each worker thread, so that what the
  // worker holds belongs to that thread alone.
  using WorkerFactory = std::function<Worker()>;
  // Takes the result of the item at `index` on the calling thread, in item
  // order. false ends the run: no further item is started, and results
  // still under way are dropped.
  using Sink = std::function<bool(std::size_t index, Result& result)>;

  struct Hooks {
    // Once, on the calling thread, when the source has given its last item
    // (`count` in all).
    std::function<void(std::size_t count)> all_read;
    // On the calling thread whenever it has waited kIdle for the next
    // result: the time to flush output and redraw a progress line.
    std::function<void()> idle;
  };

  // How far the source may read ahead of the results handed back, so that
  // a file of millions of grids is not held in memory whole.
  static constexpr std::size_t kReadAhead = 1 << 18;
  static constexpr std::chrono::milliseconds kIdle{100};

  // Runs every item of `source` through `jobs` (at least 1) workers made by
  // `make_worker` and hands the results to `sink`. A worker takes up to
  // `max_chunk` waiting items at once (fewer as the queue runs short), so
  // that items of microseconds are not outweighed by the threads' hand-
  // overs; slow items, and runs that stop early, want 1. An exception thrown
  // by the source, a factory or a worker ends the run and is thrown again
  // here once every thread has stopped.
  static void Run(int jobs, std::size_t max_chunk, Source source, WorkerFactory make_worker,
                  Sink sink, Hooks hooks = {}) {
    State state;
    const int threads = jobs < 1 ? 1 : jobs;
    state.threads = static_cast<std::size_t>(threads);
    state.max_chunk = max_chunk < 1 ? 1 : max_chunk;
    // Results that wait for an earlier, slower item are bounded too.
    state.window = state.threads * std::max<std::size_t>(16, 2 * state.max_chunk);
    std::thread reader([&] { Read(state, source); });
    std::vector<std::thread> workers;
    for (int j = 0; j < threads; ++j) {
      workers.emplace_back([&] { Work(state, make_worker); });
    }
    try {
      Deliver(state, sink, hooks);
    } catch (...) {
      Fail(state);
    }
    Stop(state);
    for (std::thread& worker : workers) worker.join();
    reader.join();
    if (state.failure) std::rethrow_exception(state.failure);
  }

 private:
  // Each side waits on a condition of its own and is woken only when what
  // it waits for may have come true: with items of a few microseconds, a
  // wake-up for every change would cost more than the items.
  struct State {
    std::mutex mutex;
    std::condition_variable reader_may_read;
    std::condition_variable work_ready;
    std::condition_variable result_ready;
    std::deque<std::pair<std::size_t, Item>> queue;  // read, not yet taken
    std::map<std::size_t, Result> finished;          // done, not yet handed back
    std::size_t read = 0;
    std::size_t delivered = 0;
    std::size_t window = 16;
    std::size_t threads = 1;
    std::size_t max_chunk = 1;
    bool all_read = false;
    bool stop = false;
    std::exception_ptr failure;

    bool CanTake() const { return !queue.empty() && queue.front().first < delivered + window; }
  };

  static void Stop(State& state) {
    {
      const std::lock_guard lock(state.mutex);
      state.stop = true;
    }
    state.reader_may_read.notify_all();
    state.work_ready.notify_all();
    state.result_ready.notify_all();
  }

  static void Fail(State& state) {
    {
      const std::lock_guard lock(state.mutex);
      if (!state.failure) state.failure = std::current_exception();
    }
    Stop(state);
  }

  static void Read(State& state, Source& source) {
    try {
      for (;;) {
        {
          std::unique_lock lock(state.mutex);
          state.reader_may_read.wait(
              lock, [&] { return state.stop || state.read - state.delivered < kReadAhead; });
          if (state.stop) return;
        }
        std::optional<Item> item = source();
        std::unique_lock lock(state.mutex);
        if (!item) {
          state.all_read = true;
          lock.unlock();
          state.work_ready.notify_all();
          state.result_ready.notify_one();
          return;
        }
        state.queue.emplace_back(state.read++, std::move(*item));
        const bool takeable = state.queue.size() == 1 && state.CanTake();
        lock.unlock();
        if (takeable) state.work_ready.notify_one();
      }
    } catch (...) {
      Fail(state);
    }
  }

  static void Work(State& state, WorkerFactory& make_worker) {
    try {
      Worker worker = make_worker();
      std::vector<std::pair<std::size_t, Item>> taken;
      std::vector<std::pair<std::size_t, Result>> results;
      for (;;) {
        {
          std::unique_lock lock(state.mutex);
          state.work_ready.wait(lock, [&] {
            return state.stop || state.CanTake() || (state.all_read && state.queue.empty());
          });
          if (state.stop || !state.CanTake()) return;
          // A share of what waits, so that the last items still spread
          // over every worker.
          const std::size_t chunk =
              std::clamp<std::size_t>(state.queue.size() / (2 * state.threads), 1, state.max_chunk);
          taken.clear();
          while (taken.size() < chunk && state.CanTake()) {
            taken.push_back(std::move(state.queue.front()));
            state.queue.pop_front();
          }
          // Another worker may take the next ones at once.
          if (state.CanTake()) state.work_ready.notify_one();
        }
        results.clear();
        for (auto& [index, item] : taken) results.emplace_back(index, worker(index, item));
        std::unique_lock lock(state.mutex);
        bool awaited = false;
        for (auto& [index, result] : results) {
          awaited = awaited || index == state.delivered;
          state.finished.emplace(index, std::move(result));
        }
        lock.unlock();
        if (awaited) state.result_ready.notify_one();
      }
    } catch (...) {
      Fail(state);
    }
  }

  static void Deliver(State& state, Sink& sink, Hooks& hooks) {
    bool told_all_read = false;
    for (;;) {
      std::unique_lock lock(state.mutex);
      const bool ready = state.result_ready.wait_for(lock, kIdle, [&] {
        return state.stop || state.finished.contains(state.delivered) ||
               (state.all_read && state.delivered == state.read);
      });
      if (state.all_read && !told_all_read && hooks.all_read) {
        told_all_read = true;
        const std::size_t count = state.read;
        lock.unlock();
        hooks.all_read(count);
        lock.lock();
      }
      if (state.stop) return;
      if (!ready) {
        lock.unlock();
        if (hooks.idle) hooks.idle();
        continue;
      }
      if (state.all_read && state.delivered == state.read) return;
      auto node = state.finished.extract(state.delivered);
      const std::size_t index = state.delivered++;
      // The window and the read-ahead have moved on by one item.
      const bool widened =
          !state.queue.empty() && state.queue.front().first + 1 == state.delivered + state.window;
      const bool room = state.read - state.delivered + 1 == kReadAhead;
      lock.unlock();
      if (widened) state.work_ready.notify_one();
      if (room) state.reader_may_read.notify_one();
      if (!sink(index, node.mapped())) return;
    }
  }
};

}  // namespace korvani::cli
