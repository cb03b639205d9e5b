// Korvani Sudoku. Licensed under the MIT licence.
// The puzzle book's commands on big books. The target: `book count`,
// `book get` and `book store` each under 50 ms on a book of 10,000
// puzzles, and linear in the book's size (the BigO line of each). Every
// puzzle stands in one section, the worst case for the section's
// readers. Wall time: a store waits for its flush to disk.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"

namespace korvani {
namespace {

namespace fs = std::filesystem;

// Rated 1.2 in the public bank: singles only, so grading it is quick and
// the figures are the book's.
constexpr std::string_view kSinglesPuzzle =
    "050703060007000800000816000000030000005000100730040086906000204840572093000409000";

// kSinglesPuzzle relabelled by the number-th ordering of the digits, in
// book form (digit d as the letter 'H' + d - 1, "x" for an empty cell):
// a different stored puzzle for every number below 9!.
std::string RelabelledBookForm(int number) {
  std::string unused = "HIJKLMNOP";
  std::string order;
  for (int base = 9; base > 0; --base) {
    order += unused[static_cast<std::size_t>(number % base)];
    unused.erase(static_cast<std::size_t>(number % base), 1);
    number /= base;
  }
  std::string text(kSinglesPuzzle);
  for (char& ch : text) ch = ch == '0' ? 'x' : order[static_cast<std::size_t>(ch - '1')];
  return text;
}

// The same puzzle as a grid to store.
std::string RelabelledGrid(int number) {
  std::string grid = RelabelledBookForm(number);
  for (char& ch : grid) ch = ch == 'x' ? '0' : static_cast<char>('1' + (ch - 'H'));
  return grid;
}

// A folder of the benchmark's own with a book of `puzzles` Easy puzzles,
// removed afterwards.
class BigBook {
 public:
  explicit BigBook(int puzzles)
      : folder_(fs::temp_directory_path() / ("korvani_book_bench_" + std::to_string(::getpid()) +
                                             "_" + std::to_string(puzzles))) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    std::string content = "[3Easy]\r\n";
    for (int key = 1; key <= puzzles; ++key) {
      content += std::to_string(key) + "=" + RelabelledBookForm(key) + "\r\n";
    }
    std::ofstream(path(), std::ios::binary) << content;
  }
  ~BigBook() { fs::remove_all(folder_); }
  BigBook(const BigBook&) = delete;
  BigBook& operator=(const BigBook&) = delete;

  std::string path() const { return (folder_ / "puzzlebook.ini").string(); }

 private:
  fs::path folder_;
};

int RunBookCommand(std::vector<std::string> args) {
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  return cli::RunCli(args, {in, out, err});
}

void BM_BookCount(benchmark::State& state) {
  const BigBook book(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    if (RunBookCommand({"--profile", book.path(), "book", "count"}) != 0) {
      state.SkipWithError("book count failed");
    }
  }
  state.SetComplexityN(state.range(0));
}

void BM_BookGet(benchmark::State& state) {
  const BigBook book(static_cast<int>(state.range(0)));
  int seed = 0;
  for (auto _ : state) {
    const std::string seed_text = std::to_string(++seed);
    if (RunBookCommand({"--profile", book.path(), "--seed", seed_text, "book", "get", "0"}) != 0) {
      state.SkipWithError("book get failed");
    }
  }
  state.SetComplexityN(state.range(0));
}

void BM_BookStore(benchmark::State& state) {
  const int puzzles = static_cast<int>(state.range(0));
  const BigBook book(puzzles);
  // A new puzzle each time; the section grows by one per store, a
  // negligible part of its size.
  int number = puzzles;
  for (auto _ : state) {
    const std::string grid = RelabelledGrid(++number);
    if (RunBookCommand({"--profile", book.path(), "--seed", "1", "book", "store", grid}) != 0) {
      state.SkipWithError("book store failed");
    }
  }
  state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_BookCount)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Complexity(benchmark::oN);
BENCHMARK(BM_BookGet)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Complexity(benchmark::oN);
BENCHMARK(BM_BookStore)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Complexity(benchmark::oN);

}  // namespace
}  // namespace korvani

BENCHMARK_MAIN();
