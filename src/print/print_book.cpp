// Korvani Sudoku. Licensed under the MIT licence.
#include "print/print_book.h"

namespace korvani {

void PrintBookPuzzles(const std::vector<std::string>& grids, const std::vector<int>& levels,
                      int puzzles_per_page, bool caption, PrintSettings& settings,
                      PuzzlePrinter& printer) {
  settings.PuzzlesPerPage = puzzles_per_page;
  settings.PrintCaption = caption ? 1 : 0;
  settings.PrintGrids = grids;
  settings.PrintCount = static_cast<int>(grids.size());
  // The levels travel as one digit per puzzle, so a level that does not fit
  // in one digit cannot be told apart from its neighbour: print it as 0.
  settings.PrintLevels.clear();
  for (std::size_t k = 0; k < grids.size() && k < levels.size(); ++k) {
    const int level = levels[k];
    settings.PrintLevels.push_back(level >= 0 && level <= 9 ? static_cast<char>('0' + level) : '0');
  }
  printer.PrintPuzzles(settings);
}

}  // namespace korvani
