// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <cstdint>
#include <string>

namespace korvani {

// How a search ended.
enum class ExhaustiveStatus {
  kComplete,   // searched as far as asked: `solutions` is exact up to the limit
  kNodeLimit,  // gave up after the node limit; `solutions` is a lower bound
  kBadGrid,    // the grid text or box size was not understood; nothing searched
};

struct ExhaustiveResult {
  ExhaustiveStatus status = ExhaustiveStatus::kComplete;
  // Solutions found, never more than the limit: with the default limit of
  // 2, 0 means none, 1 unique and 2 "two or more".
  int solutions = 0;
  // The first solution found as a GridString (digits of DigitSet); empty
  // when none was found.
  std::string solution;
  // Guesses made (one per branch tried), for callers that tune limits.
  std::int64_t nodes = 0;
};

}  // namespace korvani
