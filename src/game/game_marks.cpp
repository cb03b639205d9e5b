// Korvani Sudoku. Licensed under the MIT licence.
// Pencil marks: the player's own, the candidates filled in, clearing them.
#include "game/game.h"

namespace korvani {

void Game::ToggleMark(int cell, int digit) {
  if (!shape_.Contains(cell) || Paused() || digit < 1 || digit > shape_.GridSize()) return;
  if (!Cell(cell).Empty()) return;
  const CellState before = Cell(cell);
  At(cell).marks ^= MarkBit(digit);
  history_.Record(GameStep{{CellChange{cell, before, Cell(cell)}}, cell, std::nullopt});
  ClearWrong();
  Notify(GameChange::kCells | GameChange::kHistory);
}

void Game::ReplaceMarks(const std::function<MarkMask(int)>& marks_of) {
  if (Paused()) return;
  GameStep step;
  step.focus_cell = focus_cell_;
  // Only an empty cell holds marks.
  for (int cell = 1; cell <= shape_.CellCount(); ++cell) {
    if (!Cell(cell).Empty()) continue;
    const MarkMask marks = marks_of(cell);
    if (marks == Cell(cell).marks) continue;
    const CellState before = Cell(cell);
    At(cell).marks = marks;
    step.changes.push_back({cell, before, Cell(cell)});
  }
  if (step.changes.empty()) return;
  history_.Record(std::move(step));
  ClearWrong();
  Notify(GameChange::kCells | GameChange::kHistory);
}

void Game::FillCandidates() {
  ReplaceMarks([this](int cell) {
    MarkMask allowed = 0;
    for (char ch : AllowedDigits(cell)) allowed |= MarkBit(shape_.DigitNumber(ch));
    return allowed;
  });
}

void Game::ClearMarks() {
  ReplaceMarks([](int) { return MarkMask{0}; });
}

bool Game::MarksInEveryEmptyCell() const {
  bool any_empty = false;
  for (int cell = 1; cell <= shape_.CellCount(); ++cell) {
    const CellState& state = Cell(cell);
    if (!state.Empty()) continue;
    if (state.marks == 0) return false;
    any_empty = true;
  }
  return any_empty;
}

}  // namespace korvani
