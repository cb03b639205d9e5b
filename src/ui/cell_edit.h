// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <QColor>
#include <QLineEdit>
#include <QPoint>

namespace korvani::ui {

// One cell of the grid (an element of the txtCELL array): a one-character
// text box that paints its own frame, focus ring and highlight, so that
// later marks can be painted in the same place.
class CellEdit : public QLineEdit {
  Q_OBJECT

 public:
  // `index` is the cell index (1..CellCount, 0 for the hidden template).
  CellEdit(int index, QWidget* parent);

  int Index() const { return index_; }

  // The text colour (the ForeColor of the cell).
  QColor ForeColor() const { return fore_color_; }
  void SetForeColor(const QColor& color);

  // A highlighted cell shows a tinted background, e.g. while a hint is
  // offered for it.
  bool Highlighted() const { return highlighted_; }
  void SetHighlighted(bool on);

  // Font size in points and weight of the cell text.
  void SetCellFont(int points, bool bold);

  // Copies what a new array element takes over from the template: font,
  // colour and size.
  void CopyLookFrom(const CellEdit& cell_template);

 signals:
  // The user asked to move by the given rows and columns (arrow keys).
  void MoveRequested(int index, int row_step, int column_step);
  // The user asked for the digit menu (right-click or the menu key).
  void PopupRequested(int index, QPoint global_position);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void UpdatePalette();

  int index_;
  QColor fore_color_;
  bool highlighted_ = false;
};

}  // namespace korvani::ui
