// Korvani Sudoku. Licensed under the MIT licence.
#include "ui/replay_painter.h"

#include <QPainter>
#include <QPainterPath>

#include "game/solve_replay.h"
#include "ui/board_scene.h"
#include "ui/replay_colors.h"
#include "ui/theme.h"

namespace korvani::ui {
namespace {

void PaintCandidates(QPainter& painter, const BoardScene& scene, const ReplayColors& colors,
                     const SolveReplay& replay, int cell, const QRect& box) {
  const CellFocus& focus = replay.FocusOf(cell);
  // A struck digit the solver took already stays in sight while its step
  // is shown.
  const DigitMask shown = replay.Candidates(cell) | focus.struck;
  const int side = replay.board().BoxSize();
  const QRectF area = QRectF(box).adjusted(1.5, 1.0, -1.5, -1.0);
  const qreal step_x = area.width() / side;
  const qreal step_y = area.height() / side;
  const int pixels = scene.geometry.MarkPixels();
  const QFont plain = BoardFont(pixels, false);
  const QFont bold = BoardFont(pixels, true);
  const qreal stroke = std::max(1.0, pixels / 7.0);
  for (DigitMask left = shown; left != 0; left &= left - 1) {
    const DigitMask digit = LowestDigit(left);
    const int place = LowestIndex(digit);
    const QRectF slot(area.x() + step_x * (place % side), area.y() + step_y * (place / side),
                      step_x, step_y);
    const bool struck = (focus.struck & digit) != 0;
    const bool key = (focus.key & digit) != 0;
    painter.setFont(struck || key ? bold : plain);
    painter.setPen(struck ? colors.struck : key ? colors.key : scene.theme.mark);
    painter.drawText(slot, Qt::AlignCenter, QString(QChar(DigitCharOf(digit))));
    if (struck) {
      painter.setPen(QPen(colors.struck, stroke));
      const QPointF centre = slot.center();
      const qreal half = std::min(step_x, step_y) * 0.42;
      painter.drawLine(centre + QPointF(-half, half), centre + QPointF(half, -half));
    }
  }
}

void PaintUnitOutlines(QPainter& painter, const BoardScene& scene, const ReplayColors& colors,
                       const SolveReplay& replay) {
  const StepFocus& focus = replay.Focus();
  const qreal width = UnitOutlineWidth(scene.geometry);
  painter.setBrush(Qt::NoBrush);
  for (std::size_t i = 0; i < focus.units.size(); ++i) {
    painter.setPen(QPen(i == 0 ? colors.outline : colors.outline2, width));
    const QRect rect = scene.geometry.UnitRect(focus.units[i].kind, focus.units[i].unit);
    painter.drawRoundedRect(QRectF(rect).adjusted(width / 2, width / 2, -width / 2, -width / 2),
                            width, width);
  }
}

// The rectangle's sides run through the middle of its corners, under the
// digits of the cells they cross.
void PaintRectangle(QPainter& painter, const BoardScene& scene, const ReplayColors& colors,
                    const SolveReplay& replay) {
  const StepFocus& focus = replay.Focus();
  if (focus.corners[0] == 0) return;
  // Top-left, top-right, bottom-right, bottom-left and back.
  QPainterPath path;
  path.moveTo(scene.geometry.CellRectOf(focus.corners[0]).center());
  for (std::size_t corner : {1U, 3U, 2U, 0U}) {
    path.lineTo(scene.geometry.CellRectOf(focus.corners[corner]).center());
  }
  QColor line = colors.corners;
  line.setAlpha(150);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(line, UnitOutlineWidth(scene.geometry), Qt::DashLine));
  painter.drawPath(path);
  painter.setRenderHint(QPainter::Antialiasing, false);
}

}  // namespace

qreal UnitOutlineWidth(const BoardGeometry& geometry) {
  return std::max(2.0, geometry.CellSide() / 12.0);
}

void PaintReplay(QPainter& painter, const BoardScene& scene, const SolveReplay& replay) {
  const Theme& theme = scene.theme;
  const BoardGeometry& geometry = scene.geometry;
  const ReplayColors colors = MakeReplayColors(theme);
  const QFont digit_font = BoardFont(geometry.DigitPixels(), geometry.DigitBold());
  painter.setRenderHint(QPainter::TextAntialiasing);
  for (int cell = 1; cell <= replay.CellCount(); ++cell) {
    painter.fillRect(geometry.CellRectOf(cell),
                     TintOf(colors, replay.FocusOf(cell).role, theme.cell));
  }
  PaintRectangle(painter, scene, colors, replay);
  for (int cell = 1; cell <= replay.CellCount(); ++cell) {
    const QRect box = geometry.CellRectOf(cell);
    const CellFocus& focus = replay.FocusOf(cell);
    if (replay.ShowsDigit(cell)) {
      const char digit = replay.Digit(cell);
      if (digit != '\0') {
        painter.setFont(digit_font);
        painter.setPen(DigitColor(theme, replay.IsStartDigit(cell), Ink::kSolved));
        painter.drawText(box, Qt::AlignCenter, QString(QChar(digit)));
      }
    } else {
      PaintCandidates(painter, scene, colors, replay, cell, box);
    }
    painter.setPen(QPen(theme.cell_line, 1));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    if (focus.role == FocusRole::kGuess) {
      // A guess is no finding: its cell is fenced off with a broken line.
      painter.setPen(QPen(colors.corners, 2, Qt::DashLine));
      painter.drawRect(QRectF(box).adjusted(1.5, 1.5, -1.5, -1.5));
    }
  }
  painter.setRenderHint(QPainter::Antialiasing);
  PaintUnitOutlines(painter, scene, colors, replay);
}

}  // namespace korvani::ui
