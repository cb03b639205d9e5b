// Korvani Sudoku. Licensed under the MIT licence.
// The readers of grid files and pasted grids on arbitrary text, for both
// grid sizes.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/grid_text.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = korvani::fuzz::AsText(data, size);

  const std::string_view field = korvani::KvnFirstField(text);
  KORVANI_FUZZ_CHECK(field.size() <= text.size());
  KORVANI_FUZZ_CHECK(field.find_first_of(",\r\n") == std::string_view::npos);

  for (int grid_size : {9, 16}) {
    std::string error;
    const auto rows = korvani::ParseRowPerLine(text, grid_size, &error);
    KORVANI_FUZZ_CHECK(rows.has_value() != !error.empty());
    if (rows) KORVANI_FUZZ_CHECK(rows->size() == static_cast<std::size_t>(grid_size) * grid_size);

    error.clear();
    const auto pasted = korvani::ParseGridText(text, grid_size, &error);
    KORVANI_FUZZ_CHECK(pasted.has_value() != !error.empty());
    if (pasted) {
      KORVANI_FUZZ_CHECK(korvani::fuzz::IsCleanGrid(*pasted, grid_size));
      (void)korvani::GridHasPuzzle(*pasted);
    }
  }
  return 0;
}
