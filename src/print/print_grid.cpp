// Korvani Sudoku. Licensed under the MIT licence.
#include "print/print_grid.h"

#include <string>

#include "engine/grid_text.h"

namespace korvani {

void PrintGrid(std::string_view grid, PrintSettings& settings, Grader& grader, Toolkit& toolkit,
               PuzzlePrinter& printer, std::optional<int> dealt_level) {
  if (!GridHasPuzzle(grid)) {
    toolkit.ShowMessage(kNothingToPrintMessage);
    return;
  }
  const std::string s(grid);
  settings.PuzzlesPerPage = 1;
  settings.PrintCount = 1;
  settings.PrintCaption = 1;
  // A fresh grade is random and may name a level next to the one the
  // puzzle was dealt at; the caption must not contradict the label.
  const int level = dealt_level ? *dealt_level : grader.GradePuzzle(s, kGradeSilent);
  settings.PrintLevels = std::to_string(level);
  settings.PrintGrids = {s};

  toolkit.ShowWaitWindow(WaitWindow::kPrinting);
  toolkit.RunPendingEvents();
  printer.PrintPuzzles(settings);
  toolkit.UnloadWaitWindow(WaitWindow::kPrinting);
}

}  // namespace korvani
