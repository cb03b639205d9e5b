// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <numeric>
#include <vector>

#include "creator/generator.h"
#include "creator/grader.h"
#include "creator/levels.h"
#include "creator/random_source.h"
#include "creator/setter_generator.h"
#include "engine/engine.h"
#include "platform/toolkit.h"

// What the creator's benchmarks and checks share: the creator's objects
// wired as the program wires them, and the few figures they print.

namespace korvani {

// One engine, grader, generator and setter for one grid size, quiet, on a
// random source of their own seeded with `seed`.
struct CreatorKit {
  CreatorKit(int box_size, std::uint64_t seed)
      : random(seed),
        grader(engine, random, toolkit, names),
        generator(grader, engine, random, toolkit),
        setter(generator, grader, engine, random) {
    engine.SetBoxSize(box_size);
    engine.InitBoard();
  }
  SilentToolkit toolkit;
  LevelNames names;
  Engine engine;
  RandomSource random;
  Grader grader;
  Generator generator;
  SetterGenerator setter;
};

inline double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

inline double Mean(const std::vector<double>& values) {
  if (values.empty()) return 0;
  return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

inline double Percent(int part, int whole) { return whole > 0 ? 100.0 * part / whole : 0; }

inline double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// The CPU time this thread has used, in milliseconds: on a machine shared
// with other work it measures a puzzle's own cost, where the wall clock
// also counts the time the thread waited for a core.
inline double ThreadCpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Timings and counts of puzzles made one after the other for one request.
struct MadeRun {
  int wanted = 0;
  int made = 0;
  long long tries = 0;
  std::vector<double> milliseconds;  // CPU time, one per puzzle asked for, made or not
};

// Makes `count` puzzles for `request` with `kit`, timing each (CPU); `judge`
// sees every puzzle made (a GridString).
template <typename Judge>
MadeRun MakeMany(CreatorKit& kit, const SetterRequest& request, int count, Judge judge) {
  MadeRun run;
  run.wanted = count;
  for (int n = 0; n < count; ++n) {
    const double start = ThreadCpuMilliseconds();
    const SetterResult result = kit.setter.Make(request);
    run.milliseconds.push_back(ThreadCpuMilliseconds() - start);
    run.tries += result.tries;
    if (result.outcome != SetterOutcome::kMade) continue;
    ++run.made;
    judge(result.puzzle);
  }
  return run;
}

}  // namespace korvani
