// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <QPrinter>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "ui/file_dialogs.h"
#include "ui/print_dialogs.h"

namespace korvani::ui::testing {

// File dialogs answered from queues of prepared answers (cancel when a
// queue runs dry); every question is kept for assertions.
class FakeFileDialogs final : public FileDialogs {
 public:
  struct Asked {
    QString title;
    QStringList filters;
  };

  QString SaveFileName(QWidget*, const QString& title, const QStringList& filters) override {
    saves.push_back({title, filters});
    return Next(save_answers);
  }
  QString OpenFileName(QWidget*, const QString& title, const QStringList& filters) override {
    opens.push_back({title, filters});
    return Next(open_answers);
  }
  // Answers from save_answers, with the filter of export_filter_index.
  QString ExportFileName(QWidget*, const QString& title, const QStringList& filters,
                         QString& chosen) override {
    saves.push_back({title, filters});
    chosen = filters.value(export_filter_index);
    return Next(save_answers);
  }

  std::deque<QString> save_answers;
  std::deque<QString> open_answers;
  qsizetype export_filter_index = 0;
  std::vector<Asked> saves;
  std::vector<Asked> opens;

 private:
  static QString Next(std::deque<QString>& answers) {
    if (answers.empty()) return QString();
    QString answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

// Print dialogs that never show: the "printer" writes a PDF file
// (`printer_file`; empty means the user cancelled the print dialog), and the
// book dialog answers with `book_request` (nullopt: cancelled).
class FakePrintDialogs final : public PrintDialogs {
 public:
  std::unique_ptr<QPrinter> ChoosePrinter(QWidget*) override {
    ++printer_questions;
    if (printer_file.isEmpty()) return nullptr;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(printer_file);
    return printer;
  }
  std::optional<BookPrintRequest> ChooseBookPrint(QWidget*, const LevelNames&, BandOffer bands,
                                                  const BookPrintRequest& last) override {
    book_starts.push_back(last);
    band_offers.push_back(bands);
    return book_request;
  }

  QString printer_file;
  int printer_questions = 0;
  std::optional<BookPrintRequest> book_request;
  std::vector<BookPrintRequest> book_starts;
  std::vector<BandOffer> band_offers;
};

}  // namespace korvani::ui::testing
