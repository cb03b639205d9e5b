// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <string>
#include <vector>

#include "cli/commands.h"

namespace korvani::testing {

// What a run of the command line left: its exit status and what it wrote.
struct CliRun {
  int status = -1;
  std::string out, err;
};

// Runs korvani-cli's command line `args` (without the program name) in
// this process, with `input` as standard input and string streams for
// output and error; `terminals` says which of them pass for terminals.
CliRun RunCliArgs(const std::vector<std::string>& args, const std::string& input = "",
                  cli::Terminals terminals = {});

}  // namespace korvani::testing
