// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <memory>
#include <optional>

#include "creator/levels.h"
#include "ui/book_print_request.h"

class QPrinter;
class QWidget;

namespace korvani::ui {

// The print dialogs the window's print commands ask through, so that tests
// can answer them (and print to a file) without a modal dialog.
class PrintDialogs {
 public:
  virtual ~PrintDialogs() = default;

  // The system print dialog with the default printer preselected. Returns
  // the printer as the user set it up, or null when the user cancelled.
  virtual std::unique_ptr<QPrinter> ChoosePrinter(QWidget* parent) = 0;
  // The dialog for printing puzzles from the book, starting from `last`,
  // with the expert bands among the levels when `bands` says so. nullopt
  // when the user cancelled; otherwise a request within the ranges above,
  // naming a band only when bands were offered.
  virtual std::optional<BookPrintRequest> ChooseBookPrint(QWidget* parent,
                                                          const LevelNames& level_names,
                                                          BandOffer bands,
                                                          const BookPrintRequest& last) = 0;
};

// The desktop's print dialog (QPrintDialog) and the program's own dialog
// for printing from the book.
class QtPrintDialogs final : public PrintDialogs {
 public:
  std::unique_ptr<QPrinter> ChoosePrinter(QWidget* parent) override;
  std::optional<BookPrintRequest> ChooseBookPrint(QWidget* parent, const LevelNames& level_names,
                                                  BandOffer bands,
                                                  const BookPrintRequest& last) override;
};

}  // namespace korvani::ui
