// Korvani Sudoku. Licensed under the MIT licence.
// The grid reader of other programs' forms and the pattern reader on
// arbitrary text: whatever they accept is a clean grid (or mask), and
// every writer's text of an accepted grid reads back to the same grid and
// candidates.

#include <cstddef>
#include <cstdint>
#include <string>

#include "creator/givens_pattern.h"
#include "engine/grid_forms.h"
#include "engine/grid_writing.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = korvani::fuzz::AsText(data, size);

  const korvani::GridReading reading = korvani::ReadGridText(text);
  KORVANI_FUZZ_CHECK(reading.error.empty() != reading.grid.empty());
  if (reading.error.empty()) {
    KORVANI_FUZZ_CHECK(reading.grid_size == 9 || reading.grid_size == 16);
    KORVANI_FUZZ_CHECK(korvani::fuzz::IsCleanGrid(reading.grid, reading.grid_size));
    const int box_size = reading.grid_size == 9 ? 3 : 4;
    for (const auto format : {korvani::GridFormat::kLine, korvani::GridFormat::kSdk,
                              korvani::GridFormat::kSs, korvani::GridFormat::kGrid}) {
      const std::string written = korvani::WriteGrid(reading.grid, box_size, format);
      KORVANI_FUZZ_CHECK(korvani::ReadGridText(written).grid == reading.grid);
    }
    if (!reading.candidates.empty()) {
      KORVANI_FUZZ_CHECK(reading.candidates.size() == reading.grid.size());
      for (std::size_t cell = 0; cell < reading.grid.size(); ++cell) {
        KORVANI_FUZZ_CHECK((reading.grid[cell] == '0') == (reading.candidates[cell].size() > 1));
      }
      for (const auto format :
           {korvani::PencilMarkFormat::kLine, korvani::PencilMarkFormat::kFramed}) {
        const korvani::GridReading back = korvani::ReadGridText(
            korvani::WritePencilMarks(reading.grid, reading.candidates, box_size, format));
        KORVANI_FUZZ_CHECK(back.grid == reading.grid);
        KORVANI_FUZZ_CHECK(back.candidates == reading.candidates);
      }
    }
  }

  const korvani::GivensPattern pattern = korvani::ReadGivensPattern(text);
  KORVANI_FUZZ_CHECK(pattern.error.empty() != pattern.mask.empty());
  if (pattern.error.empty()) {
    KORVANI_FUZZ_CHECK(pattern.mask.size() == 81 || pattern.mask.size() == 256);
    KORVANI_FUZZ_CHECK(pattern.mask.find_first_not_of("x.") == std::string::npos);
  }
  return 0;
}
