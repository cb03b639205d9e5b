// Korvani Sudoku. Licensed under the MIT licence.
// Typing into cells: the change handling with its placement check, arrow
// keys, and the digit menu.
#include <QAction>
#include <QMenu>

#include "ui/main_window.h"
#include "ui/palette.h"

namespace korvani::ui {
namespace {

// An exact, case-sensitive search in which an empty text is always found.
bool Contains(std::string_view digits, std::string_view text) {
  return digits.find(text) != std::string_view::npos;
}

}  // namespace

void MainWindow::CellChanged(int index) {
  CellEdit* cell = Cell(index);
  if (cell == nullptr || index == 0) return;
  const std::string& digit_set = core_.engine.DigitSet();

  std::string text = cell->text().toStdString();
  if (!Contains(digit_set, text) || text == "0") {
    // Emptying the cell runs this handler again for the empty text, which
    // moves the focus on.
    cell->setText(QString());
    cell->SetForeColor(kPlainColor);
  }

  text = cell->text().toStdString();
  if (!text.empty()) {
    if (!Contains(AllowedDigits(index), text)) {
      toolkit_.ShowMessage("Oops! The number " + text + " cannot be placed here.\r\n" +
                           "It must have already been used within this 3x3 block, row or "
                           "column...");
      cell->setText(QString());
      return;
    }
  }

  const int next = index == CellCount() ? 1 : index + 1;
  if (CellEdit* next_cell = Cell(next)) next_cell->setFocus();
}

std::string MainWindow::AllowedDigits(int cell) const {
  const Engine& engine = core_.engine;
  const int grid_size = engine.GridSize();
  const int box_size = engine.BoxSize();
  const int row = (cell - 1) / grid_size;
  const int column = cell - 1 - row * grid_size;
  const int box = column / box_size + box_size * (row / box_size);

  std::string allowed = engine.DigitSet();
  const auto strike = [&](int peer) {
    if (peer == cell) return;
    const std::string text = Cell(peer)->text().toStdString();
    if (text.empty()) return;
    const std::size_t at = allowed.find(text);
    if (at != std::string::npos) allowed.erase(at, 1);
  };
  for (int i = 0; i < grid_size; ++i) {
    strike(engine.UnitTable(row, i, 0));
    strike(engine.UnitTable(i, column, 0));
    strike(engine.UnitTable(box, i, 1));
  }
  return allowed;
}

void MainWindow::MoveFocus(int index, int row_step, int column_step) {
  const int grid_size = core_.engine.GridSize();
  // Arrows wrap round the edges, like the focus that moves on after a digit.
  const int row = ((index - 1) / grid_size + row_step + grid_size) % grid_size;
  const int column = ((index - 1) % grid_size + column_step + grid_size) % grid_size;
  if (CellEdit* cell = Cell(row * grid_size + column + 1)) cell->setFocus();
}

void MainWindow::OpenDigitPopup(int cell, QPoint global_position) {
  CellEdit* target = Cell(cell);
  if (target == nullptr || cell == 0) return;
  popup_cell_ = cell;
  const QString own = target->text();
  const int grid_size = core_.engine.GridSize();
  for (int index = 0; index <= kMaxGridSize; ++index) {
    QAction* item = popup_items_[static_cast<std::size_t>(index)];
    // Item 0 stands for no digit and stays hidden.
    item->setVisible(index >= 1 && index <= grid_size);
    item->setChecked(index >= 1 && own == QString(QChar(kAllDigits[index - 1])));
  }
  target->setFocus();
  popup_menu_->popup(global_position);
}

void MainWindow::PopupClick(int index) {
  CellEdit* cell = Cell(popup_cell_);
  if (cell == nullptr || popup_cell_ == 0 || index < 0 || index > kMaxGridSize) return;
  if (popup_items_[static_cast<std::size_t>(index)]->isChecked()) {
    cell->setText(QString());
  } else if (index >= 1 && index <= core_.engine.GridSize()) {
    cell->setText(QString(QChar(core_.engine.DigitSet()[static_cast<std::size_t>(index - 1)])));
  }
}

}  // namespace korvani::ui
