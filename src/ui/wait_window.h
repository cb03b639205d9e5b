// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <QWidget>

#include "platform/toolkit.h"

class QPushButton;

namespace korvani::ui {

// One of the small "please wait" windows (frmNew, frmSolving, frmChecking,
// frmPrinting, frmRating): white, its labels centred in Arial 12 bold, no close box.
// frmNew and frmRating also offer Cancel.
class WaitWindowWidget : public QWidget {
  Q_OBJECT

 public:
  WaitWindowWidget(WaitWindow which, QWidget* owner);

  // Shows the window centred on its owner and paints it before returning,
  // so it is on screen while the caller works without returning to the
  // event loop.
  void ShowPainted();
  // True when Cancel was pressed since the window was last shown.
  bool CancelPressed() const { return cancel_pressed_; }

 private:
  void CentreOnOwner();

  QPushButton* cancel_button_ = nullptr;
  bool cancel_pressed_ = false;
};

}  // namespace korvani::ui
