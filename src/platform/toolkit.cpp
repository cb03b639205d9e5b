// Korvani Sudoku. Licensed under the MIT licence.
#include "platform/toolkit.h"

namespace korvani {

WaitWindowText WaitWindowTexts(WaitWindow window) {
  switch (window) {
    case WaitWindow::kNew:
      return {"frmNew", "Thinking...", "Calculating new puzzle grid...", "Please wait..."};
    case WaitWindow::kSolving:
      return {"frmSolving", "Solving...", "Let me think about this...", ""};
    case WaitWindow::kChecking:
      return {"frmChecking", "Double-Checking...", "Calculating solvability...", ""};
    case WaitWindow::kPrinting:
      return {"frmPrinting", "Talking to your printer...", "Printing puzzle...", ""};
    case WaitWindow::kRating:
      return {"frmRating", "Thinking harder...", "Working with the expert techniques...",
              "This can take a while."};
  }
  return {};
}

}  // namespace korvani
