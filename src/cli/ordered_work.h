// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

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
  // `make_worker` and hands the results to `sink`. An exception thrown by
  // the source, a factory or a worker ends the run and is thrown again here
  // once every thread has stopped.
  static void Run(int jobs, Source source, WorkerFactory make_worker, Sink sink, Hooks hooks = {}) {
    State state;
    // Results that wait for an earlier, slower item are bounded too.
    state.window = static_cast<std::size_t>(jobs < 1 ? 1 : jobs) * 16;
    std::thread reader([&] { Read(state, source); });
    std::vector<std::thread> workers;
    for (int j = 0; j < (jobs < 1 ? 1 : jobs); ++j) {
      workers.emplace_back([&] { Work(state, make_worker); });
    }
    try {
      Deliver(state, sink, hooks);
    } catch (...) {
      Fail(state);
    }
    {
      const std::lock_guard lock(state.mutex);
      state.stop = true;
    }
    state.changed.notify_all();
    for (std::thread& worker : workers) worker.join();
    reader.join();
    if (state.failure) std::rethrow_exception(state.failure);
  }

 private:
  struct State {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::pair<std::size_t, Item>> queue;  // read, not yet taken
    std::map<std::size_t, Result> finished;          // done, not yet handed back
    std::size_t read = 0;
    std::size_t delivered = 0;
    std::size_t window = 16;
    bool all_read = false;
    bool stop = false;
    std::exception_ptr failure;
  };

  static void Fail(State& state) {
    {
      const std::lock_guard lock(state.mutex);
      if (!state.failure) state.failure = std::current_exception();
      state.stop = true;
    }
    state.changed.notify_all();
  }

  static void Read(State& state, Source& source) {
    try {
      for (;;) {
        {
          std::unique_lock lock(state.mutex);
          state.changed.wait(
              lock, [&] { return state.stop || state.read - state.delivered < kReadAhead; });
          if (state.stop) return;
        }
        std::optional<Item> item = source();
        {
          const std::lock_guard lock(state.mutex);
          if (!item) {
            state.all_read = true;
          } else {
            state.queue.emplace_back(state.read++, std::move(*item));
          }
        }
        state.changed.notify_all();
        if (!item) return;
      }
    } catch (...) {
      Fail(state);
    }
  }

  static void Work(State& state, WorkerFactory& make_worker) {
    try {
      Worker worker = make_worker();
      for (;;) {
        std::pair<std::size_t, Item> taken;
        {
          std::unique_lock lock(state.mutex);
          state.changed.wait(lock, [&] {
            return state.stop || (state.all_read && state.queue.empty()) ||
                   (!state.queue.empty() &&
                    state.queue.front().first < state.delivered + state.window);
          });
          if (state.stop || state.queue.empty()) return;
          taken = std::move(state.queue.front());
          state.queue.pop_front();
        }
        Result result = worker(taken.first, taken.second);
        {
          const std::lock_guard lock(state.mutex);
          state.finished.emplace(taken.first, std::move(result));
        }
        state.changed.notify_all();
      }
    } catch (...) {
      Fail(state);
    }
  }

  static void Deliver(State& state, Sink& sink, Hooks& hooks) {
    bool told_all_read = false;
    for (;;) {
      std::unique_lock lock(state.mutex);
      const bool ready = state.changed.wait_for(lock, kIdle, [&] {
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
      lock.unlock();
      state.changed.notify_all();
      if (!sink(index, node.mapped())) return;
    }
  }
};

}  // namespace korvani::cli
