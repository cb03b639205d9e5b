// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "creator/typed_grid.h"

namespace korvani::cli {

// One grid of a command's input before it is parsed: where it came from,
// for messages ("grid 2", "line 7"), and its text, or why its line could
// not be read at all.
struct GridText {
  std::string where;
  std::string text;
  std::string error;  // set for a line too long to be a grid; text is then ""
};

// The grids of a command in input order: its GRID `arguments` ("grid 1",
// "grid 2", ...), or, when there are none, the lines of `in` read through
// GridLineReader ("line 1", ..., blank lines skipped but counted). `in`
// must outlive the source.
class GridSource {
 public:
  GridSource(std::vector<std::string> arguments, std::istream& in);
  // The next grid; nullopt at the end of the input.
  std::optional<GridText> Next();
  // Why standard input could not be read to its end (see StreamProblem);
  // "" when it could, or was not read.
  std::string InputProblem() const;

 private:
  std::istream& in_;
  std::vector<std::string> arguments_;
  std::size_t next_argument_ = 0;
  GridLineReader lines_;
};

// False after saying on `err` why standard input could not be read to its
// end ("korvani-cli: COMMAND: cannot read standard input: it is a
// folder"); true when it could, or was not read.
bool CheckInputRead(std::string_view command, const GridSource& source, std::ostream& err);

// Reads `grid` through the one grid reader (ParseTypedGrid). When it cannot
// be used, the result's error is the whole message for standard error:
// "korvani-cli: COMMAND: WHERE: what is wrong" and a line end.
ParsedGrid ParseGridText(std::string_view command, const GridText& grid);

// Takes one grid that has been read; `where` names it for messages, and
// `place` is its place in the input (0, 1, ..., refused grids counted).
// Returns false when the grid failed (it has said why).
using GridHandler =
    std::function<bool(const ParsedGrid& grid, std::string_view where, std::size_t place)>;

// Reads the grids of `command` one after the other from a GridSource over
// `arguments` and `in`. A grid that cannot be read is reported on `err`
// and skipped; each good one goes to `handle` in turn; standard input that
// cannot be read to its end is reported once after the grids read before.
// Returns how many grids were read, good or bad, and sets `all_good` false
// when one was refused, its handler failed or the input failed.
int ReadGrids(std::string_view command, const std::vector<std::string>& arguments, std::istream& in,
              std::ostream& err, const GridHandler& handle, bool& all_good);

}  // namespace korvani::cli
