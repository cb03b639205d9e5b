// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <string>
#include <string_view>

#include "cli/option_set.h"
#include "creator/puzzle_shape.h"
#include "creator/symmetry.h"

// The options of setters' requests and of the forms grids are written in,
// declared alike for generate, solve and book.

namespace korvani::cli {

// --symmetry KIND: none, rotate180, rotate90, mirror, flip, diagonal,
// antidiagonal or random (letter case aside).
void DeclareSymmetry(OptionSet& options, Symmetry& symmetry);

// The forms a command writes grids in.
enum class OutputFormat { kLine, kSdk, kSs, kGrid, kJson };

// --format line|sdk|ss|grid|json.
void DeclareFormat(OptionSet& options, OutputFormat& format);
// "line", "sdk", "ss", "grid", "json".
std::string_view FormatName(OutputFormat format);

// `grid` (a GridString of box_size^4 characters) as `format` writes it:
// one line with LF for kLine (and kJson, whose callers write their own
// objects), else the other program's form (see grid_writing.h).
std::string WriteInFormat(std::string_view grid, int box_size, OutputFormat format);

// "MIN-MAX" (or "N" for exactly N), whole numbers with MIN <= MAX; false
// for anything else.
bool ParseGivensRange(std::string_view text, GivensRange& range);

}  // namespace korvani::cli
