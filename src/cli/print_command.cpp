// Korvani Sudoku. Licensed under the MIT licence.
#include <ostream>
#include <string>
#include <vector>

#include "cli/commands.h"

#ifdef KORVANI_HAVE_PRINT_QT
#include <QGuiApplication>

#include "cli/console_toolkit.h"
#include "creator/grader.h"
#include "creator/grid_check.h"
#include "creator/levels.h"
#include "creator/random_source.h"
#include "engine/engine.h"
#include "engine/grid_text.h"
#include "print/print_book.h"
#include "print/print_settings.h"
#include "print/puzzle_printer.h"
#include "print_qt/pdf_print.h"
#endif

namespace korvani::cli {
namespace {

constexpr std::string_view kPrintUsage =
    "usage: korvani-cli print --pdf FILE [--per-page 1|2|4] [--caption] GRID...\n"
    "\n"
    "Prints grids into a PDF file laid out as on paper: A4 pages, one, two or\n"
    "four grids to a page, a \"Page \" number at the foot of each page.\n"
    "Grids are 81 (9x9) or 256 (16x16) characters, \"0\" or \".\" for an empty\n"
    "cell, all of the same size.\n"
    "\n"
    "  --pdf FILE      the PDF file to write (replaced only when complete)\n"
    "  --per-page N    grids to a page: 1 (the default), 2 or 4\n"
    "  --caption       print \"Korvani Sudoku - Level: <level>\" under each grid;\n"
    "                  each grid is graded afresh (ten runs, --seed fixes them),\n"
    "                  so a puzzle may print at a level next to the one it was\n"
    "                  made at\n"
    "\n"
    "Grids whose givens clash (a digit twice in a row, column or box) are refused.\n";

[[maybe_unused]] constexpr char kProductTitle[] = "Korvani Sudoku";

struct PrintOptions {
  std::string pdf;
  int per_page = 1;
  bool caption = false;
  std::vector<std::string> grids;
};

// 0 when the arguments are good, else the exit status for bad usage.
int ParseOptions(const std::vector<std::string>& args, PrintOptions& options, Streams io) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--pdf" || a == "--per-page") {
      if (i + 1 >= args.size()) {
        io.err << "korvani-cli: print: " << a << " needs a value\n" << kPrintUsage;
        return 2;
      }
      const std::string& value = args[++i];
      if (a == "--pdf") {
        options.pdf = value;
      } else if (value == "1" || value == "2" || value == "4") {
        options.per_page = value[0] - '0';
      } else {
        io.err << "korvani-cli: print: --per-page takes 1, 2 or 4, not '" << value << "'\n";
        return 2;
      }
    } else if (a == "--caption") {
      options.caption = true;
    } else if (a.starts_with("--")) {
      io.err << "korvani-cli: print: unknown option '" << a << "'\n" << kPrintUsage;
      return 2;
    } else {
      options.grids.push_back(a);
    }
  }
  if (options.pdf.empty()) {
    io.err << "korvani-cli: print: say where to write with --pdf FILE\n" << kPrintUsage;
    return 2;
  }
  if (options.grids.empty()) {
    io.err << "korvani-cli: print: no grids to print\n" << kPrintUsage;
    return 2;
  }
  return 0;
}

#ifdef KORVANI_HAVE_PRINT_QT

// Checks every grid and turns "." into "0"; false (after a message naming
// the grid) when one is bad or the sizes differ.
bool CleanGrids(std::vector<std::string>& grids, Streams io) {
  for (std::size_t k = 0; k < grids.size(); ++k) {
    std::string error;
    const auto grid = ParseGridLine(grids[k], &error);
    if (!grid) {
      io.err << "korvani-cli: print: grid " << k + 1 << " " << error << '\n';
      return false;
    }
    const int box_size = grid->size() == 81 ? 3 : 4;
    if (const std::string clash = DescribeClash(*grid, box_size); !clash.empty()) {
      io.err << "korvani-cli: print: grid " << k + 1 << " " << clash << '\n';
      return false;
    }
    if (k > 0 && grid->size() != grids[0].size()) {
      io.err << "korvani-cli: print: grid " << k + 1 << " is "
             << (grid->size() == 81 ? "9x9" : "16x16") << " but grid 1 is "
             << (grids[0].size() == 81 ? "9x9" : "16x16")
             << "; one print job holds grids of one size\n";
      return false;
    }
    grids[k] = *grid;
  }
  return true;
}

int PrintGrids(const PrintOptions& options, const GlobalOptions& global, Streams io) {
  ConsoleToolkit toolkit(io.err);
  LevelNames names;
  std::vector<int> levels;
  if (options.caption) {
    Engine engine(toolkit);
    engine.SetBoxSize(options.grids[0].size() == 81 ? 3 : 4);
    engine.InitBoard();
    RandomSource random(global.seed.value_or(RandomSource::ClockSeed()));
    Grader grader(engine, random, toolkit, names);
    for (const std::string& grid : options.grids) {
      levels.push_back(grader.GradePuzzle(grid, kGradeSilent));
    }
  }

  PrintSettings settings;
  settings.ResetPrintSettings();
  const PdfPrintResult result = PrintToPdf(options.pdf, [&](PrinterSurface& surface) {
    PuzzlePrinter printer(surface, names, kProductTitle);
    PrintBookPuzzles(options.grids, levels, options.per_page, options.caption, settings, printer);
  });
  if (!result.ok) {
    io.err << "korvani-cli: print: " << result.error << '\n';
    return 1;
  }
  const std::size_t count = options.grids.size();
  io.out << "Printed " << count << (count == 1 ? " puzzle" : " puzzles") << " on " << result.pages
         << (result.pages == 1 ? " page" : " pages") << " to " << options.pdf << '\n';
  return 0;
}

#endif

}  // namespace

int RunPrint(const std::vector<std::string>& args, const GlobalOptions& global, Streams io) {
  for (const std::string& a : args) {
    if (a == "--help" || a == "-h") {
      io.out << kPrintUsage;
      return 0;
    }
  }
  PrintOptions options;
  if (const int status = ParseOptions(args, options, io); status != 0) return status;
#ifdef KORVANI_HAVE_PRINT_QT
  if (!CleanGrids(options.grids, io)) return 1;
  // Fonts and the PDF writer need Qt's GUI module; the offscreen platform
  // serves it without a display. A caller that already runs a GUI
  // application (the tests) keeps its own.
  if (QGuiApplication::instance() != nullptr) return PrintGrids(options, global, io);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[] = "korvani-cli";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);
  return PrintGrids(options, global, io);
#else
  (void)global;
  io.err << "korvani-cli: print is not available in this build (it needs Qt)\n";
  return 2;
#endif
}

}  // namespace korvani::cli
