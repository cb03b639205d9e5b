// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

#include "engine/board.h"

namespace korvani::ui {

// Every fixed pixel figure of the main window's design, in one place. The
// layout was designed in twips for a 9x9 grid of 32-pixel cells; the 16x16
// layout derives from the same figures.
struct MainWindowGeometry {
  static constexpr int kTwipsPerPixel = 15;
  static constexpr int kGridLeft = 104;
  static constexpr int kGridTop = 18;
  static constexpr int kBoxGap = 10;
  static constexpr int kHeadingOffset = 10;  // headings sit this far from the grid
  static constexpr int kLargeCell = 32;      // 9x9
  static constexpr int kSmallCell = 24;      // 16x16
  // Designed window sizes: the outer size, title bar and borders included.
  static constexpr QSize kWindowTwips9{7800, 8460};
  static constexpr QSize kWindowTwips16{9735, 10455};
  static constexpr QSize kButtonSize{81, 31};
  // The level label takes the top of the panel; the button rows keep their
  // designed distance from each other below it.
  static constexpr int kLabelBand = 24;
  static constexpr std::array<int, 2> kButtonRowTops{8 + kLabelBand, 42 + kLabelBand};
  static constexpr std::array<int, 4> kTopRowLefts{101, 183, 268, 354};     // New Clear Reset Print
  static constexpr std::array<int, 4> kBottomRowLefts{183, 268, 354, 438};  // Solve Hint Load Save
  // The tool column sits in the left decoration panel, beside the grid.
  static constexpr int kToolColumnLeft = 8;
  static constexpr int kToolColumnWidth = kGridLeft - 18;
};

// The designed cell side for a box size (3 gives the 9x9 cells, anything
// else the 16x16 ones).
constexpr int DesignedCellSize(int box_size) {
  return box_size == 3 ? MainWindowGeometry::kLargeCell : MainWindowGeometry::kSmallCell;
}

// The window's designed outer size in pixels: 520 x 564 for 9x9, 649 x 697
// for 16x16. It is the size the window opens at and the least it can have.
constexpr QSize DesignedWindowSize(int box_size) {
  const QSize twips =
      box_size == 3 ? MainWindowGeometry::kWindowTwips9 : MainWindowGeometry::kWindowTwips16;
  return QSize(twips.width() / MainWindowGeometry::kTwipsPerPixel,
               twips.height() / MainWindowGeometry::kTwipsPerPixel);
}

// How generous the room round the grid is: the designed figures, or the
// tighter ones of a window whose grid fills its height.
enum class BoardStyle { kDesigned, kCompact };

// Where everything on the board lies for one cell size: cells, the gaps
// between boxes, the row letters right of the grid and the column numbers
// below it, and the pixel sizes of digits, marks and headings. Coordinates
// are those of the board view.
class BoardGeometry {
 public:
  BoardGeometry() : BoardGeometry(3, MainWindowGeometry::kLargeCell, {}, BoardStyle::kDesigned) {}
  // `box_size` 3 or 4, `cell` the cell side in pixels, `origin` the grid's
  // top-left corner.
  BoardGeometry(int box_size, int cell, QPoint origin, BoardStyle style);
  // The designed layout: the grid's top-left cell at (104, 18), 32-pixel
  // cells for 9x9, 24-pixel ones for 16x16, 10-pixel gaps.
  static BoardGeometry Designed(int box_size);

  int BoxSize() const { return box_size_; }
  int GridSize() const { return box_size_ * box_size_; }
  int CellSide() const { return cell_; }
  int Gap() const { return gap_; }
  BoardStyle Style() const { return style_; }

  // The cell at 0-based `row` and `column`: a gap after every BoxSize()
  // cells, none inside a box.
  QRect CellRect(int row, int column) const;
  // The cell with index `cell` (1..GridSize()^2).
  QRect CellRectOf(int cell) const;
  // The cells of row, column or box `unit` (0-based; boxes numbered left
  // to right, top to bottom) as one rectangle; empty for kNone.
  QRect UnitRect(UnitKind kind, int unit) const;
  // The whole grid, gaps included.
  QRect GridRect() const;
  // The index (1-based) of the cell under `point`; 0 in a gap or outside.
  int CellAt(QPoint point) const;
  // Where the row letter of `row` and the column number of `column` go.
  QRect RowHeadingRect(int row) const;
  QRect ColumnHeadingRect(int column) const;

  // Pixel sizes of the fonts, scaled with the cell: digits two thirds of a
  // 9x9 cell (16 points at the designed size), bold at under half a 16x16
  // cell (8 points); pencil marks; headings.
  int DigitPixels() const;
  bool DigitBold() const { return box_size_ != 3; }
  int MarkPixels() const;
  int HeadingPixels() const;

  // The room the board needs below the grid (column numbers) and right of
  // it (row letters) for `cell` in `style`.
  static int HeadingBand(int box_size, int cell, BoardStyle style);
  static int RightReserve(int box_size, int cell, BoardStyle style);
  // The gap between boxes, and the grid's side, for `cell` in `style`.
  static int GapFor(int box_size, int cell, BoardStyle style);
  static int GridSide(int box_size, int cell, BoardStyle style);

 private:
  int box_size_;
  int cell_;
  int gap_;
  QPoint origin_;
  BoardStyle style_;
};

}  // namespace korvani::ui
