// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <string>
#include <string_view>

namespace korvani {

// True when `grid` has box_size^4 characters and no digit of the size's
// DigitSet stands twice in a row, column or box. Characters other than
// digits count as empty cells.
bool HasNoConflicts(std::string_view grid, int box_size);

// True when `grid` is a complete solution of its size: every row, column
// and box holds each digit of DigitSet exactly once.
bool IsCompleteValidGrid(std::string_view grid, int box_size);

// A grid as typed by a user, made a GridString.
struct ParsedGrid {
  std::string grid;   // the GridString ("0" empty); "" on error
  int box_size = 0;   // 3 or 4; 0 on error
  std::string error;  // what is wrong; "" when the grid is usable
};

// Reads a grid of 81 (9x9) or 256 (16x16) characters: digits of that
// size's DigitSet (letters in either case), "0" or "." for an empty cell.
// Rejects other lengths, other characters and a digit that repeats in a
// row, column or box, with a message naming what is wrong.
ParsedGrid ParseTypedGrid(std::string_view text);

}  // namespace korvani
