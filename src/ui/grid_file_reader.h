// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <QString>
#include <string>

namespace korvani::ui {

// The message for a file whose text has the wrong shape for the grid.
inline constexpr const char* kNotAGridMessage =
    "Hmm, this doesn't appear to be a KORVANI game grid, are you sure you picked the correct "
    "file?";

// A grid file is a few hundred bytes; anything much larger is not one, and
// reading it whole would stall the window.
inline constexpr qint64 kMaxGridFileBytes = 1024 * 1024;

struct GridFileText {
  bool ok = false;
  // When ok: grid_size^2 characters in row-major order as read ("0" for an
  // empty cell; other characters kept for the cells to drop, as they drop
  // what is typed).
  std::string cells;
  // When not ok: the message to show.
  std::string message;
};

// Reads the grid file `path` for a grid of `grid_size` (9 or 16) rows. A
// path containing ".kvn" (case-sensitive) is one line whose first field
// (up to a comma or line end) must hold grid_size^2 characters; any other
// path is one row per line. Folders, pipes and devices, files that cannot
// be opened, files over kMaxGridFileBytes and files holding NUL bytes are
// refused with a message naming the path; nothing waits on a pipe.
GridFileText ReadGridFileText(const QString& path, int grid_size);

}  // namespace korvani::ui
