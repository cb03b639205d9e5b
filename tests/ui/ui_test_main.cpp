// Korvani Sudoku. Licensed under the MIT licence.
#include <gtest/gtest.h>

#include <QApplication>

#include "support/window_support.h"

int main(int argc, char** argv) {
  korvani::ui::QuietOffscreenNotes();
  // The tests drive real widgets; without a display (also while CTest lists
  // the cases) they run offscreen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
