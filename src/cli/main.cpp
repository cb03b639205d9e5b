// Korvani Sudoku. Licensed under the MIT licence.
#include <csignal>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/standard_streams.h"

int main(int argc, char** argv) {
  // A write past a file-size limit then fails (EFBIG) like one on a full
  // disk: the writer removes its temporary file and says why, where the
  // signal would kill it in the middle. SIGPIPE keeps its default, which
  // ends a run whose reader has gone ("| head") quietly.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::vector<std::string> args(argv + 1, argv + argc);
  korvani::cli::StandardStreams streams;
  return korvani::cli::RunCli(args, streams.Get());
}
