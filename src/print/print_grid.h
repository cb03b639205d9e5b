// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <optional>
#include <string_view>

#include "creator/grader.h"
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
// for one captioned puzzle, one to a page, with its level: `dealt_level`
// when the caller knows the grid as a puzzle dealt at that level, else a
// silent grade by `grader` (whose engine must be set up for the grid's
// size); then prints it while the "Talking to your printer..." window shows.
void PrintGrid(std::string_view grid, PrintSettings& settings, Grader& grader, Toolkit& toolkit,
               PuzzlePrinter& printer, std::optional<int> dealt_level = std::nullopt);

}  // namespace korvani
