// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <optional>

class QWidget;

#include "game/cell_state.h"

namespace korvani::ui {

// Which theme the player chose in the View menu.
enum class ThemeChoice { kLight, kDark, kDesktop };

// The name a choice is stored under in the settings ("light", "dark",
// "desktop"), and back; nullopt for any other name.
QString ThemeChoiceName(ThemeChoice choice);
std::optional<ThemeChoice> ThemeChoiceOfName(const QString& name);

// The colours the grid is painted with, light or dark. The meaning of a
// digit's colour (given, typed, solved) is kept in the game; only how it
// shows changes with the theme. Every text colour but the light theme's
// givens (the designed orange) reads at a contrast of at least 4.5:1 on
// every cell background it can stand on.
struct Theme {
  bool dark = false;
  QColor cell;        // an empty, plain cell
  QColor peer;        // row, column and box of the focused cell
  QColor same_digit;  // cells showing the focused cell's digit
  QColor focus_cell;  // the focused cell itself
  QColor hint;        // the cell a hint is about
  QColor wrong_back;  // a digit found wrong
  QColor wrong_text;
  QColor given;       // a given
  QColor typed;       // a digit of the player's in the designed orange ink
  QColor plain;       // a digit of the player's in the designed black ink
  QColor solved;      // a digit Solve filled in
  QColor mark;        // pencil marks
  QColor mark_match;  // marks of the focused cell's digit
  QColor cell_line;
  QColor focus_ring;
  QColor frame;  // panels round the grid
  QColor bars;   // the gaps between boxes
  QColor panel;  // the button panel
  QColor panel_line;
  QColor heading;  // row letters and column numbers
  QColor text;     // labels on the panels
  QColor disabled_text;
};

// The light or the dark theme.
Theme MakeTheme(bool dark);

// True when `palette` (the desktop's) draws light text on a dark window.
bool IsDarkPalette(const QPalette& palette);

// A palette for the window's own widgets (menu bar, menus, dialogs) that
// matches `theme`, for a theme chosen against the desktop's.
QPalette PaletteOf(const Theme& theme);

// Lets `window`, a menu or dialog of the main window, take its owner's
// colours and follow them when they change: a theme chosen against the
// desktop's then reaches it too. Call it once the window has its parent.
void ShareOwnerColours(QWidget& window);

// The colour a digit shows in: `is_given` for a locked given, else by the
// designed ink it was written in.
QColor DigitColor(const Theme& theme, bool is_given, Ink ink);

// The contrast ratio of two colours as the web's accessibility guidelines
// define it: 1 (none) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

}  // namespace korvani::ui
