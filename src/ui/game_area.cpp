// Korvani Sudoku. Licensed under the MIT licence.
#include "ui/game_area.h"

#include "game/game.h"
#include "ui/board_view.h"
#include "ui/button_panel.h"
#include "ui/tool_column.h"

namespace korvani::ui {

GameArea::GameArea(BoardView* board, ToolColumn* tools, ButtonPanel* panel, QWidget* parent)
    : QWidget(parent), board_(board), tools_(tools), panel_(panel) {
  setObjectName("GameArea");
  board_->setParent(this);
  panel_->setParent(this);
  // Over the board's left margin, so it comes after the board.
  tools_->setParent(this);
  tools_->raise();
}

void GameArea::SetDesignedArea(QSize designed_area) {
  designed_area_ = designed_area;
  Relayout();
}

void GameArea::Relayout() {
  const int box_size = board_->GameModel().Shape().BoxSize();
  layout_ = LayOutWindow(size(), designed_area_.isValid() ? designed_area_ : size(), box_size);
  board_->setGeometry(layout_.board);
  board_->SetBoardGeometry(layout_.geometry);
  panel_->setGeometry(layout_.panel);
  panel_->Arrange(layout_.panel_place, box_size, layout_.button_shift);
  if (cover_ != nullptr) cover_->setGeometry(layout_.panel);
  // The column keeps its buttons whole even beside a small grid.
  QRect column = layout_.tool_column;
  column.setHeight(std::max(column.height(), tools_->sizeHint().height()));
  tools_->setGeometry(column);
}

void GameArea::SetPanelCover(QWidget* cover) {
  cover_ = cover;
  cover_->setParent(this);
  cover_->hide();
  cover_->setGeometry(layout_.panel);
}

void GameArea::ShowPanelCover(bool shown) {
  if (cover_ == nullptr) return;
  cover_->setVisible(shown);
  panel_->setVisible(!shown);
  if (shown) cover_->raise();
}

void GameArea::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Relayout();
}

}  // namespace korvani::ui
