// Korvani Sudoku. Licensed under the MIT licence.
// Printing: the grid on screen to a printer or a PDF file, and fresh
// puzzles from the book several to a page.
#include <QAction>
#include <QDir>
#include <QMenu>
#include <QPrinter>

#include "creator/shuffle.h"
#include "engine/grid_text.h"
#include "print/print_book.h"
#include "print/print_grid.h"
#include "print_qt/pdf_print.h"
#include "print_qt/qt_printer_surface.h"
#include "ui/board_keeper.h"
#include "ui/main_window.h"
#include "ui/qt_toolkit.h"

namespace korvani::ui {
namespace {

QString WithPdfExtension(const QString& path) {
  if (path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) return path;
  return path + QLatin1String(".pdf");
}

QStringList PdfFilters() { return {QObject::tr("PDF files (*.pdf)")}; }

}  // namespace

void MainWindow::CreatePrintMenu() {
  print_menu_ = new QMenu(tr("Print"), this);
  print_menu_->setObjectName("mnuPrint");
  QAction* print = print_menu_->addAction(tr("Print..."));
  print->setObjectName("mnuPrintGrid");
  print->setShortcut(QKeySequence::Print);
  connect(print, &QAction::triggered, this, &MainWindow::PrintOnScreen);
  addAction(print);
  QAction* pdf = print_menu_->addAction(tr("Print to PDF..."));
  pdf->setObjectName("mnuPrintPdf");
  connect(pdf, &QAction::triggered, this, &MainWindow::PrintScreenToPdf);
  print_menu_->addSeparator();
  QAction* book = print_menu_->addAction(tr("Print puzzles from the book..."));
  book->setObjectName("mnuPrintBook");
  connect(book, &QAction::triggered, this, &MainWindow::PrintFromBook);
}

std::optional<int> MainWindow::DealtLevelOf(const std::string& grid) const {
  if (grid.empty() || grid != dealt_grid_) return std::nullopt;
  return dealt_level_;
}

void MainWindow::Print() { PopupUnderButton(print_menu_, "btnPrint"); }

void MainWindow::PrintOn(QPrinter* printer, const QString& pdf_path,
                         const std::function<void(PuzzlePrinter&)>& draw) {
  const auto draw_on = [this, &draw](PrinterSurface& surface) {
    PuzzlePrinter puzzle_printer(surface, core_.level_names, std::string(kProductTitle));
    draw(puzzle_printer);
  };
  if (printer == nullptr) {
    const PdfPrintResult result = PrintToPdf(pdf_path.toStdString(), draw_on);
    if (!result.ok) {
      toolkit_.ShowMessage("The PDF file " + QDir::toNativeSeparators(pdf_path).toStdString() +
                               " could not be written.\r\n" + result.error,
                           {}, MessageIcon::kCritical);
    }
    return;
  }
  bool failed = false;
  {
    QtPrinterSurface surface(*printer);
    draw_on(surface);
    surface.EndDoc();
    failed = surface.Failed();
  }
  if (failed) {
    const QString name =
        printer->outputFileName().isEmpty() ? printer->printerName() : printer->outputFileName();
    toolkit_.ShowMessage("The printer " + QDir::toNativeSeparators(name).toStdString() +
                             " could not start printing.",
                         {}, MessageIcon::kCritical);
  }
}

void MainWindow::PrintOnScreen() {
  const std::string grid = ReadGridFromCells();
  // Told before the print dialog: choosing a printer for nothing wastes
  // the user's time.
  if (!GridHasPuzzle(grid)) {
    toolkit_.ShowMessage(kNothingToPrintMessage);
    return;
  }
  std::unique_ptr<QPrinter> printer = print_dialogs_->ChoosePrinter(this);
  if (printer == nullptr) return;
  // PrintGrid grades the grid on the one board.
  PuzzleBoardKeeper keeper(core_.engine);
  PrintOn(printer.get(), QString(), [&](PuzzlePrinter& puzzle_printer) {
    PrintGrid(grid, core_.print_settings, core_.grader, toolkit_, puzzle_printer,
              DealtLevelOf(grid));
  });
}

void MainWindow::PrintScreenToPdf() {
  const std::string grid = ReadGridFromCells();
  if (!GridHasPuzzle(grid)) {
    toolkit_.ShowMessage(kNothingToPrintMessage);
    return;
  }
  const QString path = AskSavePath(tr("Print to PDF"), PdfFilters(), WithPdfExtension);
  if (path.isEmpty()) return;
  PuzzleBoardKeeper keeper(core_.engine);
  PrintOn(nullptr, path, [&](PuzzlePrinter& puzzle_printer) {
    PrintGrid(grid, core_.print_settings, core_.grader, toolkit_, puzzle_printer,
              DealtLevelOf(grid));
  });
}

void MainWindow::PrintFromBook() {
  const std::optional<BookPrintRequest> asked =
      print_dialogs_->ChooseBookPrint(this, core_.level_names, last_book_print_);
  if (!asked.has_value()) return;
  last_book_print_ = *asked;
  const BookPrintRequest& request = *asked;

  // Where to first: a cancelled print dialog should not cost a wait for
  // puzzles.
  std::unique_ptr<QPrinter> printer;
  QString pdf_path;
  if (request.to_pdf) {
    pdf_path = AskSavePath(tr("Print to PDF"), PdfFilters(), WithPdfExtension);
    if (pdf_path.isEmpty()) return;
  } else {
    printer = print_dialogs_->ChoosePrinter(this);
    if (printer == nullptr) return;
  }

  // The book may have to generate puzzles, on the one board.
  PuzzleBoardKeeper keeper(core_.engine);
  std::vector<std::string> grids;
  for (int k = 0; k < request.count; ++k) {
    const std::string puzzle = core_.book.GetBookPuzzle(request.level);
    // A cancelled generator or an unreadable book: the user has been told
    // or asked for it; half a job is not what was asked for.
    if (puzzle.empty()) return;
    // Shuffled as New does, so two prints of one stored puzzle differ.
    grids.push_back(ShufflePuzzle(puzzle, core_.engine.BoxSize(), core_.random));
  }
  // The book files each puzzle under the level its grade gave it.
  const std::vector<int> levels(grids.size(), request.level);

  toolkit_.ShowWaitWindow(WaitWindow::kPrinting);
  toolkit_.RunPendingEvents();
  PrintOn(printer.get(), pdf_path, [&](PuzzlePrinter& puzzle_printer) {
    PrintBookPuzzles(grids, levels, request.per_page, request.caption, core_.print_settings,
                     puzzle_printer);
  });
  toolkit_.UnloadWaitWindow(WaitWindow::kPrinting);
}

}  // namespace korvani::ui
