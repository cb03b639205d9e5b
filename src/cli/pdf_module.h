// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <string>

#include "cli/print_job.h"

namespace korvani::cli {

// Loads the PDF module and returns its printer; nullptr, with the reason
// in `why`, when it cannot be found or loaded. The module is looked for
// where the environment variable KORVANI_CLI_PDF_MODULE says (the tests,
// which run the commands inside other programs), beside the running
// program (the build tree), and where an install puts it relative to the
// program. It stays loaded for the rest of the process.
PdfJobPrinter LoadPdfJobPrinter(std::string* why);

}  // namespace korvani::cli
