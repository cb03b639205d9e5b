// Korvani Sudoku. Licensed under the MIT licence.
#include "support/cli_run.h"

#include <cstdlib>
#include <sstream>

namespace korvani::testing {

CliRun RunCliArgs(const std::vector<std::string>& args, const std::string& input,
                  cli::Terminals terminals) {
#ifdef KORVANI_CLI_PDF_MODULE_PATH
  // print loads its PDF module from beside korvani-cli, which this process
  // is not: name the one in the build tree.
  ::setenv("KORVANI_CLI_PDF_MODULE", KORVANI_CLI_PDF_MODULE_PATH, 0);
#endif
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int status = cli::RunCli(args, {in, out, err, terminals});
  return {status, out.str(), err.str()};
}

}  // namespace korvani::testing
