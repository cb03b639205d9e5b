// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <QDialog>
#include <vector>

#include "creator/book_level.h"
#include "creator/levels.h"
#include "ui/book_print_request.h"

class QCheckBox;
class QComboBox;
class QSpinBox;

namespace korvani::ui {

// "Print puzzles from the book": the level (a designed one or, when
// offered, an expert band), how many puzzles, how many to a page and
// whether each gets a caption. The user ends it with "Print..."
// (to a printer) or "Save as PDF..." (to a file); both accept the dialog,
// and Request() says which.
class PrintBookDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kMaxPuzzles = 100;

  PrintBookDialog(const LevelNames& level_names, BandOffer bands, QWidget* parent = nullptr);

  // Shows `request` in the controls; values out of range are brought into
  // it (a per-page count other than 1, 2 or 4 becomes 1, a band that is
  // not offered becomes Hard).
  void SetRequest(const BookPrintRequest& request);
  // What the controls show, with to_pdf set by the button that closed the
  // dialog (false before one did).
  BookPrintRequest Request() const;

 private:
  void Finish(bool to_pdf);

  // The levels the level box offers; each item's data is its index here.
  std::vector<BookLevel> levels_;
  QComboBox* level_ = nullptr;
  QSpinBox* count_ = nullptr;
  QComboBox* per_page_ = nullptr;
  QCheckBox* caption_ = nullptr;
  bool to_pdf_ = false;
};

}  // namespace korvani::ui
