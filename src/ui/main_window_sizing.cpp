// Korvani Sudoku. Licensed under the MIT licence.
// The window's size: the designed size of each grid, the large 16x16
// window, and following the grid size and the frame.
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>

#include "ui/board_geometry.h"
#include "ui/board_scene.h"
#include "ui/game_area.h"
#include "ui/main_window.h"
#include "ui/print_commands.h"
#include "ui/screen_fit.h"
#include "ui/window_layout.h"

namespace korvani::ui {
namespace {

// The digits of a pencil mark read comfortably from this height up.
constexpr qreal kReadableMarkHeight = 9.0;
// No cell needs to be larger than this for its marks to be read.
constexpr int kLargestReadableCell = 96;

// The least 16x16 cell whose marks stand kReadableMarkHeight tall.
int ReadableSixteenCell() {
  for (int cell = DesignedCellSize(4); cell < kLargestReadableCell; ++cell) {
    if (MarkDigitHeight(BoardGeometry(4, cell, {}, BoardStyle::kCompact)) >= kReadableMarkHeight) {
      return cell;
    }
  }
  return kLargestReadableCell;
}

}  // namespace

QSize MainWindow::DesignedClientSize(int box_size) const {
  return DesignedWindowSize(box_size) - frame_extra_;
}

QSize MainWindow::BarsHeight() const {
  return QSize(0, menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
}

QSize MainWindow::DesignedArea() const {
  return DesignedClientSize(game_.Shape().BoxSize()) - BarsHeight();
}

QSize MainWindow::ChosenClientSize(int box_size) const {
  const QSize designed = DesignedClientSize(box_size);
  if (box_size != 4 || !large_sixteen_) return designed;
  // As large as the marks need, or as the screen allows.
  const QSize room = screen()->availableGeometry().size() - frame_extra_;
  const QSize designed_area = designed - BarsHeight();
  QSize chosen = designed;
  for (int cell = DesignedCellSize(box_size) + 1; cell <= ReadableSixteenCell(); ++cell) {
    const QSize client = LeastAreaForCell(cell, designed_area, box_size) + BarsHeight();
    if (client.width() > room.width() || client.height() > room.height()) break;
    chosen = client;
  }
  return chosen;
}

bool MainWindow::AtChosenSize() const {
  return !isMaximized() && !isFullScreen() && size() == ChosenClientSize(sized_for_box_);
}

void MainWindow::ResizeToChosenSize() {
  resize(ChosenClientSize(sized_for_box_));
  if (isVisible()) KeepOnScreen(*this);
}

void MainWindow::FitToGridSize() {
  const int box_size = game_.Shape().BoxSize();
  if (box_size == sized_for_box_) return;
  const bool at_chosen_size = AtChosenSize();
  sized_for_box_ = box_size;
  setMinimumSize(DesignedClientSize(box_size));
  // A window the player sized stays as it is (grown to the new least
  // size); one at the size the grid had chosen takes that of the new grid.
  if (at_chosen_size) ResizeToChosenSize();
  area_->SetDesignedArea(DesignedArea());
  printing_->ResetSettings();
}

void MainWindow::FitToFrame() {
  // Only a shown window has a frame, and some window managers add it a
  // moment after the show, so this runs again when the window moves.
  if (!isVisible()) return;
  const QSize extra = frameGeometry().size() - geometry().size();
  if (extra == frame_extra_ || extra.width() < 0 || extra.height() < 0) return;
  const bool at_chosen_size = AtChosenSize();
  frame_extra_ = extra;
  setMinimumSize(DesignedClientSize(sized_for_box_));
  if (at_chosen_size) ResizeToChosenSize();
  area_->SetDesignedArea(DesignedArea());
}

void MainWindow::SetLargeSixteen(bool on) {
  if (on == large_sixteen_) return;
  // The window follows the choice only from the size it had chosen.
  const bool at_chosen_size = AtChosenSize();
  large_sixteen_ = on;
  if (Action(Command::kLargeSixteen)->isChecked() != on) {
    Action(Command::kLargeSixteen)->setChecked(on);
  }
  if (at_chosen_size) ResizeToChosenSize();
  StoreSetting(kLargeSixteenSetting, on);
}

}  // namespace korvani::ui
