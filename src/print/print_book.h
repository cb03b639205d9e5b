// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <string>
#include <vector>

#include "print/print_settings.h"
#include "print/puzzle_printer.h"

namespace korvani {

// Prints several puzzles as one document: fills `settings` with `grids`
// (GridStrings of one size), their `levels` (designed indices 0..6 or
// bands; a missing or out-of-range level counts as 0), `puzzles_per_page`
// (1, 2 or 4; others print one to a page) and the caption switch, then
// runs PrintPuzzles.
// No grids: nothing is printed.
void PrintBookPuzzles(const std::vector<std::string>& grids, const std::vector<BookLevel>& levels,
                      int puzzles_per_page, bool caption, PrintSettings& settings,
                      PuzzlePrinter& printer);

}  // namespace korvani
