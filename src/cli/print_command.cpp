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
#include "cli/pdf_module.h"
#include "cli/print_job.h"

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

std::string SizeName(int box_size) { return box_size == 3 ? "9x9" : "16x16"; }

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

int RunPrint(const PrintOptions& options, const GlobalOptions& global, Streams io) {
  if (options.pdf.empty()) return UsageError(io.err, "print", "say where to write with --pdf FILE");
  PrintJob job;
  if (const int status = ReadPrintJob(options, job, io); status != 0) return status;
#ifdef KORVANI_HAVE_PRINT_QT
  std::string why;
  const PdfJobPrinter print_pdf = LoadPdfJobPrinter(&why);
  if (print_pdf == nullptr) {
    io.err << "korvani-cli: print is not available: " << why << '\n';
    return 2;
  }
  // The good grids are printed all the same; the run still fails for the
  // others, which have been named.
  const int status = print_pdf(options, job, global, io);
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
