// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

// The one reader of grids that users type or keep in text files, for every
// command that takes grids, so that all of them accept the same text and
// say the same thing about text they refuse. (The window's cell entry and
// its grid files have rules of their own.)

namespace korvani {

// A grid as read, made a GridString.
struct ParsedGrid {
  std::string grid;  // the GridString ("0" empty); "" on error
  int box_size = 0;  // 3 or 4; 0 on error
  // The grid's word as it was written, for a grid on one line; for the
  // other forms the GridString; "" on error.
  std::string typed;
  std::string error;  // what is wrong, as a phrase ("has 80 characters; ..."); "" when usable
};

// Reads one grid from `text` (an argument, a line of a file, or a whole
// file) through the one grid reader, ReadGridText (engine/grid_forms.h),
// which states the forms and their rules: most often the text's first
// word, 81 or 256 characters, "0" or "." for an empty cell, with a
// rating or a comment after it ignored; also SadMan's .sdk, Simple
// Sudoku's .ss, framed grids and pencil-mark grids (whose candidates are
// left out here: the cells that hold a digit are the givens). Besides the
// reader's faults, a digit may not stand twice in a row, column or box.
// A refused grid's error names the fault, a bad character as it was
// typed and its place counted in characters.
ParsedGrid ParseTypedGrid(std::string_view text);

// A line of input that holds a grid, as GridLineReader finds it.
struct GridLine {
  int number = 0;     // 1-based, counting the blank lines skipped before it
  std::string text;   // the line without its line end
  std::string error;  // set, and text empty, when the line is too long to be one
};

// The lines of a stream of grids, one grid to a line: line ends LF or
// CR LF, a byte order mark before the first line skipped, blank lines
// skipped (but counted). A line longer than kMaxGridLineBytes is not read
// into memory: it comes back with an error, so that a device or a huge
// file without line ends cannot exhaust memory.
class GridLineReader {
 public:
  static constexpr std::size_t kMaxGridLineBytes = 64 * 1024;

  explicit GridLineReader(std::istream& in);

  // The next line that is not blank; nullopt at the end of the input.
  std::optional<GridLine> Next();

 private:
  std::istream& in_;
  int number_ = 0;
};

}  // namespace korvani
