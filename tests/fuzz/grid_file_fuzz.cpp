// Korvani Sudoku. Licensed under the MIT licence.
// The readers of grid files and pasted grids on arbitrary text, for both
// grid sizes and both forms of grid file.

#include <cstddef>
#include <cstdint>
#include <string>

#include "creator/typed_grid.h"
#include "engine/grid_text.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = korvani::fuzz::AsText(data, size);

  const std::string_view field = korvani::KvnFirstField(text);
  KORVANI_FUZZ_CHECK(field.size() <= text.size());
  KORVANI_FUZZ_CHECK(field.find_first_of(",\r\n") == std::string_view::npos);

  for (int grid_size : {9, 16}) {
    std::string error;
    const auto pasted = korvani::ParseGridText(text, grid_size, &error);
    KORVANI_FUZZ_CHECK(pasted.has_value() != !error.empty());
    if (pasted) {
      KORVANI_FUZZ_CHECK(korvani::fuzz::IsCleanGrid(*pasted, grid_size));
      (void)korvani::GridHasPuzzle(*pasted);
    }
    for (const auto form : {korvani::GridFileForm::kKvnLine, korvani::GridFileForm::kAnyForm}) {
      const korvani::ParsedGrid read = korvani::ReadGridFileText(text, form, grid_size);
      KORVANI_FUZZ_CHECK(read.grid.empty() != read.error.empty());
      if (read.error.empty()) {
        KORVANI_FUZZ_CHECK(read.box_size == 3 || read.box_size == 4);
        KORVANI_FUZZ_CHECK(korvani::fuzz::IsCleanGrid(read.grid, read.box_size * read.box_size));
      }
    }
  }
  return 0;
}
