// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "cli/global_options.h"

// What `korvani-cli print` hands to its PDF side. That side draws through
// Qt and lives in a module of its own (korvani-cli-pdf.so), loaded only
// when a print runs, so that every other command starts without loading
// Qt's libraries: they cost more than solving a few thousand grids.

namespace korvani::cli {

// The --pdf name that stands for standard output.
inline constexpr std::string_view kStandardOutput = "-";

struct PrintOptions {
  std::string pdf;
  int per_page = 1;
  bool caption = false;
  std::vector<std::string> grids;
};

// The grids a print job holds.
struct PrintJob {
  std::vector<std::string> grids;   // GridStrings, all of one size
  std::vector<std::size_t> places;  // each grid's place in the input, refused grids counted
  bool all_good = true;             // no grid was refused
};

// Prints `job` into the PDF file `options` name and says so on io.out (or
// writes the PDF itself there, for "-"); returns the exit status, 0 when
// the file was written. Makes the Qt application the painter needs unless
// the process already runs one.
using PdfJobPrinter = int (*)(const PrintOptions& options, const PrintJob& job,
                              const GlobalOptions& global, Streams io);

// The name under which the module exports its PdfJobPrinter.
inline constexpr char kPdfJobPrinterSymbol[] = "KorvaniPrintPdfJob";

}  // namespace korvani::cli
