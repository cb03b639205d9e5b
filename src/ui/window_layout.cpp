// Korvani Sudoku. Licensed under the MIT licence.
#include "ui/window_layout.h"

#include <algorithm>

namespace korvani::ui {
namespace {

// Cells never shrink below this, whatever size a test or a window manager
// forces on the window.
constexpr int kSmallestCell = 12;
constexpr int kCompactTop = 8;

int FloorDivide(int value, int by) { return value >= 0 ? value / by : -((-value + by - 1) / by); }

WindowLayout Below(QSize area, QSize designed_area, int box_size) {
  const BoardGeometry designed = BoardGeometry::Designed(box_size);
  const int grid_size = box_size * box_size;
  const int growth =
      std::min(area.width() - designed_area.width(), area.height() - designed_area.height());
  const int cell = std::max(kSmallestCell, designed.CellSide() + FloorDivide(growth, grid_size));
  const int side = BoardGeometry::GridSide(box_size, cell, BoardStyle::kDesigned);
  const int designed_side = designed.GridRect().width();
  // Width the grid does not take is shared out on both sides of it.
  const int spare = area.width() - designed_area.width() - (side - designed_side);
  const QPoint origin(MainWindowGeometry::kGridLeft + std::max(0, spare / 2),
                      MainWindowGeometry::kGridTop);

  WindowLayout layout;
  layout.panel_place = PanelPlace::kBelow;
  layout.geometry = BoardGeometry(box_size, cell, origin, BoardStyle::kDesigned);
  const int panel_top =
      origin.y() + side + BoardGeometry::HeadingBand(box_size, cell, BoardStyle::kDesigned);
  layout.board = QRect(0, 0, area.width(), panel_top);
  layout.panel = QRect(0, panel_top, area.width(), std::max(0, area.height() - panel_top));
  layout.tool_column = QRect(MainWindowGeometry::kToolColumnLeft, origin.y(),
                             MainWindowGeometry::kToolColumnWidth, side);
  layout.button_shift = origin.x() - MainWindowGeometry::kGridLeft + (side - designed_side) / 2;
  return layout;
}

WindowLayout Beside(QSize area, int box_size) {
  const int board_width = area.width() - kBesidePanelWidth;
  const auto room = [&](int cell) {
    const int wide = board_width - MainWindowGeometry::kGridLeft -
                     BoardGeometry::RightReserve(box_size, cell, BoardStyle::kCompact);
    const int high = area.height() - kCompactTop -
                     BoardGeometry::HeadingBand(box_size, cell, BoardStyle::kCompact);
    return QSize(wide, high);
  };
  const auto fits = [&](int cell) {
    const int side = BoardGeometry::GridSide(box_size, cell, BoardStyle::kCompact);
    const QSize space = room(cell);
    return side <= space.width() && side <= space.height();
  };
  int cell = kSmallestCell;
  while (fits(cell + 1)) ++cell;

  const int side = BoardGeometry::GridSide(box_size, cell, BoardStyle::kCompact);
  const QSize space = room(cell);
  const QPoint origin(MainWindowGeometry::kGridLeft + std::max(0, (space.width() - side) / 2),
                      kCompactTop + std::max(0, (space.height() - side) / 2));
  WindowLayout layout;
  layout.panel_place = PanelPlace::kBeside;
  layout.geometry = BoardGeometry(box_size, cell, origin, BoardStyle::kCompact);
  layout.board = QRect(0, 0, std::max(0, board_width), area.height());
  layout.panel = QRect(std::max(0, board_width), 0, kBesidePanelWidth, area.height());
  layout.tool_column = QRect(MainWindowGeometry::kToolColumnLeft, origin.y(),
                             MainWindowGeometry::kToolColumnWidth, side);
  return layout;
}

}  // namespace

WindowLayout LayOutWindow(QSize area, QSize designed_area, int box_size) {
  const WindowLayout below = Below(area, designed_area, box_size);
  const WindowLayout beside = Beside(area, box_size);
  return beside.geometry.CellSide() > below.geometry.CellSide() ? beside : below;
}

QSize LeastAreaForCell(int cell, QSize designed_area, int box_size) {
  const int grid_size = box_size * box_size;
  const int growth = std::max(0, cell - DesignedCellSize(box_size)) * grid_size;
  const QSize below = designed_area + QSize(growth, growth);
  const int side = BoardGeometry::GridSide(box_size, cell, BoardStyle::kCompact);
  const QSize beside =
      QSize(kBesidePanelWidth + MainWindowGeometry::kGridLeft + side +
                BoardGeometry::RightReserve(box_size, cell, BoardStyle::kCompact),
            kCompactTop + side + BoardGeometry::HeadingBand(box_size, cell, BoardStyle::kCompact))
          .expandedTo(designed_area);
  return beside.height() < below.height() ? beside : below;
}

}  // namespace korvani::ui
