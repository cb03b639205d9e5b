// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace korvani::cli {

// Which of the output streams are terminals: a long run shows its progress
// line only on a terminal, and erases it before it writes results there.
struct Terminals {
  bool out = false;
  bool err = false;
};

// The streams a command talks to; the tests hand in string streams.
struct Streams {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  Terminals terminals{};
};

// Runs a whole command line (without the program name) and returns the
// exit status: 0 success, 1 bad input, 2 bad usage.
int RunCli(const std::vector<std::string>& args, Streams io);

}  // namespace korvani::cli
