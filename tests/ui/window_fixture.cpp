// Korvani Sudoku. Licensed under the MIT licence.
#include "window_fixture.h"

#include <QTest>

namespace korvani::ui::testing {

void WindowTest::ShowActive() {
  Window().show();
  Window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  Board()->setFocus();
}

void WindowTest::Type(int cell, const QString& text) {
  GameModel().SetFocusCell(cell);
  Board()->setFocus();
  QTest::keyClicks(Board(), text);
}

void WindowTest::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(Board(), key, modifiers);
}

void WindowTest::Press(QKeySequence::StandardKey key) {
  const QKeyCombination combination = QKeySequence(key)[0];
  QTest::keyClick(Board(), combination.key(), combination.keyboardModifiers());
}

}  // namespace korvani::ui::testing
