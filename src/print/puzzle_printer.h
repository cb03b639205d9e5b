// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <string>
#include <string_view>

#include "creator/book_level.h"
#include "creator/levels.h"
#include "platform/printer_surface.h"
#include "print/print_settings.h"

namespace korvani {

// Lays out and draws puzzles on a printer: a grid of thin cell lines and
// thick box lines with the digits centred in the cells, an optional
// caption under each grid, and a "Page " number at the foot of each page.
class PuzzlePrinter {
 public:
  // `printer` and `level_names` must outlive this object. `product_title`
  // opens every caption.
  PuzzlePrinter(PrinterSurface& printer, const LevelNames& level_names, std::string product_title);

  // Prints the puzzles of `settings` as one document, PuzzlesPerPage to a
  // page (any value but 2 and 4 counts as 1). Prints min(PrintCount,
  // number of PrintGrids) puzzles; when that is below 1 the printer is
  // not touched at all.
  void PrintPuzzles(const PrintSettings& settings);

  // Draws one grid with its top left corner at (`top`, `left`) and cells
  // of `cell` cm, in the current font (which sets the digit size). `grid`
  // is a GridString; its length picks the size (256: 16x16, anything else
  // 9x9) and missing characters count as empty. `level` (a designed level
  // index 0..6 or a band) is named in the caption, which is printed when
  // `print_caption` is 1.
  void PrintOnePuzzle(double top, double left, double cell, std::string_view grid,
                      const BookLevel& level, int print_caption);

  // Solid lines, centimetre scale.
  void PreparePrinter();

 private:
  // "Page <page>" at the foot: centred on the half width on a full page,
  // ending there on the last, partly filled one.
  void PrintFooter(int page, bool full_page, double half_width);

  PrinterSurface& printer_;
  const LevelNames& level_names_;
  std::string product_title_;
};

}  // namespace korvani
