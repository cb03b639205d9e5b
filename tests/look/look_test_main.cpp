// Korvani Sudoku. Licensed under the MIT licence.
// The checks of what the player sees run on the pinned look: the DejaVu
// fonts, the Fusion style and two offscreen screens, the same on every
// machine whatever its display or desktop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "pinned_look.h"
#include "support/window_support.h"

int main(int argc, char** argv) {
  korvani::ui::QuietOffscreenNotes();
  QTemporaryDir look;
  const QString problem = korvani::ui::PinLook(look.path());
  if (!problem.isEmpty()) {
    std::fprintf(stderr, "look_test: %s\n", qPrintable(problem));
    return 1;
  }
  QApplication app(argc, argv);
  korvani::ui::SettlePinnedLook();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
