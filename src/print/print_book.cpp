// Korvani Sudoku. Licensed under the MIT licence.
#include "print/print_book.h"

#include <algorithm>
#include <cstddef>

namespace korvani {

void PrintBookPuzzles(const std::vector<std::string>& grids, const std::vector<BookLevel>& levels,
                      int puzzles_per_page, bool caption, PrintSettings& settings,
                      PuzzlePrinter& printer) {
  settings.PuzzlesPerPage = puzzles_per_page;
  settings.PrintCaption = caption ? 1 : 0;
  settings.PrintGrids = grids;
  settings.PrintCount = static_cast<int>(grids.size());
  const std::size_t kept = std::min(levels.size(), grids.size());
  settings.PrintLevels.assign(levels.begin(), levels.begin() + static_cast<std::ptrdiff_t>(kept));
  printer.PrintPuzzles(settings);
}

}  // namespace korvani
