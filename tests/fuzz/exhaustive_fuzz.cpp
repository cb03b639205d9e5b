// Korvani Sudoku. Licensed under the MIT licence.
// The complete search on arbitrary grids of givens, with a node limit so
// that every input ends quickly; the first byte picks the size and the
// solution limit. Input starting with '!' is taken as grid text as it
// stands, to reach the refusal of bad characters and lengths.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/exhaustive_solver.h"
#include "fuzz_support.h"

namespace {

constexpr std::int64_t kNodeLimit = 2000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0 || size > 1024) return 0;
  const std::uint8_t flags = data[0];
  if (flags == '!') {
    const std::string_view text = korvani::fuzz::AsText(data + 1, size - 1);
    for (int box_size : {0, 3, 4, 5}) {
      const auto result = korvani::SolveExhaustive(text, box_size, 2, kNodeLimit);
      if (result.status == korvani::ExhaustiveStatus::kBadGrid) {
        KORVANI_FUZZ_CHECK(result.solutions == 0);
      }
    }
    return 0;
  }
  const int box_size = (flags & 1) ? 4 : 3;
  const int limit = (flags >> 1) % 4;  // 0 counts as 1
  const std::string grid = korvani::fuzz::GridFromBytes(data + 1, size - 1, box_size);
  const auto result = korvani::SolveExhaustive(grid, box_size, limit, kNodeLimit);

  KORVANI_FUZZ_CHECK(result.status != korvani::ExhaustiveStatus::kBadGrid);
  KORVANI_FUZZ_CHECK(result.solutions >= 0 && result.solutions <= (limit < 1 ? 1 : limit));
  KORVANI_FUZZ_CHECK(result.nodes <= kNodeLimit + 1);
  if (korvani::fuzz::GivensClash(grid, box_size)) KORVANI_FUZZ_CHECK(result.solutions == 0);
  if (result.solutions > 0) {
    KORVANI_FUZZ_CHECK(korvani::fuzz::SolvesGrid(result.solution, grid, box_size));
  } else {
    KORVANI_FUZZ_CHECK(result.solution.empty());
  }
  return 0;
}
