// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

class QMenu;
class QWidget;

namespace korvani::ui::testing {

// The object names from the top-level window down to `widget`, for
// naming it in a fault ("frmSOLVER/GameArea/BtnCreate2/LevLabel").
QString WidgetPath(const QWidget* widget);

// What the player would see wrong in the shown top-level `window`, one
// line per fault:
// - a text that does not fit its widget: a label's text, by its font's
//   metrics, wider or taller than the label's contents, a wrapped label's
//   longest word wider than the label; a button, box or combo narrower
//   than its text needs;
// - two visible sibling widgets that overlap (the board counts by what it
//   draws: the grid and its headings);
// - the window, frame included, reaching past the available area of its
//   screen.
QStringList LayoutFaults(QWidget& window);

// Every visible, enabled control of the shown `window` that takes the
// focus by Tab must draw itself differently with the keyboard focus than
// without it; one fault for each that does not (or cannot take it).
QStringList FocusFaults(QWidget& window);

// Pops `menu` (and each of its submenus) up at `at` on the screen and
// returns the faults: a menu reaching past the available area of the
// screen, an item whose text and keys are wider than its place.
QStringList MenuFaults(QMenu& menu, QPoint at);

}  // namespace korvani::ui::testing
