// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include "cli/command_line.h"

// The subcommands of korvani-cli, each added to the program's command line
// by its own file.

namespace korvani::cli {

Command AddSolveCommand(CLI::App& program);
Command AddGradeCommand(CLI::App& program);
Command AddGenerateCommand(CLI::App& program);
Command AddBookCommand(CLI::App& program);
Command AddPrintCommand(CLI::App& program);

}  // namespace korvani::cli
