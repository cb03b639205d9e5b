// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <cstdint>

#include "ui/theme.h"

class QAction;
class QLabel;
class QMenu;

namespace korvani::ui {

// The column left of the grid, in the designed left decoration panel: the
// clock, the difficulty score, a button for each of the player's aids
// (notes, candidates, check, nudge, undo, redo, pause, show me how) and a
// "More" menu of options.
class ToolColumn : public QWidget {
  Q_OBJECT

 public:
  // `tools` get a button each, showing their short caption; `options` go
  // into the More menu (mnuMore).
  ToolColumn(const QList<QAction*>& tools, const QList<QAction*>& options, QWidget* parent);

  // "mm:ss" of `elapsed_ms`; hidden when `shown` is false.
  void ShowClock(std::int64_t elapsed_ms, bool shown);
  // "Score N", or nothing.
  void ShowScore(const QString& text);
  void SetTheme(const Theme& theme);

  QLabel* ClockLabel() const { return clock_label_; }
  QLabel* ScoreLabel() const { return score_label_; }
  QMenu* MoreMenu() const { return more_menu_; }

 private:
  QLabel* clock_label_;
  QLabel* score_label_;
  QMenu* more_menu_;
};

}  // namespace korvani::ui
