// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <string>
#include <string_view>

namespace korvani {

// A pattern of givens: where a puzzle's givens must stand.
struct GivensPattern {
  std::string mask;   // box_size^4 characters: "x" a given, "." an empty cell; "" on error
  int box_size = 0;   // 3 or 4; 0 on error
  std::string error;  // what is wrong, as a phrase; "" when usable
};

// Reads a pattern in any of the forms the grid reader lays out (one line,
// rows, a framed grid; see grid_forms.h), with its own alphabet: "x" or
// "X" marks a given, and so does any digit of the size, so that "1" and
// "0" work and a puzzle serves as its own pattern; ".", "0", "-" and "_"
// (and a space in a row of exactly 9 or 16 characters) mark an empty cell.
// A pattern needs at least one given and one empty cell.
GivensPattern ReadGivensPattern(std::string_view text);

}  // namespace korvani
