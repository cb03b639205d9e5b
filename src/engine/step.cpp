// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/step.h"

namespace korvani {

void ApplyStep(Board& board, const Step& step) {
  switch (step.kind) {
    case StepKind::kPlacement:
      board.SetMask(step.cell, step.left);
      board.RemoveFromPeers(step.cell, step.left, [](int, UnitKind, int) { return false; });
      break;
    case StepKind::kHiddenSingle:
    case StepKind::kGuess:
      board.SetMask(step.cell, step.digits);
      break;
    case StepKind::kRemoval:
    case StepKind::kQuietRemoval:
      board.RemoveDigits(step.cell, step.digits);
      break;
    case StepKind::kHiddenSubset:
      for (int c : step.cells) {
        if (c != 0) board.SetMask(c, step.digits);
      }
      break;
    case StepKind::kDeadlyRectangle:
      board.SetMask(step.cell, step.left);
      break;
    case StepKind::kPeerSingle:
    case StepKind::kBoxLineClaim:
    case StepKind::kPointingClaim:
    case StepKind::kNakedPair:
    case StepKind::kFinish:
      break;
  }
}

}  // namespace korvani
