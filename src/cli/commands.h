// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace korvani::cli {

// Options that come before the subcommand and apply to all of them.
struct GlobalOptions {
  std::optional<std::uint64_t> seed;  // --seed N; the clock otherwise
  std::string profile_path;           // --profile PATH; the default book otherwise
};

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
