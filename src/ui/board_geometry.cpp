// Korvani Sudoku. Licensed under the MIT licence.
#include "ui/board_geometry.h"

#include <algorithm>
#include <cmath>

namespace korvani::ui {
namespace {

int Round(double value) { return static_cast<int>(std::lround(value)); }

int HeadingPixelsFor(int cell) { return std::max(11, Round(cell * 0.3)); }

int HeadingOffsetFor(BoardStyle style) {
  return style == BoardStyle::kDesigned ? MainWindowGeometry::kHeadingOffset : 4;
}

}  // namespace

BoardGeometry::BoardGeometry(int box_size, int cell, QPoint origin, BoardStyle style)
    : box_size_(box_size == 4 ? 4 : 3),
      cell_(std::max(cell, 1)),
      gap_(GapFor(box_size_, cell_, style)),
      origin_(origin),
      style_(style) {}

BoardGeometry BoardGeometry::Designed(int box_size) {
  return BoardGeometry(box_size, DesignedCellSize(box_size),
                       QPoint(MainWindowGeometry::kGridLeft, MainWindowGeometry::kGridTop),
                       BoardStyle::kDesigned);
}

int BoardGeometry::GapFor(int box_size, int cell, BoardStyle style) {
  // The designed gaps are wide bars; a 16x16 grid that fills a short
  // screen needs that room for its cells, so its bars narrow to lines.
  if (style == BoardStyle::kCompact && box_size != 3) return std::max(4, cell / 10);
  return MainWindowGeometry::kBoxGap;
}

int BoardGeometry::GridSide(int box_size, int cell, BoardStyle style) {
  return box_size * box_size * cell + (box_size - 1) * GapFor(box_size, cell, style);
}

int BoardGeometry::HeadingBand(int box_size, int cell, BoardStyle style) {
  // 26 pixels at the designed size: the offset, the numbers, a margin.
  static_cast<void>(box_size);
  return HeadingOffsetFor(style) + HeadingPixelsFor(cell) +
         (style == BoardStyle::kDesigned ? 5 : 4);
}

int BoardGeometry::RightReserve(int box_size, int cell, BoardStyle style) {
  static_cast<void>(box_size);
  return HeadingOffsetFor(style) + HeadingPixelsFor(cell) + 6;
}

QRect BoardGeometry::CellRect(int row, int column) const {
  return QRect(origin_.x() + cell_ * column + gap_ * (column / box_size_),
               origin_.y() + cell_ * row + gap_ * (row / box_size_), cell_, cell_);
}

QRect BoardGeometry::CellRectOf(int cell) const {
  return CellRect((cell - 1) / GridSize(), (cell - 1) % GridSize());
}

QRect BoardGeometry::UnitRect(UnitKind kind, int unit) const {
  const int last = GridSize() - 1;
  switch (kind) {
    case UnitKind::kRow:
      return CellRect(unit, 0).united(CellRect(unit, last));
    case UnitKind::kColumn:
      return CellRect(0, unit).united(CellRect(last, unit));
    case UnitKind::kBox: {
      const int top = unit / box_size_ * box_size_;
      const int left = unit % box_size_ * box_size_;
      return CellRect(top, left).united(CellRect(top + box_size_ - 1, left + box_size_ - 1));
    }
    case UnitKind::kNone:
      break;
  }
  return {};
}

QRect BoardGeometry::GridRect() const {
  const int side = GridSide(box_size_, cell_, style_);
  return QRect(origin_, QSize(side, side));
}

int BoardGeometry::CellAt(QPoint point) const {
  // Rows and columns share one rule: which cell, if any, covers a position
  // along one axis.
  const auto index_along = [this](int offset) {
    if (offset < 0) return -1;
    const int box_span = box_size_ * cell_ + gap_;
    const int box = offset / box_span;
    const int inside = offset - box * box_span;
    if (box >= box_size_ || inside >= box_size_ * cell_) return -1;
    return box * box_size_ + inside / cell_;
  };
  const int column = index_along(point.x() - origin_.x());
  const int row = index_along(point.y() - origin_.y());
  if (row < 0 || column < 0) return 0;
  return row * GridSize() + column + 1;
}

QRect BoardGeometry::RowHeadingRect(int row) const {
  const QRect last = CellRect(row, GridSize() - 1);
  const int offset = HeadingOffsetFor(style_);
  return QRect(last.right() + 1 + offset, last.top(), HeadingPixels() * 2, last.height());
}

QRect BoardGeometry::ColumnHeadingRect(int column) const {
  const QRect bottom = CellRect(GridSize() - 1, column);
  const int offset = HeadingOffsetFor(style_);
  return QRect(bottom.left() - cell_ / 2, bottom.bottom() + 1 + offset, cell_ * 2,
               HeadingPixels() + 2);
}

int BoardGeometry::DigitPixels() const {
  return Round(cell_ * (box_size_ == 3 ? 2.0 / 3.0 : 0.445));
}

int BoardGeometry::MarkPixels() const {
  // 11 pixels in a designed 9x9 cell; a 16x16 cell holds four rows of them.
  return std::max(6, Round(cell_ * (box_size_ == 3 ? 0.35 : 0.25)));
}

int BoardGeometry::HeadingPixels() const { return HeadingPixelsFor(cell_); }

}  // namespace korvani::ui
