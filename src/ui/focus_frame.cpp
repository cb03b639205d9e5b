// Korvani Sudoku. Licensed under the MIT licence.
#include "ui/focus_frame.h"

#include <QAbstractScrollArea>

namespace korvani::ui {

void ShowFocusFrame(QAbstractScrollArea& view) {
  // Only the focused state is styled; otherwise the view keeps the
  // style's own frame.
  view.setStyleSheet(
      QStringLiteral("QAbstractScrollArea:focus { border: 2px solid palette(highlight); }"));
}

}  // namespace korvani::ui
