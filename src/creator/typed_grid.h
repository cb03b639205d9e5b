// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The one reader of grids that users type or keep in text files, for every
// command that takes grids and for the window's Load, so that all of them
// accept the same text and say the same thing about text they refuse. (The
// window's cell entry has rules of its own.)

namespace korvani {

// A grid as read, made a GridString.
struct ParsedGrid {
  std::string grid;  // the GridString ("0" empty); "" on error
  int box_size = 0;  // 3 or 4; 0 on error
  // The grid's word as it was written, for a grid on one line; for the
  // other forms the GridString; "" on error.
  std::string typed;
  // A pencil-mark grid's candidates, as GridReading holds them: one entry
  // per cell in DigitSet order, "" for a cell that holds a digit; empty
  // for every other form.
  std::vector<std::string> candidates;
  std::string error;  // what is wrong, as a phrase ("has 80 characters; ..."); "" when usable
};

// Reads one grid from `text` (an argument, a line of a file, or a whole
// file) through the one grid reader, ReadGridText (engine/grid_forms.h),
// which states the forms and their rules: most often the text's first
// word, 81 or 256 characters, "0" or "." for an empty cell, with a
// rating or a comment after it ignored; also SadMan's .sdk, Simple
// Sudoku's .ss, framed grids and pencil-mark grids (the cells that hold a
// digit are the grid, the other cells' candidates come in `candidates`).
// Besides the
// reader's faults, a digit may not stand twice in a row, column or box.
// A refused grid's error names the fault, a bad character as it was
// typed and its place counted in characters.
ParsedGrid ParseTypedGrid(std::string_view text);

// How the text of a grid file is read.
enum class GridFileForm {
  // A ".kvn" file, as the window writes it: the text up to the first comma
  // or line end is the grid, one character per cell, 81 or 256 of them
  // counted as characters, not bytes; a character that is no digit of the
  // size's DigitSet stands for an empty cell.
  kKvnLine,
  // Any other file: every form ParseTypedGrid reads, and the grid forms of
  // ParseGridText (engine/grid_text.h): rows, a frame, one other filler
  // for empty cells.
  kAnyForm,
};

// Reads the grid of the whole text of a grid file as `form` says, for a
// game that reports and drops a clashing digit as it does a typed one: a
// digit standing twice is kept, where ParseTypedGrid refuses it. The
// grid's size is the one the text holds; a text that is no grid over
// several lines is described against `grid_size` (9 or 16), the size of
// the game it was meant for. The error names the fault as ParseTypedGrid's
// does, a bad character as typed (in a text of several lines, with its
// line and its position on the line, counted in characters).
ParsedGrid ReadGridFileText(std::string_view text, GridFileForm form, int grid_size);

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
  std::vector<char> buffer_;  // one line, allocated at the first read
};

}  // namespace korvani
