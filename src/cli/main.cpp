// Korvani Sudoku. Licensed under the MIT licence.
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/standard_streams.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  korvani::cli::StandardStreams streams;
  return korvani::cli::RunCli(args, streams.Get());
}
