// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <QWidget>

namespace korvani::ui {

class MainWindow : public QWidget {
  Q_OBJECT
 public:
  explicit MainWindow(QWidget* parent = nullptr);
};

}  // namespace korvani::ui
