// Korvani Sudoku. Licensed under the MIT licence.
#include "ui/main_window.h"

namespace korvani::ui {

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
  setObjectName("frmSOLVER");
  setWindowTitle("Korvani Sudoku");
  resize(520, 564);
}

}  // namespace korvani::ui
