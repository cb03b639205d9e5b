// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <string_view>

#include "creator/book_level.h"
#include "platform/toolkit.h"
#include "print/print_settings.h"
#include "print/puzzle_printer.h"

namespace korvani {

// What PrintGrid says about an empty or a full grid; the window says it too
// when there is no point in asking for a printer first.
inline constexpr const char* kNothingToPrintMessage = "Oops! Nothing to print...";

// The main window's Print command for the grid on screen. `grid` is the
// GridString read from the cells. An empty or a full grid gets the message
// "Oops! Nothing to print..." and nothing else. Otherwise fills `settings`
// for one captioned puzzle, one to a page, with `level` (the level or band
// the puzzle was dealt at, or else the caller's silent grade of the grid)
// and prints it while the "Talking to your printer..." window shows.
void PrintGrid(std::string_view grid, const BookLevel& level, PrintSettings& settings,
               Toolkit& toolkit, PuzzlePrinter& printer);

}  // namespace korvani
