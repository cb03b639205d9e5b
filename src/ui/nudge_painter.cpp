// Korvani Sudoku. Licensed under the MIT licence.
#include "ui/nudge_painter.h"

#include <QPainter>

#include "game/game.h"
#include "ui/replay_colors.h"
#include "ui/replay_painter.h"

namespace korvani::ui {
namespace {

void Ring(QPainter& painter, const QRect& area, const QColor& color, qreal width) {
  painter.setPen(QPen(color, width));
  painter.drawRoundedRect(QRectF(area).adjusted(width / 2, width / 2, -width / 2, -width / 2),
                          width, width);
}

}  // namespace

void PaintNudge(QPainter& painter, const BoardScene& scene) {
  const NudgeOutline& nudge = scene.game.Nudge();
  if (!nudge.Shown()) return;
  const ReplayColors colors = MakeReplayColors(scene.theme);
  const qreal width = UnitOutlineWidth(scene.geometry);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  if (nudge.cell != 0) {
    // See-through, so that the player's pencil marks stay readable.
    QColor tint = colors.placed;
    tint.setAlpha(120);
    const QRect cell = scene.geometry.CellRectOf(nudge.cell);
    painter.fillRect(cell.adjusted(1, 1, -1, -1), tint);
  }
  for (std::size_t i = 0; i < nudge.units.size(); ++i) {
    Ring(painter, scene.geometry.UnitRect(nudge.units[i].kind, nudge.units[i].unit),
         i == 0 ? colors.outline : colors.outline2, width);
  }
  for (int cell : nudge.cells) {
    Ring(painter, scene.geometry.CellRectOf(cell), colors.key, width);
  }
  if (nudge.cell != 0) {
    // Inside the focus ring, which the cell often has as well.
    Ring(painter, scene.geometry.CellRectOf(nudge.cell).adjusted(3, 3, -3, -3), colors.corners,
         width);
  }
  painter.restore();
}

}  // namespace korvani::ui
