// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <QSize>
#include <QWidget>

#include "ui/window_layout.h"

namespace korvani::ui {

class BoardView;
class ButtonPanel;
class ToolColumn;

// The main window's central area: the board view, the tool column left of
// the grid and the button panel, placed by LayOutWindow whenever the area
// or the grid size changes.
class GameArea : public QWidget {
  Q_OBJECT

 public:
  // Takes the three parts as children.
  GameArea(BoardView* board, ToolColumn* tools, ButtonPanel* panel, QWidget* parent);

  // The size the area has when the window has its designed size; the
  // layout grows the grid from there.
  void SetDesignedArea(QSize designed_area);
  QSize DesignedArea() const { return designed_area_; }
  // Lays the parts out again (after a change of grid size).
  void Relayout();
  // A widget that takes the button panel's place while shown (the replay's
  // controls); it is hidden until ShowPanelCover.
  void SetPanelCover(QWidget* cover);
  void ShowPanelCover(bool shown);
  const WindowLayout& Layout() const { return layout_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  BoardView* board_;
  ToolColumn* tools_;
  ButtonPanel* panel_;
  QWidget* cover_ = nullptr;
  QSize designed_area_;
  WindowLayout layout_;
};

}  // namespace korvani::ui
