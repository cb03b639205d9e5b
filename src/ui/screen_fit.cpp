// Korvani Sudoku. Licensed under the MIT licence.
#include "ui/screen_fit.h"

#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace korvani::ui {

void KeepOnScreen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) return;
  const QRect room = screen->availableGeometry();
  // The frame is known only once the window manager has framed the
  // window; before that it counts as nothing.
  const QSize frame = window.frameGeometry().size() - window.geometry().size();
  const QSize most = (room.size() - frame).expandedTo(window.minimumSize());
  if (window.width() > most.width() || window.height() > most.height()) {
    window.resize(window.size().boundedTo(most));
  }
  QRect outer = window.frameGeometry();
  outer.moveLeft(std::clamp(outer.left(), room.left(),
                            std::max(room.left(), room.right() - outer.width() + 1)));
  outer.moveTop(std::clamp(outer.top(), room.top(),
                           std::max(room.top(), room.bottom() - outer.height() + 1)));
  if (outer.topLeft() != window.frameGeometry().topLeft()) window.move(outer.topLeft());
}

}  // namespace korvani::ui
