// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "cli/progress_line.h"

// What the subcommands share about their command line: how CLI11 is set up
// for them, and the checks of option values, whose messages are the
// program's own.

namespace korvani::cli {

// A subcommand once its words are parsed: runs it and returns its exit
// status.
using CommandRun = std::function<int(const GlobalOptions& global, Streams io)>;

// A subcommand added to the program's command line.
struct Command {
  CLI::App* app = nullptr;
  CommandRun run;
};

// Adds the subcommand `name` to `parent`: its help (-h, --help) is `usage`
// word for word, and words it does not know are kept for the command to
// refuse in its own words (see Extras) rather than refused by CLI11.
CLI::App* AddSubcommand(CLI::App& parent, const std::string& name, std::string_view usage);

// An option that takes a value, bound to `value`. A value that is missing
// (the option last, or followed by another option) leaves `value` empty
// with the option counted, so that the command can say "--x needs a
// value" itself.
CLI::Option* AddValueOption(CLI::App& app, const std::string& name, std::string& value);

// The words of `app` that CLI11 did not take, in order.
std::vector<std::string> Extras(const CLI::App& app);

// A whole number written in decimal digits, nothing else; std::nullopt for
// anything else, or one out of range.
std::optional<long long> ParseWholeNumber(std::string_view text);

// --jobs N of the commands that work on many items, and --quiet.
struct ParallelOptions {
  std::string jobs;  // as given; the number of cores when not given
  bool quiet = false;
};

// Adds --jobs N and --quiet to `app`.
void AddParallelOptions(CLI::App& app, ParallelOptions& options);

// The number of worker threads of --jobs: the value given, or the number of
// cores. std::nullopt after writing a usage error to `err` ("korvani-cli:
// --jobs takes a number from 1 to 1024, not 'x'" and `usage`).
std::optional<int> JobsOf(const CLI::App& app, const ParallelOptions& options, std::ostream& err,
                          std::string_view usage);

// Whether a run shows its progress line: only on a terminal, and not with
// --quiet.
ProgressDisplay DisplayOf(const ParallelOptions& options, const Streams& io);

// The most --jobs takes: far more threads than cores only wastes memory.
inline constexpr int kMaxJobs = 1024;

}  // namespace korvani::cli
