// Korvani Sudoku. Licensed under the MIT licence.
#include "ui/board_painter.h"

#include <QFontMetrics>
#include <QObject>
#include <QPainter>
#include <algorithm>

#include "game/game.h"
#include "ui/nudge_painter.h"
#include "ui/replay_painter.h"

namespace korvani::ui {

namespace {

constexpr int kCoverTextFlags = Qt::AlignCenter | Qt::TextWordWrap;

QColor BackgroundOf(const BoardScene& scene, int cell) {
  const Game& game = scene.game;
  const Theme& theme = scene.theme;
  if (cell == game.HintCell()) return theme.hint;
  if (game.IsWrong(cell) || cell == game.ClashCell()) return theme.wrong_back;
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
  const QString text = PausedCoverText();
  painter.setFont(CoverFont(scene.geometry, text));
  painter.setPen(theme.text);
  painter.drawText(CoverTextRect(scene.geometry), kCoverTextFlags, text);
}

void PaintPrompt(QPainter& painter, const BoardScene& scene) {
  const Theme& theme = scene.theme;
  const QRect grid = scene.geometry.GridRect();
  QFont font = BoardFont(std::max(13, scene.geometry.CellSide() * 13 / 32), true);
  painter.setFont(font);
  const int margin = std::max(10, grid.width() / 20);
  const QRect text_area = grid.adjusted(margin * 2, 0, -margin * 2, 0);
  const QRect needed = painter.fontMetrics().boundingRect(
      text_area, Qt::AlignCenter | Qt::TextWordWrap, scene.prompt);
  const QRect box = needed.adjusted(-margin, -margin, margin, margin);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(theme.focus_ring, 2));
  painter.setBrush(theme.panel);
  painter.drawRoundedRect(QRectF(box), 8, 8);
  painter.setPen(theme.text);
  painter.drawText(text_area, Qt::AlignCenter | Qt::TextWordWrap, scene.prompt);
}

}  // namespace

QRect BoardCoverRect(const BoardGeometry& geometry) {
  return geometry.GridRect().adjusted(-3, -3, 3, 3);
}

QString PausedCoverText() {
  // The Pause button reads "Resume" while the cover is up.
  return QObject::tr("Paused\n\nPress Resume (F8) to go on");
}

QRect CoverTextRect(const BoardGeometry& geometry) {
  const QRect cover = BoardCoverRect(geometry);
  const int margin = std::max(6, cover.width() / 20);
  return cover.adjusted(margin, margin, -margin, -margin);
}

QFont CoverFont(const BoardGeometry& geometry, const QString& text) {
  const QRect area = CoverTextRect(geometry);
  // A small grid, or a long translation, would cut the words at the
  // cover's edges: the font gives way until they fit.
  for (int pixels = std::max(16, geometry.CellSide() * 2 / 3); pixels > 8; --pixels) {
    const QFont font = BoardFont(pixels, true);
    const QRect needed = QFontMetrics(font).boundingRect(area, kCoverTextFlags, text);
    if (area.contains(needed)) return font;
  }
  return BoardFont(8, true);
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
  if (scene.replay != nullptr) {
    PaintReplay(painter, scene, *scene.replay);
    return;
  }

  const QFont digit_font = BoardFont(geometry.DigitPixels(), geometry.DigitBold());
  for (int cell = 1; cell <= game.Shape().CellCount(); ++cell) {
    const QRect box = geometry.CellRectOf(cell);
    painter.fillRect(box, BackgroundOf(scene, cell));
    const CellState& state = game.Cell(cell);
    if (!state.Empty()) {
      painter.setFont(digit_font);
      const bool flagged = game.IsWrong(cell) || cell == game.ClashCell();
      painter.setPen(flagged ? theme.wrong_text : DigitColor(theme, game.IsGiven(cell), state.ink));
      painter.drawText(box, Qt::AlignCenter, QString(QChar(state.digit)));
    } else if (state.marks != 0) {
      painter.setRenderHint(QPainter::TextAntialiasing);
      PaintMarks(painter, scene, cell, box);
    }
    painter.setPen(QPen(theme.cell_line, 1));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
  }
  PaintNudge(painter, scene);
  if (scene.has_keyboard_focus) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(theme.focus_ring, 2));
    painter.drawRect(QRectF(geometry.CellRectOf(game.FocusCell())).adjusted(1, 1, -1, -1));
  }
  if (game.ClashCell() != 0) {
    // While a refused digit is told, the digit it clashes with stands out.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(theme.wrong_text, 2));
    painter.drawRect(QRectF(geometry.CellRectOf(game.ClashCell())).adjusted(1, 1, -1, -1));
  }
  if (!scene.prompt.isEmpty()) PaintPrompt(painter, scene);
}

}  // namespace korvani::ui
