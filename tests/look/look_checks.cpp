// Korvani Sudoku. Licensed under the MIT licence.
#include "look_checks.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegion>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "ui/board_view.h"
#include "ui/fitting_button.h"

namespace korvani::ui::testing {
namespace {

// Font metrics and layouts round apart by a pixel (a line's height, a
// last glyph's advance); a text short of its widget by more is cut.
constexpr int kRounding = 1;

QString Size(QSize size) { return QStringLiteral("%1x%2").arg(size.width()).arg(size.height()); }

// A label's text as it reads: a buddy's mnemonic shows no "&".
std::optional<QString> LabelFault(const QLabel& label) {
  const QString text = label.text();
  if (text.isEmpty()) return std::nullopt;
  if (label.textFormat() == Qt::RichText ||
      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
    return std::nullopt;
  }
  const int margin = label.margin();
  const QRect room = label.contentsRect().adjusted(margin, margin, -margin, -margin);
  const QFontMetrics metrics(label.font());
  int flags = Qt::TextExpandTabs | static_cast<int>(label.alignment());
  if (label.buddy() != nullptr) flags |= Qt::TextShowMnemonic;
  if (label.wordWrap()) {
    // Qt's own text layout of the label, which wraps where it can.
    const int needed_height = label.heightForWidth(label.contentsRect().width());
    if (needed_height > label.height() + kRounding) {
      return QStringLiteral("\"%1\" needs %2 px of height, has %3")
          .arg(text)
          .arg(needed_height)
          .arg(label.height());
    }
    // A word too long for a line runs past the edge; a message box wraps
    // such a word anywhere itself.
    if (qobject_cast<const QMessageBox*>(label.parentWidget()) == nullptr) {
      for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")))) {
        if (metrics.horizontalAdvance(word) > room.width()) {
          return QStringLiteral("the word \"%1\" needs %2 px, the label has %3")
              .arg(word)
              .arg(metrics.horizontalAdvance(word))
              .arg(room.width());
        }
      }
    }
    return std::nullopt;
  }
  // The size Qt's own text layout gives the text, lines and line ends
  // counted as the label draws them.
  // The leading under the last line is space, not ink.
  const QSize needed = metrics.size(flags, text);
  if (needed.width() > room.width() + kRounding || needed.height() > room.height() + kRounding) {
    return QStringLiteral("\"%1\" needs %2, the label has %3")
        .arg(text, Size(needed), Size(room.size()));
  }
  return std::nullopt;
}

std::optional<QString> TextFault(const QWidget& widget) {
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) return LabelFault(*label);
  if (const auto* fitting = qobject_cast<const FittingButton*>(&widget)) {
    if (fitting->TextFits()) return std::nullopt;
    return QStringLiteral("\"%1\" does not fit its %2 button")
        .arg(fitting->text(), Size(fitting->size()));
  }
  QString text;
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
    const auto* tool = qobject_cast<const QToolButton*>(&widget);
    if (tool != nullptr && tool->toolButtonStyle() == Qt::ToolButtonIconOnly) return std::nullopt;
    text = button->text();
  } else if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
    text = combo->currentText();
  } else {
    return std::nullopt;
  }
  if (text.isEmpty()) return std::nullopt;
  // What the control asks for its text (its font's metrics, its frame and
  // margins), against what it has.
  const int needed = widget.sizeHint().width();
  if (needed <= widget.width()) return std::nullopt;
  return QStringLiteral("\"%1\" needs %2 px, the control has %3")
      .arg(text)
      .arg(needed)
      .arg(widget.width());
}

// The part of `widget` that shows something, in its parent's coordinates:
// the board's margins stay empty for the tools that lie over them. A
// column's number is centred under its column, within the column's width.
QRegion Occupied(const QWidget& widget) {
  if (const auto* board = qobject_cast<const BoardView*>(&widget)) {
    const BoardGeometry& geometry = board->Geometry();
    QRegion drawn(board->CoverRect());
    for (int index = 0; index < geometry.GridSize(); ++index) {
      drawn += geometry.RowHeadingRect(index);
      const QRect under = geometry.ColumnHeadingRect(index);
      const QRect column = geometry.CellRect(0, index);
      drawn += QRect(column.left(), under.top(), column.width(), under.height());
    }
    return drawn.intersected(board->rect()).translated(board->pos());
  }
  return QRegion(widget.geometry());
}

std::vector<QWidget*> ShownChildren(const QWidget& parent) {
  std::vector<QWidget*> shown;
  for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!child->isWindow() && child->isVisible() && !child->geometry().isEmpty()) {
      shown.push_back(child);
    }
  }
  return shown;
}

