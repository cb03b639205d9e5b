// Korvani Sudoku. Licensed under the MIT licence.
#include "ui/replay_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace korvani::ui {
namespace {

constexpr int kSide = 32;

// A triangle pointing right (or left) with its flat side at `x`.
QPainterPath Triangle(qreal x, bool right) {
  const qreal depth = right ? 11 : -11;
  QPainterPath path;
  path.moveTo(x, 8);
  path.lineTo(x + depth, 16);
  path.lineTo(x, 24);
  path.closeSubpath();
  return path;
}

}  // namespace

QIcon MakeReplayIcon(ReplayIcon icon, const QColor& color) {
  QPixmap picture(kSide, kSide);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(color);
  switch (icon) {
    case ReplayIcon::kFirst:
      painter.drawRect(QRectF(7, 8, 3, 16));
      painter.drawPath(Triangle(22, false));
      break;
    case ReplayIcon::kPrevious:
      painter.drawPath(Triangle(16, false));
      painter.drawPath(Triangle(26, false));
      break;
    case ReplayIcon::kPlay:
      painter.drawPath(Triangle(10, true));
      break;
    case ReplayIcon::kPause:
      painter.drawRect(QRectF(9, 8, 4, 16));
      painter.drawRect(QRectF(19, 8, 4, 16));
      break;
    case ReplayIcon::kNext:
      painter.drawPath(Triangle(6, true));
      painter.drawPath(Triangle(16, true));
      break;
    case ReplayIcon::kLast:
      painter.drawPath(Triangle(10, true));
      painter.drawRect(QRectF(22, 8, 3, 16));
      break;
  }
  painter.end();
  return QIcon(picture);
}

}  // namespace korvani::ui
