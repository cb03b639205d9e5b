// Korvani Sudoku. Licensed under the MIT licence.
// The checks of what the player sees run on the pinned look: the DejaVu
// fonts, the Fusion style and two offscreen screens, the same on every
// machine whatever its display or desktop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "pinned_look.h"

namespace {

// The offscreen platform notes every window operation it cannot do (raise,
// size hints); those lines would bury the test output.
void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.startsWith(QStringLiteral("This plugin does not support"))) return;
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

}  // namespace

int main(int argc, char** argv) {
  qInstallMessageHandler(QuietOffscreenNotes);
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
