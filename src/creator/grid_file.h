// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Loading a grid file for the window, without the window: everything that
// can go wrong between a path the user picked and the characters to write
// into the cells, each turned into a message fit to show.

namespace korvani {

// A grid file is a few hundred bytes; anything much larger is not one, and
// reading it whole could stall the window for a long time.
inline constexpr std::size_t kMaxGridFileBytes = 1024 * 1024;

// The message for a file whose text has the wrong shape for the window's
// grid size.
inline constexpr const char* kNotAGridFileMessage =
    "Hmm, this doesn't appear to be a KORVANI game grid, are you sure you picked the correct "
    "file?";

struct GridFileResult {
  bool ok = false;
  // When ok: a GridString of grid_size^2 cells ("0" for an empty cell).
  // A digit that clashes with another is kept, for the cells' own
  // handling to report and drop, as it does what is typed.
  std::string cells;
  // When ok and the file is a ".kvn" line: its second field (after the
  // first comma, up to the next comma or the line end), where the window
  // records which cells are givens; "" when the line has none.
  std::string givens_field;
  // When ok and the file is a pencil-mark grid: the candidates of each
  // cell that holds no digit, in DigitSet order ("" for a cell that holds
  // one); empty for every other form.
  std::vector<std::string> candidates;
  // When not ok: the message to show.
  std::string message;
  // When not ok because of the shape: what the shape was, for a log or a
  // second line; empty otherwise.
  std::string detail;
  // When not ok because of the shape: the other grid size (9 or 16) whose
  // shape the text has, so the user can be told to switch; 0 when none.
  int other_grid_size = 0;
};

// Reads the grid file at `path` for a window of `grid_size` (9 or 16)
// through the one grid reader, ReadGridFileText: a path containing ".kvn"
// (case-sensitive) as a GridFileForm::kKvnLine, any other path in any
// form (GridFileForm::kAnyForm). A UTF-8 byte-order mark at the start is
// skipped. A grid of the other size is refused with other_grid_size set.
// Folders, devices, pipes, files that cannot be opened, files over
// kMaxGridFileBytes and files holding NUL bytes are refused with a
// message naming the path; nothing waits on a pipe or reads more than the
// size limit.
GridFileResult ReadGridFile(const std::string& path, int grid_size);

}  // namespace korvani
