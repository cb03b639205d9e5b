// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <QToolButton>

namespace korvani::ui {

// A tool button of a fixed, designed width whose text is always shown
// whole: it takes the desktop's font, and a smaller one only when its text
// would not fit that way (a large desktop font, a long caption such as
// "Resume").
class FittingButton : public QToolButton {
  Q_OBJECT

 public:
  explicit FittingButton(QWidget* parent);

  // Picks the font again for the text and size the button has now.
  void FitText();
  // True when the text fits the button in its present font.
  bool TextFits() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void actionEvent(QActionEvent* event) override;
  bool event(QEvent* event) override;

 private:
  QSize Room() const;
};

}  // namespace korvani::ui
