// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The one reader of grid text in the forms other Sudoku programs and people
// write: a grid on one line, SadMan Sudoku's .sdk and SudoCue's variant of
// it, Simple Sudoku's .ss and the framed grids these programs copy to the
// clipboard, and pencil-mark grids (729 characters on one line, or a framed
// grid of candidates). Nothing here touches the file system, and it does
// not look for clashes between givens (the callers do, each in its words).
//
// The rules, in order:
//  1. A UTF-8 byte order mark at the start is skipped; lines end in LF,
//     CR LF or CR. Blank lines are skipped, and so are, before the grid,
//     comment lines starting with "#" (SudoCue's "#A", "#D", ... lines)
//     and section headers in brackets (SadMan's "[Puzzle]").
//  2. When the first word of the first line left (up to white space or a
//     comma) has 81 or 256 characters, that word is the grid, one
//     character per cell; 729 or 4096, a pencil-mark line: one group of 9
//     (16) characters per cell, each digit in its own place and "." or "0"
//     in the others. What follows the word, and any line after it, is
//     ignored (a rating, a comment, the next puzzle of a collection).
//  3. Otherwise the grid is drawn over lines. Frame lines (only "-", "=",
//     "+", "*", "|", ":", ".", "'" and spaces, with at least one "-" or
//     "=") are skipped. A line of 81 or 256 cells is the whole grid; else
//     each line is one row of 9 or 16 cells, which are either written
//     together (spaces, "|" and "," between them are dropped) or, in a
//     line of exactly that many characters, one character each with a
//     space for an empty cell. Rows are read until the grid is whole and
//     what follows is ignored (Simple Sudoku's signature below its grid,
//     SadMan's [State] section).
//  4. A grid of candidates: rows (or one line) of 9 or 16 groups of digits
//     apart, at least one group with two or more digits. A group of one
//     digit is a cell that holds that digit; the others are pencil marks.
//  5. A cell is a digit of the size's DigitSet (a to g read as A to G in a
//     16x16 grid) or empty: "0" or ".", or one other mark used for empty
//     cells (a punctuation mark such as "*", "_" or "-", one kind per grid;
//     or "x", where no cell is "0" or ".").
// Errors name the fault: the count that is wrong, or the character and
// where it stands (its position on one line, its row and column else).

namespace korvani {

// What ReadGridText read.
struct GridReading {
  std::string grid;   // the GridString ("0" empty); "" on error
  int grid_size = 0;  // 9 or 16; 0 on error
  // A pencil-mark grid's candidates, one entry per cell in DigitSet order;
  // "" for a cell that holds a digit (it stands in `grid`). Empty when the
  // text held no pencil marks.
  std::vector<std::string> candidates;
  std::string typed;  // the word as written, for a grid on one line; "" for other forms
  std::string error;  // what is wrong, as a phrase ("has 80 characters; ..."); "" when usable
};

// Reads the first grid of `text` by the rules above.
GridReading ReadGridText(std::string_view text);

// The cells of a text as rules 1 to 4 lay them out, before rule 5 reads
// them, for readers of other alphabets over the same forms (a pattern of
// givens).
struct GridLayout {
  // One entry per cell as written: a character (its UTF-8 bytes), or for
  // a candidate grid or a pencil-mark line, the cell's group.
  std::vector<std::string> cells;
  int grid_size = 0;         // 9 or 16; 0 on error
  bool candidates = false;   // the cells are groups of candidates
  bool on_one_line = false;  // rule 2: a cell's place is its position on the line
  std::string error;         // as ReadGridText's
};

GridLayout LayOutGridText(std::string_view text);

}  // namespace korvani
