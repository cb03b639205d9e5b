// Korvani Sudoku. Licensed under the MIT licence.
// New, Reset, Clear and Test level.
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "creator/shuffle.h"
#include "ui/board_keeper.h"
#include "ui/main_window.h"
#include "ui/palette.h"

namespace korvani::ui {

void MainWindow::ShowLevelMenu() {
  SyncSizeMenu();
  // At the mouse, as designed; when New came from the keyboard the mouse
  // may be anywhere, so the menu then drops from the button instead.
  QPoint at = QCursor::pos();
  if (new_button_ != nullptr && !new_button_->rect().contains(new_button_->mapFromGlobal(at))) {
    at = new_button_->mapToGlobal(QPoint(0, new_button_->height()));
  }
  level_menu_->popup(at);
}

void MainWindow::ClearGrid(bool reset_label) {
  core_.engine.ClearBoard();
  for (int index = 1; index <= CellCount(); ++index) {
    CellEdit* cell = Cell(index);
    cell->setText(QString());
    cell->SetForeColor(kGivenColor);
  }
  if (reset_label) SetLevelCaption(tr("Level : "));
}

void MainWindow::NewPuzzle(int level) {
  PlayerAids::GridCommand command(aids_, PlayerAids::CommandKind::kFreshGame);
  ClearGrid(true);
  std::string puzzle = core_.book.GetBookPuzzle(level);
  if (puzzle.empty()) return;
  puzzle = ShufflePuzzle(puzzle, core_.engine.BoxSize(), core_.random);
  core_.engine.ClearBoard();
  WriteGridToCells(puzzle, true);
  Cell(1)->setFocus();
  SetLevelCaption(tr("Current Skill Level: ") + LevelName(level));
  dealt_grid_ = puzzle;
  dealt_level_ = level;
}

void MainWindow::Reset() {
  // The player may want back what Reset took away: one step to undo.
  PlayerAids::GridCommand command(aids_, PlayerAids::CommandKind::kStepClearingMarks);
  const std::string givens = core_.engine.GetGridString();
  ClearGrid(false);
  WriteGridToCells(givens, true);
  Cell(1)->setFocus();
}

void MainWindow::Clear() {
  PlayerAids::GridCommand command(aids_, PlayerAids::CommandKind::kFreshGame);
  ClearGrid(true);
}

void MainWindow::TestLevel() {
  const std::string grid = ReadGridFromCells();
  int level = 0;
  {
    PuzzleBoardKeeper keeper(core_.engine);
    level = core_.grader.TestLevel(grid, kGradeInteractive);
  }
  SetLevelCaption(tr("Level : ") + LevelName(level));
  aids_->ShowScoreOf(grid);
}

}  // namespace korvani::ui
