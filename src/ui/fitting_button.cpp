// Korvani Sudoku. Licensed under the MIT licence.
#include "ui/fitting_button.h"

#include <QApplication>
#include <QFontMetrics>

namespace korvani::ui {
namespace {

// What the faces' borders, margins and the style's own text margins take
// of the button's width and height.
constexpr int kSideTaken = 14;
constexpr int kHeightTaken = 6;
constexpr qreal kSmallestPoints = 6.0;
constexpr qreal kPointStep = 0.5;

}  // namespace

FittingButton::FittingButton(QWidget* parent) : QToolButton(parent) {}

QSize FittingButton::Room() const { return QSize(width() - kSideTaken, height() - kHeightTaken); }

bool FittingButton::TextFits() const {
  const QFontMetrics metrics(font());
  const QSize room = Room();
  return metrics.horizontalAdvance(text()) <= room.width() && metrics.height() <= room.height();
}

void FittingButton::FitText() {
  QFont fitted = QApplication::font(this);
  const QSize room = Room();
  if (room.width() <= 0 || room.height() <= 0) return;
  qreal points = fitted.pointSizeF();
  while (points > kSmallestPoints) {
    const QFontMetrics metrics(fitted);
    if (metrics.horizontalAdvance(text()) <= room.width() && metrics.height() <= room.height()) {
      break;
    }
    points -= kPointStep;
    fitted.setPointSizeF(points);
  }
  if (fitted != font()) setFont(fitted);
}

void FittingButton::resizeEvent(QResizeEvent* event) {
  QToolButton::resizeEvent(event);
  FitText();
}

void FittingButton::actionEvent(QActionEvent* event) {
  QToolButton::actionEvent(event);
  // The action's text may have changed (Pause reads "Resume" while paused).
  FitText();
}

bool FittingButton::event(QEvent* event) {
  const bool handled = QToolButton::event(event);
  if (event->type() == QEvent::ApplicationFontChange) FitText();
  return handled;
}

}  // namespace korvani::ui
