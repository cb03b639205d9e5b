// Korvani Sudoku. Licensed under the MIT licence.
#include <ostream>

#include "cli/commands.h"

namespace korvani::cli {

int RunBook(const std::vector<std::string>&, const GlobalOptions&, Streams io) {
  io.err << "korvani-cli: book is not available yet\n";
  return 2;
}

}  // namespace korvani::cli
