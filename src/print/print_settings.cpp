// Korvani Sudoku. Licensed under the MIT licence.
#include "print/print_settings.h"

namespace korvani {

void PrintSettings::ResetPrintSettings() {
  PrintCaption = 0;
  PuzzlesPerPage = 1;
  PrintCount = 1;
  PrintLevels.clear();
}

}  // namespace korvani
