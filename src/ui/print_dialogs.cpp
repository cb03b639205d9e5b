// Korvani Sudoku. Licensed under the MIT licence.
#include "ui/print_dialogs.h"

#include <QPrintDialog>
#include <QPrinter>

#include "ui/print_book_dialog.h"

namespace korvani::ui {

std::unique_ptr<QPrinter> QtPrintDialogs::ChoosePrinter(QWidget* parent) {
  // A fresh QPrinter starts on the system's default printer.
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  QPrintDialog dialog(printer.get(), parent);
  // The page layout decides what goes on which page; a page range or a
  // selection would have nothing to act on.
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  return printer;
}

std::optional<BookPrintRequest> QtPrintDialogs::ChooseBookPrint(QWidget* parent,
                                                                const LevelNames& level_names,
                                                                BandOffer bands,
                                                                const BookPrintRequest& last) {
  PrintBookDialog dialog(level_names, bands, parent);
  dialog.SetRequest(last);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Request();
}

}  // namespace korvani::ui
