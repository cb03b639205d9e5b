// Korvani Sudoku. Licensed under the MIT licence.
#include <QApplication>
#include <QScreen>

#include "ui/main_window.h"
#include "ui/qt_toolkit.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Korvani Sudoku"));

  korvani::ui::QtToolkit toolkit;
  korvani::ui::MainWindow window(toolkit, korvani::ui::MainWindowOptions{});
  toolkit.SetOwner(&window);

  // Centre of the screen, as designed.
  const QRect screen_area = window.screen()->availableGeometry();
  window.move(screen_area.center() - window.rect().center());
  window.show();
  return app.exec();
}
