// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Writing grids in the forms other Sudoku programs read. Each form reads
// back through ReadGridText to the same grid, and a written text read and
// written again is the same text.

namespace korvani {

enum class GridFormat {
  kLine,  // one line of box_size^4 characters, "0" for an empty cell (the .kvn line)
  kSdk,   // SadMan Sudoku's .sdk: one row per line, "." for an empty cell
  kSs,    // Simple Sudoku's .ss: rows like "..3|4..|.2.", a line of dashes between bands
  kGrid,  // a framed grid: "+-------+" borders and "| 5 3 . | ..." rows
};

// "line", "sdk", "ss", "grid".
std::string_view GridFormatName(GridFormat format);
// The format of a name (letter case aside); nullopt for any other text.
std::optional<GridFormat> GridFormatFromName(std::string_view name);

// `grid` (a GridString of box_size^4 characters, box_size 3 or 4) in
// `format`. Every line ends in LF, except in .sdk and .ss, whose programs
// run on Windows and whose files end their lines in CR LF.
std::string WriteGrid(std::string_view grid, int box_size, GridFormat format);

enum class PencilMarkFormat {
  kLine,    // box_size^6 characters: per cell, each candidate in its digit's place, "." elsewhere
  kFramed,  // Simple Sudoku's candidate grid: one group of digits per cell, framed
};

// A grid with pencil marks: a cell that holds a digit in `grid` is written
// as that digit alone, an empty one as its `candidates` (one entry per
// cell, digits in DigitSet order; an empty cell without candidates gets
// every digit, as a fresh grid's cell has them). Lines end in LF.
std::string WritePencilMarks(std::string_view grid, const std::vector<std::string>& candidates,
                             int box_size, PencilMarkFormat format);

}  // namespace korvani
