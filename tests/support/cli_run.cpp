// Korvani Sudoku. Licensed under the MIT licence.
#include "support/cli_run.h"

#include <sstream>

namespace korvani::testing {

CliRun RunCliArgs(const std::vector<std::string>& args, const std::string& input,
                  cli::Terminals terminals) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int status = cli::RunCli(args, {in, out, err, terminals});
  return {status, out.str(), err.str()};
}

}  // namespace korvani::testing
