// Korvani Sudoku. Licensed under the MIT licence.
// Grading and generation speed. The targets are per accepted puzzle (as
// the book and korvani-cli generate accept them): a 9x9 puzzle of any menu
// level in under 100 ms median, a 16x16 Easy to Moderate in under 2 s; the
// median_ms counter of BM_GenerateAccepted is the figure to compare.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "creator/generator.h"
#include "creator/grader.h"
#include "creator/levels.h"
#include "creator/random_source.h"
#include "creator_kit.h"
#include "engine/engine.h"
#include "platform/toolkit.h"
#include "support/test_data.h"

namespace korvani {
namespace {

// Every `step`-th grid of a corpus file.
std::vector<std::string> LoadGrids(const std::string& name, std::size_t step) {
  const std::vector<std::string> all = testing::ReadGridLines(testing::CorpusPath(name));
  std::vector<std::string> grids;
  for (std::size_t i = 0; i < all.size(); i += step) grids.push_back(all[i]);
  return grids;
}

// Ten-run silent grades of the rated 9x9 bank, one grid per iteration.
void BM_GradePuzzleSilent9(benchmark::State& state) {
  const std::vector<std::string> grids = LoadGrids("se_bank_rated_9x9.txt", 10);
  if (grids.empty()) {
    state.SkipWithError("corpus not found");
    return;
  }
  CreatorKit creator(3, 12345);
  std::vector<double> times;
  std::size_t next = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(creator.grader.GradePuzzle(grids[next], kGradeSilent));
    times.push_back(MillisecondsSince(start));
    next = (next + 1) % grids.size();
  }
  state.counters["median_ms"] = Median(times);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GradePuzzleSilent9)->Unit(benchmark::kMillisecond)->Iterations(551);

// One GeneratePuzzle per iteration: grid size (3 or 4) and level.
void BM_GeneratePuzzle(benchmark::State& state) {
  CreatorKit creator(static_cast<int>(state.range(0)), 12345);
  const int level = static_cast<int>(state.range(1));
  std::vector<double> times;
  double grades = 0;
  double attempts = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(creator.generator.GeneratePuzzle(static_cast<Level>(level)));
    times.push_back(MillisecondsSince(start));
    grades += creator.generator.LastStats().grades_tried;
    attempts += creator.generator.LastStats().attempts;
  }
  const double puzzles = static_cast<double>(state.iterations());
  state.counters["median_ms"] = Median(times);
  state.counters["max_ms"] = *std::max_element(times.begin(), times.end());
  state.counters["grades_per_puzzle"] = grades / puzzles;
  state.counters["attempts_per_puzzle"] = attempts / puzzles;
}
BENCHMARK(BM_GeneratePuzzle)
    ->ArgNames({"box", "level"})
    ->Args({3, 0})
    ->Args({3, 1})
    ->Args({3, 2})
    ->Args({3, 3})
    ->Args({3, 4})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);
BENCHMARK(BM_GeneratePuzzle)
    ->ArgNames({"box", "level"})
    ->Args({4, 0})
    ->Args({4, 1})
    ->Args({4, 2})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// One GenerateAccepted per iteration: the generator until a ten-run grade
// agrees and the complete search confirms one solution.
void BM_GenerateAccepted(benchmark::State& state) {
  CreatorKit creator(static_cast<int>(state.range(0)), 12345);
  const int level = static_cast<int>(state.range(1));
  std::vector<double> times;
  double generations = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(creator.generator.GenerateAccepted(static_cast<Level>(level)));
    times.push_back(MillisecondsSince(start));
    generations += creator.generator.LastAcceptance().generations;
  }
  state.counters["median_ms"] = Median(times);
  state.counters["max_ms"] = *std::max_element(times.begin(), times.end());
  state.counters["generations_per_puzzle"] = generations / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GenerateAccepted)
    ->ArgNames({"box", "level"})
    ->Args({3, 0})
    ->Args({3, 1})
    ->Args({3, 2})
    ->Args({3, 3})
    ->Args({3, 4})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);
BENCHMARK(BM_GenerateAccepted)
    ->ArgNames({"box", "level"})
    ->Args({4, 0})
    ->Args({4, 1})
    ->Args({4, 2})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
}  // namespace korvani

BENCHMARK_MAIN();
