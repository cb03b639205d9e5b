// Korvani Sudoku. Licensed under the MIT licence.
#include "ui/board_painter.h"

#include <QObject>
#include <QPainter>

#include "game/game.h"
#include "ui/palette.h"

namespace korvani::ui {
namespace {

QFont BoardFont(int pixels, bool bold) {
  QFont font(QStringLiteral("Arial"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(std::max(pixels, 1));
  font.setBold(bold);
  return font;
}

QColor BackgroundOf(const BoardScene& scene, int cell) {
  const Game& game = scene.game;
  const Theme& theme = scene.theme;
  if (cell == game.HintCell()) return theme.hint;
  if (game.IsWrong(cell)) return theme.wrong_back;
  switch (ShadeOf(game, cell, scene.highlights)) {
    case CellShade::kPeer:
      return theme.peer;
    case CellShade::kSameDigit:
      return theme.same_digit;
    case CellShade::kFocus:
      return theme.focus_cell;
    case CellShade::kNone:
      break;
  }
  return theme.cell;
}

void PaintMarks(QPainter& painter, const BoardScene& scene, int cell, const QRect& box) {
  const Game& game = scene.game;
  const GridShape& shape = game.Shape();
  const MarkMask marks = game.Cell(cell).marks;
  const int side = shape.BoxSize();
  // The focus cell's digit stands out among the marks of every cell.
  const int matching =
      scene.highlights.same_digit ? shape.DigitNumber(game.Cell(game.FocusCell()).digit) : 0;
  const QRectF area = QRectF(box).adjusted(1.5, 1.0, -1.5, -1.0);
  const qreal step_x = area.width() / side;
  const qreal step_y = area.height() / side;
  const QFont plain = BoardFont(scene.geometry.MarkPixels(), false);
  const QFont bold = BoardFont(scene.geometry.MarkPixels(), true);
  for (int digit = 1; digit <= shape.GridSize(); ++digit) {
    if ((marks & MarkBit(digit)) == 0) continue;
    const int place = digit - 1;
    const QRectF slot(area.x() + step_x * (place % side), area.y() + step_y * (place / side),
                      step_x, step_y);
    const bool match = digit == matching;
    painter.setFont(match ? bold : plain);
    painter.setPen(match ? scene.theme.mark_match : scene.theme.mark);
    painter.drawText(slot, Qt::AlignCenter, QString(QChar(shape.DigitChar(digit))));
  }
}

void PaintHeadings(QPainter& painter, const BoardScene& scene) {
  const BoardGeometry& geometry = scene.geometry;
  painter.setFont(BoardFont(geometry.HeadingPixels(), false));
  painter.setPen(scene.theme.heading);
  for (int index = 0; index < geometry.GridSize(); ++index) {
    painter.drawText(geometry.RowHeadingRect(index), Qt::AlignLeft | Qt::AlignVCenter,
                     QString(QChar('A' + index)));
    painter.drawText(geometry.ColumnHeadingRect(index), Qt::AlignHCenter | Qt::AlignTop,
                     QString::number(index + 1));
  }
}

void PaintCover(QPainter& painter, const BoardScene& scene) {
  const Theme& theme = scene.theme;
  const QRect cover = BoardCoverRect(scene.geometry);
  painter.fillRect(cover, theme.frame);
  painter.setPen(QPen(theme.bars, 3));
  painter.drawRect(QRectF(cover).adjusted(1.5, 1.5, -1.5, -1.5));
  QFont font = BoardFont(std::max(16, scene.geometry.CellSide() * 2 / 3), true);
  painter.setFont(font);
  painter.setPen(theme.text);
  painter.drawText(cover, Qt::AlignCenter, QObject::tr("Paused\n\nPress Pause to go on"));
}

}  // namespace

QRect BoardCoverRect(const BoardGeometry& geometry) {
  return geometry.GridRect().adjusted(-3, -3, 3, 3);
}

void PaintBoard(QPainter& painter, const BoardScene& scene) {
  const Game& game = scene.game;
  const Theme& theme = scene.theme;
  const BoardGeometry& geometry = scene.geometry;
  painter.fillRect(scene.area, theme.frame);
  PaintHeadings(painter, scene);
  if (game.Paused()) {
    PaintCover(painter, scene);
    return;
  }
  // The darker board shows only in the gaps between boxes and as a rim.
  painter.fillRect(BoardCoverRect(geometry), theme.bars);

  const QFont digit_font = BoardFont(geometry.DigitPixels(), geometry.DigitBold());
  for (int cell = 1; cell <= game.Shape().CellCount(); ++cell) {
    const QRect box = geometry.CellRectOf(cell);
    painter.fillRect(box, BackgroundOf(scene, cell));
    const CellState& state = game.Cell(cell);
    if (!state.Empty()) {
      painter.setFont(digit_font);
      painter.setPen(game.IsWrong(cell) ? theme.wrong_text
                                        : ShownTextColor(InkColor(state.ink), theme));
      painter.drawText(box, Qt::AlignCenter, QString(QChar(state.digit)));
    } else if (state.marks != 0) {
      painter.setRenderHint(QPainter::TextAntialiasing);
      PaintMarks(painter, scene, cell, box);
    }
    painter.setPen(QPen(theme.cell_line, 1));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
  }
  if (scene.has_keyboard_focus) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(theme.focus_ring, 2));
    painter.drawRect(QRectF(geometry.CellRectOf(game.FocusCell())).adjusted(1, 1, -1, -1));
  }
}

}  // namespace korvani::ui
