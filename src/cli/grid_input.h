// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "creator/typed_grid.h"

namespace korvani::cli {

// Takes one grid that has been read; `where` names it for messages
// ("grid 2", "line 7"). Returns false when the grid failed (it has said
// why).
using GridHandler = std::function<bool(const ParsedGrid& grid, std::string_view where)>;

// Reads the grids of `command` through the one grid reader (ParseTypedGrid):
// its GRID `arguments` ("grid 1", "grid 2", ...), or, when there are none,
// the lines of `in` (GridLineReader: "line 1", ...). A grid that cannot be
// read is reported on `err` as "korvani-cli: COMMAND: WHERE: what is wrong"
// and skipped; each good one goes to `handle` in turn. Returns how many
// grids were read, good or bad, and sets `all_good` false when one was
// refused or its handler failed.
int ReadGrids(std::string_view command, const std::vector<std::string>& arguments, std::istream& in,
              std::ostream& err, const GridHandler& handle, bool& all_good);

// True when `word` is an option (it starts with "-" and is more than "-"):
// no grid starts with "-", so a word like this is never taken for one.
bool IsOptionWord(std::string_view word);

}  // namespace korvani::cli
