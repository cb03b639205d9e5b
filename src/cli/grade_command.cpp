// Korvani Sudoku. Licensed under the MIT licence.
#include <ostream>

#include "cli/commands.h"

namespace korvani::cli {

int RunGrade(const std::vector<std::string>&, const GlobalOptions&, Streams io) {
  io.err << "korvani-cli: grade is not available yet\n";
  return 2;
}

}  // namespace korvani::cli
