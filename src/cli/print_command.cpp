// Korvani Sudoku. Licensed under the MIT licence.
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/command_line.h"
#include "cli/command_set.h"
#include "cli/grid_input.h"

#ifdef KORVANI_HAVE_PRINT_QT
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>
#include <cstdio>

#include "cli/console_toolkit.h"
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
#endif

namespace korvani::cli {
namespace {

constexpr std::string_view kPrintUsage =
    "usage: korvani-cli print --pdf FILE [--per-page 1|2|4] [--caption] [GRID...]\n"
    "\n"
    "Prints grids into a PDF file laid out as on paper: A4 pages, one, two or\n"
    "four grids to a page, a \"Page \" number at the foot of each page.\n"
    "Grids are 81 (9x9) or 256 (16x16) characters, \"0\" or \".\" for an empty\n"
    "cell, all of the same size; without GRID arguments they are read one per\n"
    "line from standard input.\n"
    "\n"
    "  --pdf FILE      the PDF file to write (replaced only when complete);\n"
    "                  - writes the PDF to standard output\n"
    "  --per-page N    grids to a page: 1 (the default), 2 or 4\n"
    "  --caption       print \"Korvani Sudoku - Level: <level>\" under each grid;\n"
    "                  each grid is graded afresh (ten runs, --seed fixes them),\n"
    "                  so a puzzle may print at a level next to the one it was\n"
    "                  made at\n"
    "\n"
    "Grids whose givens clash (a digit twice in a row, column or box) are refused.\n";

// The --pdf name that stands for standard output.
constexpr std::string_view kStandardOutput = "-";

struct PrintOptions {
  std::string pdf;
  int per_page = 1;
  bool caption = false;
  std::vector<std::string> grids;
};

std::string SizeName(int box_size) { return box_size == 3 ? "9x9" : "16x16"; }

// The grids a print job holds.
struct PrintJob {
  std::vector<std::string> grids;   // GridStrings, all of one size
  std::vector<std::size_t> places;  // each grid's place in the input, refused grids counted
  bool all_good = true;             // no grid was refused
};

// Reads the grids to print through the one grid reader into `job`. A grid
// that cannot be used is named on standard error and left out, as is one
// of the other size than the first. 0 when the job can go on (with some
// grids left out, maybe), else the exit status after a message.
int ReadPrintJob(const PrintOptions& options, PrintJob& job, Streams io) {
  int box_size = 0;
  const int read = ReadGrids(
      "print", options.grids, io.in, io.err,
      [&](const ParsedGrid& parsed, std::string_view where, std::size_t place) {
        if (box_size != 0 && parsed.box_size != box_size) {
          io.err << "korvani-cli: print: " << where << ": is " << SizeName(parsed.box_size)
                 << " but the first grid is " << SizeName(box_size)
                 << "; one print job holds grids of one size\n";
          return false;
        }
        box_size = parsed.box_size;
        job.grids.push_back(parsed.grid);
        job.places.push_back(place);
        return true;
      },
      job.all_good);
  if (read == 0 && job.all_good) {
    return UsageError(io.err, "print", "no grids to print in the arguments or on standard input");
  }
  return job.grids.empty() ? 1 : 0;
}

#ifdef KORVANI_HAVE_PRINT_QT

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

#endif

int RunPrint(const PrintOptions& options, const GlobalOptions& global, Streams io) {
  if (options.pdf.empty()) return UsageError(io.err, "print", "say where to write with --pdf FILE");
  PrintJob job;
  if (const int status = ReadPrintJob(options, job, io); status != 0) return status;
#ifdef KORVANI_HAVE_PRINT_QT
  // The good grids are printed all the same; the run still fails for the
  // others, which have been named.
  const int status = PrintInApplication(options, job, global, io);
  return status == 0 && !job.all_good ? 1 : status;
#else
  (void)global;
  io.err << "korvani-cli: print is not available in this build (it needs Qt)\n";
  return 2;
#endif
}

}  // namespace

Command AddPrintCommand(CLI::App& program) {
  auto print = std::make_shared<PrintOptions>();
  Command command = NewCommand(program, "print", kPrintUsage);
  OptionSet& declare = *command.options;
  declare.Text("--pdf", "a file name", print->pdf);
  declare.Choice("--per-page", print->per_page, {{"1", 1}, {"2", 2}, {"4", 4}});
  declare.Flag("--caption", print->caption);
  AddOperands(command, "GRID", print->grids);
  command.run = [print](const GlobalOptions& global, Streams io) {
    return RunPrint(*print, global, io);
  };
  return command;
}

}  // namespace korvani::cli
