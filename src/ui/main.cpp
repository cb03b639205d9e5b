// Korvani Sudoku. Licensed under the MIT licence.
#include <QApplication>

#include "ui/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  korvani::ui::MainWindow window;
  window.show();
  return app.exec();
}
