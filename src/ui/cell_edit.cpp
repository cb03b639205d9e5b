// Korvani Sudoku. Licensed under the MIT licence.
#include "ui/cell_edit.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>

#include "ui/palette.h"

namespace korvani::ui {

CellEdit::CellEdit(int index, QWidget* parent)
    : QLineEdit(parent), index_(index), fore_color_(kGivenColor) {
  setObjectName("txtCELL");
  setProperty("Index", index);
  setAlignment(Qt::AlignCenter);
  setMaxLength(1);
  setFrame(false);
  // The cell draws its own frame; Qt's context menu (cut, paste...) would
  // hide the digit menu.
  setContextMenuPolicy(Qt::DefaultContextMenu);
  setAttribute(Qt::WA_MacShowFocusRect, false);
  UpdatePalette();
}

void CellEdit::SetForeColor(const QColor& color) {
  if (fore_color_ == color) return;
  fore_color_ = color;
  UpdatePalette();
}

void CellEdit::SetHighlighted(bool on) {
  if (highlighted_ == on) return;
  highlighted_ = on;
  UpdatePalette();
}

void CellEdit::SetCellFont(int points, bool bold) {
  QFont cell_font(QStringLiteral("Arial"));
  cell_font.setStyleHint(QFont::SansSerif);
  cell_font.setPointSize(points);
  cell_font.setBold(bold);
  setFont(cell_font);
}

void CellEdit::CopyLookFrom(const CellEdit& cell_template) {
  setFont(cell_template.font());
  SetForeColor(cell_template.ForeColor());
  resize(cell_template.size());
}

void CellEdit::UpdatePalette() {
  QPalette colours = palette();
  colours.setColor(QPalette::Text, fore_color_);
  colours.setColor(QPalette::Base, highlighted_ ? kHighlightColor : kCellColor);
  // A one-character cell shows its digit, not a selection band.
  colours.setColor(QPalette::Highlight, kCellColor);
  colours.setColor(QPalette::HighlightedText, fore_color_);
  setPalette(colours);
  update();
}

void CellEdit::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers modifiers =
      event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
  if (modifiers == Qt::NoModifier) {
    switch (event->key()) {
      case Qt::Key_Left: emit MoveRequested(index_, 0, -1); return;
      case Qt::Key_Right: emit MoveRequested(index_, 0, 1); return;
      case Qt::Key_Up: emit MoveRequested(index_, -1, 0); return;
      case Qt::Key_Down: emit MoveRequested(index_, 1, 0); return;
      case Qt::Key_Delete:
      case Qt::Key_Backspace:
        setText(QString());
        return;
      case Qt::Key_Menu:
        emit PopupRequested(index_, mapToGlobal(rect().center()));
        return;
      default:
        break;
    }
    // The cell holds one character: a new one replaces the old instead of
    // being refused by the length limit.
    if (!event->text().isEmpty() && event->text().at(0).isPrint()) selectAll();
  }
  QLineEdit::keyPressEvent(event);
}

void CellEdit::contextMenuEvent(QContextMenuEvent* event) {
  emit PopupRequested(index_, event->globalPos());
  event->accept();
}

void CellEdit::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  QPainter painter(this);
  painter.setPen(QPen(kCellLineColor, 1));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  if (hasFocus()) {
    painter.setPen(QPen(kFocusColor, 2));
    painter.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
  }
}

}  // namespace korvani::ui
