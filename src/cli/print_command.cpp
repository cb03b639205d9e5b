// Korvani Sudoku. Licensed under the MIT licence.
#include <ostream>

#include "cli/commands.h"

namespace korvani::cli {

int RunPrint(const std::vector<std::string>&, const GlobalOptions&, Streams io) {
  io.err << "korvani-cli: print is not available yet\n";
  return 2;
}

}  // namespace korvani::cli
