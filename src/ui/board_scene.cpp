// Korvani Sudoku. Licensed under the MIT licence.
#include "ui/board_scene.h"

#include <QFontMetricsF>
#include <algorithm>

namespace korvani::ui {

QFont BoardFont(int pixels, bool bold) {
  QFont font(QStringLiteral("Arial"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(std::max(pixels, 1));
  font.setBold(bold);
  return font;
}

qreal MarkDigitHeight(const BoardGeometry& geometry) {
  return QFontMetricsF(BoardFont(geometry.MarkPixels(), false)).capHeight();
}

}  // namespace korvani::ui
