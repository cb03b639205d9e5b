// Korvani Sudoku. Licensed under the MIT licence.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
