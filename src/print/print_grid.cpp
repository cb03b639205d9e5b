// Korvani Sudoku. Licensed under the MIT licence.
#include "print/print_grid.h"

#include <string>

#include "engine/grid_text.h"

namespace korvani {

void PrintGrid(std::string_view grid, const BookLevel& level, PrintSettings& settings,
               Toolkit& toolkit, PuzzlePrinter& printer) {
  if (!GridHasPuzzle(grid)) {
    toolkit.ShowMessage(kNothingToPrintMessage);
    return;
  }
  const std::string s(grid);
  settings.PuzzlesPerPage = 1;
  settings.PrintCount = 1;
  settings.PrintCaption = 1;
  settings.PrintLevels = {level};
  settings.PrintGrids = {s};

  toolkit.ShowWaitWindow(WaitWindow::kPrinting);
  toolkit.RunPendingEvents();
  printer.PrintPuzzles(settings);
  toolkit.UnloadWaitWindow(WaitWindow::kPrinting);
}

}  // namespace korvani
