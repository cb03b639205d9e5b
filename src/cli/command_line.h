// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "cli/global_options.h"
#include "cli/option_set.h"
#include "cli/progress_line.h"

// What the subcommands share about their command line: how CLI11 is set up
// for them, and the one form of a usage error.

namespace korvani::cli {

// A subcommand once its words are parsed and its options read: runs it and
// returns its exit status.
using CommandRun = std::function<int(const GlobalOptions& global, Streams io)>;

// Where the words of a command that are not options go (GRID..., LEVEL):
// the list for the words after "--" too.
using OperandList = std::function<std::vector<std::string>&()>;

// A subcommand of the program's command line. Its options are declared on
// `options` and read before `run` is called, which sees only good values;
// its other words go to `operands` (see AddOperands).
struct Command {
  std::string name;
  CLI::App* app = nullptr;
  std::shared_ptr<OptionSet> options;
  OperandList operands;
  CommandRun run;
};

// Adds the subcommand `name` to `parent`: its help (-h, --help) is `usage`
// word for word; words it does not know are kept for the program to refuse
// in its own words, and options it does not have are looked up in
// `parent` (the global options may stand after the command too).
CLI::App* AddSubcommand(CLI::App& parent, const std::string& name, std::string_view usage);

// A command named `name` added to `program` as AddSubcommand does, with an
// empty option set; the caller declares its options and positionals and
// sets `run`.
Command NewCommand(CLI::App& program, const std::string& name, std::string_view usage);

// The words of `command` that are not options go to `words`, in order.
void AddOperands(Command& command, const std::string& name, std::vector<std::string>& words);

// Writes a usage error in the one form every command uses, on one line:
// "korvani-cli: COMMAND: WHAT (see korvani-cli COMMAND --help)", or without
// COMMAND for the program's own options. Returns 2, the exit status of
// bad usage.
int UsageError(std::ostream& err, std::string_view command, std::string_view what);

// Whether a run shows its progress line: only on a terminal, and not with
// --quiet.
ProgressDisplay DisplayOf(const GlobalOptions& global, const Streams& io);

}  // namespace korvani::cli