void CollectLayoutFaults(const QWidget& widget, QStringList& faults) {
  if (std::optional<QString> fault = TextFault(widget)) {
    faults << WidgetPath(&widget) + QStringLiteral(": ") + *fault;
  }
  const std::vector<QWidget*> children = ShownChildren(widget);
  for (std::size_t one = 0; one < children.size(); ++one) {
    for (std::size_t other = one + 1; other < children.size(); ++other) {
      const QRegion first = Occupied(*children[one]);
      const QRegion second = Occupied(*children[other]);
      if (first.intersects(second)) {
        const QRect both = first.intersected(second).boundingRect();
        faults << QStringLiteral("%1 overlaps %2 (%3 at %4,%5)")
                      .arg(WidgetPath(children[one]), WidgetPath(children[other]),
                           Size(both.size()))
                      .arg(both.x())
                      .arg(both.y());
      }
    }
  }
  for (const QWidget* child : children) CollectLayoutFaults(*child, faults);
}

bool SameImage(const QImage& one, const QImage& other) {
  return one.convertToFormat(QImage::Format_ARGB32) == other.convertToFormat(QImage::Format_ARGB32);
}

void CollectMenuFaults(QMenu& menu, QPoint at, QStringList& faults) {
  menu.popup(at);
  QApplication::processEvents();
  const QRect room = menu.screen()->availableGeometry();
  if (!room.contains(menu.geometry())) {
    faults << QStringLiteral("menu %1 at %2x%3 reaches past the screen")
                  .arg(WidgetPath(&menu))
                  .arg(menu.geometry().right())
                  .arg(menu.geometry().bottom());
  }
  const QFontMetrics metrics(menu.font());
  for (QAction* action : menu.actions()) {
    if (!action->isVisible() || action->isSeparator()) continue;
    QString text = action->text();
    text.remove(QLatin1Char('&'));
    const QString keys = action->shortcut().toString(QKeySequence::NativeText);
    const int needed = metrics.horizontalAdvance(text) + metrics.horizontalAdvance(keys);
    if (needed > menu.actionGeometry(action).width()) {
      faults << QStringLiteral("menu %1: item \"%2\" needs %3 px, has %4")
                    .arg(WidgetPath(&menu), text)
                    .arg(needed)
                    .arg(menu.actionGeometry(action).width());
    }
  }
  menu.hide();
  for (QAction* action : menu.actions()) {
    if (action->menu() != nullptr) CollectMenuFaults(*action->menu(), at, faults);
  }
}

}  // namespace

QString WidgetPath(const QWidget* widget) {
  QStringList names;
  for (const QWidget* at = widget; at != nullptr;
       at = at->isWindow() ? nullptr : at->parentWidget()) {
    names.prepend(at->objectName().isEmpty() ? QString::fromLatin1(at->metaObject()->className())
                                             : at->objectName());
  }
  return names.join(QLatin1Char('/'));
}

QStringList LayoutFaults(QWidget& window) {
  QApplication::processEvents();
  QStringList faults;
  const QRect room = window.screen()->availableGeometry();
  if (!room.contains(window.frameGeometry())) {
    faults << QStringLiteral("%1 (%2,%3 %4) reaches past the screen's %5")
                  .arg(WidgetPath(&window))
                  .arg(window.frameGeometry().x())
                  .arg(window.frameGeometry().y())
                  .arg(Size(window.frameGeometry().size()), Size(room.size()));
  }
  CollectLayoutFaults(window, faults);
  return faults;
}

QStringList FocusFaults(QWidget& window) {
  QStringList faults;
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) {
    faults << WidgetPath(&window) + QStringLiteral(" did not become active");
    return faults;
  }
  std::vector<QWidget*> controls;
  for (QWidget* control : window.findChildren<QWidget*>()) {
    if (control->window() != &window || !control->isVisible() || !control->isEnabled() ||
        (control->focusPolicy() & Qt::TabFocus) == 0 || control->focusProxy() != nullptr) {
      continue;
    }
    controls.push_back(control);
  }
  // A single control always has the focus: nothing to tell it from.
  if (controls.size() < 2) return faults;
  QWidget* const had_focus = QApplication::focusWidget();
  // As after a Tab: the styles draw their focus frames only once the
  // keyboard has moved the focus in the window.
  window.setAttribute(Qt::WA_KeyboardFocusChange, true);
  for (std::size_t index = 0; index < controls.size(); ++index) {
    QWidget* control = controls[index];
    // The default button is drawn highlighted wherever the focus is, as
    // Enter presses it; the other controls show the focus themselves.
    if (const auto* button = qobject_cast<const QPushButton*>(control);
        button != nullptr && button->isDefault()) {
      continue;
    }
    // The control as it looks while the player's focus is on another one.
    controls[(index + 1) % controls.size()]->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    const QImage without = control->grab().toImage();
    control->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    if (!control->hasFocus()) {
      faults << WidgetPath(control) + QStringLiteral(" cannot take the focus");
      continue;
    }
    if (SameImage(control->grab().toImage(), without)) {
      faults << WidgetPath(control) + QStringLiteral(" draws no focus indicator");
    }
  }
  if (had_focus != nullptr) had_focus->setFocus();
  return faults;
}

QStringList MenuFaults(QMenu& menu, QPoint at) {
  QStringList faults;
  CollectMenuFaults(menu, at, faults);
  return faults;
}

}  // namespace korvani::ui::testing
