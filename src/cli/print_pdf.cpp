// Korvani Sudoku. Licensed under the MIT licence.
//
// The PDF side of `korvani-cli print`, built as the module
// korvani-cli-pdf.so (see print_job.h for why it is apart).
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "cli/console_toolkit.h"
#include "cli/print_job.h"
#include "creator/book_level.h"
#include "creator/core_services.h"
#include "creator/grader.h"
#include "creator/levels.h"
#include "creator/random_source.h"
#include "engine/engine.h"
#include "print/print_book.h"
#include "print/print_settings.h"
#include "print/puzzle_printer.h"
#include "print_qt/pdf_print.h"

namespace korvani::cli {
namespace {

constexpr char kProductTitle[] = "Korvani Sudoku";

// Qt's own warnings go to standard error as usual, except QStandardPaths'
// complaints about the runtime folder (XDG_RUNTIME_DIR not set, or not
// private): the offscreen platform never uses it, and a batch tool's
// output should hold only its own words.
void QuietQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QStringLiteral("QStandardPaths: "))) return;
  const QByteArray text = qFormatLogMessage(type, context, message).toLocal8Bit();
  std::fprintf(stderr, "%s\n", text.constData());
}

int PrintGrids(const PrintOptions& options, const PrintJob& job, const GlobalOptions& global,
               Streams io) {
  const std::vector<std::string>& grids = job.grids;
  ConsoleToolkit toolkit(io.err);
  LevelNames names;
  std::vector<BookLevel> levels;
  if (options.caption) {
    const std::uint64_t seed = global.seed.value_or(RandomSource::ClockSeed());
    CoreServices services(toolkit, global.profile_path, seed, grids[0].size() == 81 ? 3 : 4);
    // Grid k of the input is graded with the shuffles grade gives grid k,
    // so that the same --seed captions a list as grade levels it.
    for (std::size_t k = 0; k < grids.size(); ++k) {
      services.random.Seed(RandomSource::StreamSeed(seed, job.places[k]));
      levels.push_back(services.grader.GradePuzzle(grids[k], kGradeSilent));
    }
  }

  PrintSettings settings;
  settings.ResetPrintSettings();
  const auto draw = [&](PrinterSurface& surface) {
    PuzzlePrinter printer(surface, names, kProductTitle);
    PrintBookPuzzles(grids, levels, options.per_page, options.caption, settings, printer);
  };
  if (options.pdf == kStandardOutput) {
    // Standard output holds the PDF alone, so nothing else is said there;
    // a write that fails is told as every command's is.
    std::string pdf;
    const PdfPrintResult result = RenderPdf(draw, &pdf);
    if (!result.ok) {
      io.err << "korvani-cli: print: cannot write to standard output: " << result.error << '\n';
      return 1;
    }
    io.out.write(pdf.data(), static_cast<std::streamsize>(pdf.size()));
    return 0;
  }
  const PdfPrintResult result = PrintToPdf(options.pdf, draw);
  if (!result.ok) {
    io.err << "korvani-cli: print: " << result.error << '\n';
    return 1;
  }
  const std::size_t count = grids.size();
  io.out << "Printed " << count << (count == 1 ? " puzzle" : " puzzles") << " on " << result.pages
         << (result.pages == 1 ? " page" : " pages") << " to " << options.pdf << '\n';
  return 0;
}

// Prints the job, in the application Qt's painter needs.
int PrintInApplication(const PrintOptions& options, const PrintJob& job,
                       const GlobalOptions& global, Streams io) {
  // Fonts and the PDF writer need Qt's GUI module; the offscreen platform
  // serves it without a display. A caller that already runs a GUI
  // application (the tests) keeps its own.
  if (QGuiApplication::instance() != nullptr) return PrintGrids(options, job, global, io);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const QtMessageHandler earlier = qInstallMessageHandler(QuietQtMessages);
  int argc = 1;
  char name[] = "korvani-cli";
  char* argv[] = {name, nullptr};
  int status = 0;
  {
    QGuiApplication app(argc, argv);
    status = PrintGrids(options, job, global, io);
  }
  qInstallMessageHandler(earlier);
  return status;
}

}  // namespace
}  // namespace korvani::cli

extern "C" int KorvaniPrintPdfJob(const korvani::cli::PrintOptions& options,
                                  const korvani::cli::PrintJob& job,
                                  const korvani::cli::GlobalOptions& global,
                                  korvani::cli::Streams io) {
  return korvani::cli::PrintInApplication(options, job, global, io);
}

// The entry must keep the type the loader casts it to.
[[maybe_unused]] constexpr korvani::cli::PdfJobPrinter kEntryMatchesTheLoader = &KorvaniPrintPdfJob;
