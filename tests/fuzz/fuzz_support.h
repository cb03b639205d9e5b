// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// Shared by the fuzz targets and their replay driver.

namespace korvani::fuzz {

// A broken promise is a finding: say which and stop, so that libFuzzer
// keeps the input and the replay test fails.
#define KORVANI_FUZZ_CHECK(condition)                                                    \
  do {                                                                                   \
    if (!(condition)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                      \
    }                                                                                    \
  } while (false)

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A grid of givens from bytes: each pair (cell, digit) puts one digit, so
// short inputs give nearly empty grids and repeated digits or clashing
// givens come easily. `box_size` is 3 or 4.
inline std::string GridFromBytes(const std::uint8_t* data, std::size_t size, int box_size) {
  const int grid_size = box_size * box_size;
  const std::size_t cell_count = static_cast<std::size_t>(grid_size) * grid_size;
  std::string grid(cell_count, '0');
  for (std::size_t i = 0; i + 1 < size; i += 2) {
    grid[data[i] % cell_count] = "123456789ABCDEFG"[data[i + 1] % grid_size];
  }
  return grid;
}

// True when `grid` is a GridString of `grid_size`^2 cells, each a digit of
// the size's DigitSet or "0".
inline bool IsCleanGrid(std::string_view grid, int grid_size) {
  const std::string_view digits = std::string_view("123456789ABCDEFG").substr(0, grid_size);
  if (grid.size() != static_cast<std::size_t>(grid_size) * grid_size) return false;
  for (char ch : grid) {
    if (ch != '0' && digits.find(ch) == std::string_view::npos) return false;
  }
  return true;
}

// True when two givens of `grid` share a row, a column or a box.
inline bool GivensClash(std::string_view grid, int box_size) {
  const int n = box_size * box_size;
  for (int a = 0; a < n * n; ++a) {
    if (grid[static_cast<std::size_t>(a)] == '0') continue;
    for (int b = a + 1; b < n * n; ++b) {
      if (grid[static_cast<std::size_t>(b)] != grid[static_cast<std::size_t>(a)]) continue;
      const bool same_row = a / n == b / n;
      const bool same_column = a % n == b % n;
      const bool same_box =
          (a / n) / box_size == (b / n) / box_size && (a % n) / box_size == (b % n) / box_size;
      if (same_row || same_column || same_box) return true;
    }
  }
  return false;
}

// True when `solution` is a complete valid grid that keeps every given of
// `grid`.
inline bool SolvesGrid(std::string_view solution, std::string_view grid, int box_size) {
  const std::size_t n = static_cast<std::size_t>(box_size) * box_size;
  if (solution.size() != n * n) return false;
  const std::string_view digits = std::string_view("123456789ABCDEFG").substr(0, n);
  for (std::size_t i = 0; i < solution.size(); ++i) {
    if (digits.find(solution[i]) == std::string_view::npos) return false;
    if (grid[i] != '0' && grid[i] != solution[i]) return false;
  }
  return !GivensClash(solution, box_size);
}

}  // namespace korvani::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
