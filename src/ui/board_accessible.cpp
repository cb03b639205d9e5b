// Korvani Sudoku. Licensed under the MIT licence.
#include "ui/board_accessible.h"

#include <QAccessibleWidget>
#include <QStringList>
#include <QWindow>
#include <vector>

#include "game/game.h"
#include "ui/board_view.h"

namespace korvani::ui {
namespace {

// The name a screen reader announces for `cell`: "Row A column 1, empty",
// "Row C column 7, 5" or "Row B column 4, empty, notes 3 B G".
QString CellName(const Game& game, int cell) {
  const GridShape& shape = game.Shape();
  QString name = QObject::tr("Row %1 column %2, ")
                     .arg(QChar('A' + shape.RowOf(cell)))
                     .arg(shape.ColumnOf(cell) + 1);
  const CellState& state = game.Cell(cell);
  if (!state.Empty()) return name + QChar(state.digit);
  if (state.marks == 0) return name + QObject::tr("empty");
  QStringList notes;
  for (int digit = 1; digit <= shape.GridSize(); ++digit) {
    if ((state.marks & MarkBit(digit)) != 0) notes << QString(QChar(shape.DigitChar(digit)));
  }
  return name + QObject::tr("empty, notes %1").arg(notes.join(QLatin1Char(' ')));
}

// One cell of the grid as a screen reader sees it.
class CellAccessible final : public QAccessibleInterface {
 public:
  CellAccessible(BoardView* view, int cell) : view_(view), cell_(cell) {}

  bool isValid() const override {
    return view_ != nullptr && view_->GameModel().Shape().Contains(cell_);
  }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return view_->window()->windowHandle(); }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(view_);
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name && isValid() ? CellName(view_->GameModel(), cell_) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    const QRect local = view_->Geometry().CellRectOf(cell_);
    return QRect(view_->mapToGlobal(local.topLeft()), local.size());
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.focusable = true;
    state.focused = view_->hasFocus() && view_->GameModel().FocusCell() == cell_;
    state.invisible = view_->GameModel().Paused();
    return state;
  }

 private:
  BoardView* view_;
  int cell_;
};

class BoardAccessible final : public QAccessibleWidget {
 public:
  explicit BoardAccessible(BoardView* view) : QAccessibleWidget(view, QAccessible::Table) {}
  ~BoardAccessible() override { Forget(); }

  int childCount() const override { return Board()->GameModel().Shape().CellCount(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    // A grid of another size has other cells: the old ones go.
    if (static_cast<int>(cells_.size()) != childCount()) {
      Forget();
      cells_.assign(static_cast<std::size_t>(childCount()), 0);
    }
    QAccessible::Id& id = cells_[static_cast<std::size_t>(index)];
    if (id == 0) {
      id = QAccessible::registerAccessibleInterface(
          new CellAccessible(const_cast<BoardView*>(Board()), index + 1));
    }
    return QAccessible::accessibleInterface(id);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int index = 0; index < static_cast<int>(cells_.size()); ++index) {
      if (QAccessible::accessibleInterface(cells_[static_cast<std::size_t>(index)]) == child) {
        return index;
      }
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const int cell = Board()->Geometry().CellAt(Board()->mapFromGlobal(QPoint(x, y)));
    return cell == 0 ? nullptr : child(cell - 1);
  }
  QAccessibleInterface* focusChild() const override {
    return Board()->hasFocus() ? child(Board()->GameModel().FocusCell() - 1) : nullptr;
  }

 private:
  const BoardView* Board() const { return static_cast<const BoardView*>(widget()); }
  void Forget() const {
    for (QAccessible::Id id : cells_) {
      if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }
    cells_.clear();
  }

  // Created as screen readers ask for them; ids of Qt's interface cache.
  mutable std::vector<QAccessible::Id> cells_;
};

}  // namespace

QAccessibleInterface* BoardAccessibleFactory(const QString&, QObject* object) {
  if (auto* view = qobject_cast<BoardView*>(object)) return new BoardAccessible(view);
  return nullptr;
}

void InstallBoardAccessibility() { QAccessible::installFactory(BoardAccessibleFactory); }

}  // namespace korvani::ui
