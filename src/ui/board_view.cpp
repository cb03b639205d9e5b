// Korvani Sudoku. Licensed under the MIT licence.
#include "ui/board_view.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "game/game.h"
#include "game/game_session.h"
#include "ui/board_painter.h"
#include "ui/digit_menu.h"

namespace korvani::ui {
namespace {

// Ctrl with a digit key 1..9 (top row or keypad) gives that digit, else 0.
int CtrlDigit(const QKeyEvent* key) {
  const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
  if (modifiers != Qt::ControlModifier) return 0;
  if (key->key() >= Qt::Key_1 && key->key() <= Qt::Key_9) return key->key() - Qt::Key_0;
  return 0;
}

// The character a key typed, as the cell's change handling reads it: a
// character outside Latin-1 can be no digit, and stays one that is none.
char TypedCharacter(const QString& text) {
  const QChar typed = text.at(0);
  return typed.unicode() < 0x80 ? static_cast<char>(typed.unicode()) : ' ';
}

}  // namespace

BoardView::BoardView(GameSession& session, QWidget* parent)
    : QWidget(parent),
      session_(session),
      game_(session.GameModel()),
      theme_(MakeTheme(false)),
      menu_(new DigitMenu(session, this)) {
  setObjectName("BoardView");
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAccessibleName(tr("Sudoku grid"));
  game_.AddListener(this);
}

BoardView::~BoardView() { game_.RemoveListener(this); }

void BoardView::SetBoardGeometry(const BoardGeometry& geometry) {
  geometry_ = geometry;
  update();
}

void BoardView::SetTheme(const Theme& theme) {
  theme_ = theme;
  update();
}

void BoardView::SetHighlights(const Highlights& highlights) {
  highlights_ = highlights;
  update();
}

void BoardView::SetReplay(const SolveReplay* replay) {
  replay_ = replay;
  update();
}

QRect BoardView::CoverRect() const { return BoardCoverRect(geometry_); }

void BoardView::SetPrompt(const QString& prompt) {
  if (prompt == prompt_) return;
  prompt_ = prompt;
  update();
}

void BoardView::OpenDigitMenu(int cell, QPoint global_position) {
  if (game_.Paused()) return;
  setFocus();
  menu_->OpenFor(cell, global_position);
}

void BoardView::GameChanged(GameChanges changes) {
  update();
  if (changes.Has(GameChange::kFocus)) AnnounceFocus();
}

void BoardView::AnnounceFocus() {
  if (!QAccessible::isActive() || !hasFocus()) return;
  QAccessibleEvent event(this, QAccessible::Focus);
  event.setChild(game_.FocusCell() - 1);
  QAccessible::updateAccessibility(&event);
}

void BoardView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintBoard(painter, BoardScene{game_, geometry_, theme_, highlights_, hasFocus(), rect(), prompt_,
                                 replay_});
  if (replay_ != nullptr && hasFocus()) {
    // The replay shows no focus cell; the keys that step it go to the
    // board, whose rim then shows the focus.
    painter.setPen(QPen(theme_.focus_ring, 2));
    painter.drawRect(QRectF(CoverRect()).adjusted(1, 1, -1, -1));
  }
}

void BoardView::keyPressEvent(QKeyEvent* event) {
  SetPrompt({});
  if (game_.Paused() || replay_ != nullptr) {
    QWidget::keyPressEvent(event);
    return;
  }
  const int cell = game_.FocusCell();
  if (const int digit = CtrlDigit(event); digit != 0) {
    game_.ToggleMark(cell, digit);
    return;
  }
  const Qt::KeyboardModifiers modifiers =
      event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
  if (modifiers != Qt::NoModifier) {
    QWidget::keyPressEvent(event);
    return;
  }
  switch (event->key()) {
    case Qt::Key_Left:
      game_.MoveFocus(0, -1);
      return;
    case Qt::Key_Right:
      game_.MoveFocus(0, 1);
      return;
    case Qt::Key_Up:
      game_.MoveFocus(-1, 0);
      return;
    case Qt::Key_Down:
      game_.MoveFocus(1, 0);
      return;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
      session_.EmptyCell(cell);
      return;
    case Qt::Key_Menu:
      OpenDigitMenu(cell, mapToGlobal(geometry_.CellRectOf(cell).center()));
      return;
    default:
      break;
  }
  const QString text = event->text();
  if (text.isEmpty() || !text.at(0).isPrint()) {
    QWidget::keyPressEvent(event);
    return;
  }
  const char typed = TypedCharacter(text);
  if (notes_mode_) {
    // In notes mode a digit key writes a note, and small letters count as
    // the capital digits A to G, since the player cannot mean anything
    // else here.
    const char upper = typed >= 'a' && typed <= 'z' ? static_cast<char>(typed - 'a' + 'A') : typed;
    if (const int digit = game_.Shape().DigitNumber(upper); digit != 0) {
      game_.ToggleMark(cell, digit);
      return;
    }
  }
  session_.EnterCharacter(cell, typed);
}

void BoardView::mousePressEvent(QMouseEvent* event) {
  SetPrompt({});
  const int cell = geometry_.CellAt(event->position().toPoint());
  if (cell != 0 && !game_.Paused() && replay_ == nullptr) game_.SetFocusCell(cell);
  // A click anywhere on the board brings the keyboard back to the grid.
  setFocus(Qt::MouseFocusReason);
  QWidget::mousePressEvent(event);
}

void BoardView::contextMenuEvent(QContextMenuEvent* event) {
  if (replay_ != nullptr) {
    event->accept();
    return;
  }
  const int cell = event->reason() == QContextMenuEvent::Mouse ? geometry_.CellAt(event->pos())
                                                               : game_.FocusCell();
  if (cell != 0) OpenDigitMenu(cell, event->globalPos());
  event->accept();
}

void BoardView::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
  AnnounceFocus();
}

void BoardView::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

}  // namespace korvani::ui
