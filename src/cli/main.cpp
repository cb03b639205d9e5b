// Korvani Sudoku. Licensed under the MIT licence.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  // Grids are read on a thread of their own while results are written;
  // a tie would have each read flush standard output from that thread.
  std::cin.tie(nullptr);
  std::vector<std::string> args(argv + 1, argv + argc);
  const korvani::cli::Terminals terminals{.out = ::isatty(STDOUT_FILENO) == 1,
                                          .err = ::isatty(STDERR_FILENO) == 1};
  return korvani::cli::RunCli(args, {std::cin, std::cout, std::cerr, terminals});
}
