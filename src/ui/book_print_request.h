// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

namespace korvani::ui {

// What the user asked for in the "Print puzzles from the book" dialog.
struct BookPrintRequest {
  int level = 0;        // level index 0 (Easy) .. 4 (Hard)
  int count = 4;        // puzzles, 1..100
  int per_page = 2;     // 1, 2 or 4
  bool caption = true;  // a caption line under each grid
  bool to_pdf = false;  // to a PDF file instead of a printer
};

}  // namespace korvani::ui
