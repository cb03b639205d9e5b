// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <QString>
#include <QWidget>
#include <array>

#include "ui/theme.h"
#include "ui/window_layout.h"

class QAction;
class QLabel;
class QToolButton;

namespace korvani::ui {

// The designed button panel BtnCreate2: the level label LevLabel above two
// rows of four buttons (New, Clear, Reset, Print; Solve, Hint, Load, Save)
// at their designed places, or, beside a grid that fills a wide window,
// the label above four rows of two.
class ButtonPanel : public QWidget {
  Q_OBJECT

 public:
  // The actions of the eight buttons in designed order: New, Clear, Reset,
  // Print, Solve, Hint, Load, Save.
  ButtonPanel(const std::array<QAction*, 8>& actions, QWidget* parent);

  // Places the label and the buttons for `place`; below the grid the
  // designed rows move right by `shift` pixels, and the label is centred
  // on the grid of `box_size`.
  void Arrange(PanelPlace place, int box_size, int shift);
  // Shows `caption` in LevLabel with `tip` as its tool tip.
  void SetCaption(const QString& caption, const QString& tip);
  void SetTheme(const Theme& theme);

  QLabel* LevelLabel() const { return level_label_; }
  QToolButton* Button(int index) const { return buttons_[static_cast<std::size_t>(index)]; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Places the label and the buttons for the place, grid and shift last
  // arranged.
  void Place();

  QLabel* level_label_;
  std::array<QToolButton*, 8> buttons_{};
  Theme theme_;
  PanelPlace place_ = PanelPlace::kBelow;
  int box_size_ = 3;
  int shift_ = 0;
};

}  // namespace korvani::ui
