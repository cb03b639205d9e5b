// Korvani Sudoku. Licensed under the MIT licence.
// Puzzles per second of the exhaustive solver on the shared corpus, with
// the uniqueness check (limit 2) that the generator and the CLI use, and
// with the first solution only (limit 1).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "engine/exhaustive_solver.h"
#include "support/test_data.h"

namespace {

std::vector<std::string> LoadCorpus(const std::string& name) {
  return korvani::testing::ReadGridLines(korvani::testing::CorpusPath(name));
}

// One iteration solves every puzzle of the file once; the reported rate is
// puzzles per second.
void SolveCorpus(benchmark::State& state, const std::string& file, int box_size) {
  const std::vector<std::string> puzzles = LoadCorpus(file);
  if (puzzles.empty()) {
    state.SkipWithError("corpus file missing or empty");
    return;
  }
  const int limit = static_cast<int>(state.range(0));
  std::int64_t unsolved = 0;
  for (auto _ : state) {
    for (const auto& puzzle : puzzles) {
      const auto result = korvani::SolveExhaustive(puzzle, box_size, limit);
      unsolved += result.solutions == 1 ? 0 : 1;
      benchmark::DoNotOptimize(result);
    }
  }
  if (limit == 2 && unsolved != 0) state.SkipWithError("a puzzle was not unique");
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(puzzles.size()));
}

// 16x16 grids with many solutions: a solution of the janko set, relabelled
// and with its bands, stacks, rows and columns shuffled, keeping 60 to 140
// givens at random (fixed seed). Such grids are far less constrained than
// any published puzzle, and a search without good guidance can wander for
// minutes in them.
std::vector<std::string> RandomSixteens(int count) {
  std::vector<std::string> solutions;
  for (const auto& puzzle : LoadCorpus("gecode_janko_16x16.txt")) {
    const auto result = korvani::SolveExhaustive(puzzle, 4, 1);
    if (result.solutions == 1) solutions.push_back(result.solution);
  }
  std::vector<std::string> grids;
  if (solutions.empty()) return grids;
  std::mt19937_64 random(20261214);
  auto shuffled = [&](int n) {
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), random);
    return order;
  };
  for (int k = 0; k < count; ++k) {
    const std::string& solution = solutions[random() % solutions.size()];
    const std::vector<int> digits = shuffled(16);
    std::vector<int> rows, columns;
    for (int band : shuffled(4)) {
      for (int r : shuffled(4)) rows.push_back(band * 4 + r);
    }
    for (int stack : shuffled(4)) {
      for (int c : shuffled(4)) columns.push_back(stack * 4 + c);
    }
    const bool transpose = random() % 2 == 0;
    std::string grid(256, '0');
    for (int r = 0; r < 16; ++r) {
      for (int c = 0; c < 16; ++c) {
        const int from = transpose ? columns[c] * 16 + rows[r] : rows[r] * 16 + columns[c];
        const char ch = solution[static_cast<std::size_t>(from)];
        const int digit = ch <= '9' ? ch - '1' : ch - 'A' + 9;
        grid[static_cast<std::size_t>(r * 16 + c)] = "123456789ABCDEFG"[digits[digit]];
      }
    }
    const std::vector<int> cells = shuffled(256);
    const int keep = 60 + static_cast<int>(random() % 81);
    for (std::size_t i = static_cast<std::size_t>(keep); i < cells.size(); ++i) {
      grid[static_cast<std::size_t>(cells[i])] = '0';
    }
    grids.push_back(grid);
  }
  return grids;
}

// Every grid counted up to two solutions; the counter max_ms is the
// slowest grid, which must stay under a second.
void CountRandomSixteens(benchmark::State& state) {
  const std::vector<std::string> grids = RandomSixteens(1000);
  if (grids.empty()) {
    state.SkipWithError("corpus file missing or empty");
    return;
  }
  double slowest = 0;
  for (auto _ : state) {
    for (const auto& grid : grids) {
      const auto start = std::chrono::steady_clock::now();
      const auto result = korvani::SolveExhaustive(grid, 4, 2);
      benchmark::DoNotOptimize(result);
      const std::chrono::duration<double, std::milli> took =
          std::chrono::steady_clock::now() - start;
      slowest = std::max(slowest, took.count());
      if (result.solutions == 0) state.SkipWithError("a grid kept from a solution has none");
    }
  }
  state.counters["max_ms"] = slowest;
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(grids.size()));
}
BENCHMARK(CountRandomSixteens)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_CAPTURE(SolveCorpus, Clue17, std::string("17clue_every10th_9x9.txt"), 3)
    ->Arg(2)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveCorpus, Top1465, std::string("magictour_top1465_9x9.txt"), 3)
    ->Arg(2)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveCorpus, ForumHardest, std::string("forum_hardest_1106_9x9.txt"), 3)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveCorpus, Janko16, std::string("gecode_janko_16x16.txt"), 4)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
