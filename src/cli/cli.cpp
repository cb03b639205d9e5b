// Korvani Sudoku. Licensed under the MIT licence.
#include <algorithm>
#include <new>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>

#include "cli/command_line.h"
#include "cli/command_set.h"
#include "cli/commands.h"
#include "cli/global_options.h"
#include "cli/standard_streams.h"

namespace korvani::cli {
namespace {

constexpr std::string_view kCommandsUsage =
    "commands:\n"
    "  solve [--guess] [--hint] [--json] [--count] [GRID...]\n"
    "                          solve grids (arguments, or one per line on stdin)\n"
    "  grade [--runs N] [--verbose] [--json] [--rating] [GRID...]\n"
    "                          grade grids into a level (0 Easy .. 5 Harder, 6 beyond\n"
    "                          the techniques this program uses); with --expert and\n"
    "                          --rating, also their rating on Sudoku Explainer's scale\n"
    "  generate LEVEL [--size 9|16] [--count N] [--shard I/N] [--quick] [--verbose]\n"
    "           [--json]\n"
    "                          make new puzzles of a level (0 Easy .. 4 Hard, or the\n"
    "                          name), each with one solution\n"
    "  book count|get LEVEL|store [GRID...]|fill LEVEL COUNT\n"
    "                          use the puzzle book of --profile PATH\n"
    "  print --pdf FILE [--per-page 1|2|4] [--caption] [GRID...]\n"
    "                          print grids into a PDF file (- for standard output)\n"
    "\n"
    "--expert switches on the expert techniques: solve explains each grid with them\n"
    "and grade --rating prints their rating on Sudoku Explainer's scale.\n"
    "solve, grade, generate and book fill use every core (--jobs N to choose)\n"
    "and show their progress on a terminal (--quiet to hide it).\n"
    "Run 'korvani-cli COMMAND --help' for a command's options.\n";

std::string Usage() {
  return "usage: korvani-cli " + std::string(kGlobalUsage) + " COMMAND [ARGS]\n\n" +
         std::string(kCommandsUsage);
}

// The words CLI11 left over in `app` and in the subcommands chosen under
// it, in order, without the "--" that ends the options.
void CollectExtras(const CLI::App& app, std::vector<std::string>& extras) {
  for (const std::string& word : app.remaining()) {
    if (word != "--") extras.push_back(word);
  }
  for (const CLI::App* chosen : app.get_subcommands()) CollectExtras(*chosen, extras);
}

bool IsOptionWord(std::string_view word) { return word.size() > 1 && word.front() == '-'; }

// Parses the words, reads the options and runs the command chosen. Sets
// `command` to its name once one is chosen. Every word after the first
// "--" is an operand of the command (a grid, a level), whatever it looks
// like: they are kept from CLI11, which does not always hand them to the
// command.
int RunCommandLine(const std::vector<std::string>& args, Streams io, std::string& command) {
  const auto mark = std::ranges::find(args, "--");
  const std::vector<std::string> before(args.begin(), mark);
  const std::vector<std::string> operands(mark == args.end() ? mark : mark + 1, args.end());

  CLI::App program("", "korvani-cli");
  program.set_help_flag();
  program.allow_extras();
  program.require_subcommand(0, 1);
  OptionSet program_options(program);
  program_options.Flag("-h,--help", [] {});
  program_options.Flag("--version", [] {});
  GlobalOptions global = DefaultGlobalOptions();
  AddGlobalOptions(program_options, global);
  const std::vector<Command> commands = {
      AddSolveCommand(program), AddGradeCommand(program), AddGenerateCommand(program),
      AddBookCommand(program),  AddPrintCommand(program),
  };

  try {
    // CLI11 takes the words last first.
    std::vector<std::string> reversed(before.rbegin(), before.rend());
    program.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    for (const Command& c : commands) {
      if (c.app->parsed()) command = c.name;
    }
    io.out << program.help();
    return 0;
  } catch (const CLI::ParseError&) {
    // Every option is declared so that CLI11 keeps what it cannot take
    // for the checks below; should it refuse something all the same, its
    // own words are not the program's.
    return UsageError(io.err, "", "cannot make sense of the command line");
  }
  const auto chosen =
      std::ranges::find_if(commands, [](const Command& c) { return c.app->parsed(); });
  if (chosen != commands.end()) command = chosen->name;

  // Help and the version are given whatever else the words hold.
  if (program_options.Given("--help")) {
    io.out << (chosen == commands.end() ? Usage() : chosen->app->help());
    return 0;
  }
  if (program_options.Given("--version")) {
    io.out << "korvani-cli " << KORVANI_VERSION << "\n";
    return 0;
  }
  std::vector<std::string> extras;
  CollectExtras(program, extras);
  const auto unknown = std::ranges::find_if(extras, IsOptionWord);
  if (unknown != extras.end()) {
    return UsageError(io.err, command, "unknown option '" + *unknown + "'");
  }
  if (const std::string problem = program_options.Read(); !problem.empty()) {
    return UsageError(io.err, "", problem);
  }
  if (chosen == commands.end()) {
    if (!extras.empty()) return UsageError(io.err, "", "unknown command '" + extras.front() + "'");
    if (!operands.empty() && operands.front() != "--") {
      // "korvani-cli -- solve GRID": the first operand names the command.
      std::vector<std::string> again = before;
      again.push_back(operands.front());
      again.push_back("--");
      again.insert(again.end(), operands.begin() + 1, operands.end());
      return RunCommandLine(again, io, command);
    }
    io.err << Usage();
    return 2;
  }
  if (const std::string problem = chosen->options->Read(); !problem.empty()) {
    return UsageError(io.err, command, problem);
  }
  // Every command takes its other words as operands; nothing should be
  // left, but a word is never dropped unsaid.
  if (!extras.empty()) return UsageError(io.err, command, "unexpected '" + extras.front() + "'");
  std::vector<std::string>& words = chosen->operands();
  words.insert(words.end(), operands.begin(), operands.end());
  return chosen->run(global, io);
}

// Ends the run as far as the streams go: a write to standard output that
// failed is said on standard error, and a failed write to either makes a
// run that went well fail.
int FinishStreams(const std::string& command, int status, Streams io) {
  io.out.flush();
  if (!io.out) {
    io.err << "korvani-cli: " << (command.empty() ? "" : command + ": ")
           << "cannot write to standard output: " << StreamProblem(io.out) << "\n";
    if (status == 0) status = 1;
  }
  io.err.flush();
  if (!io.err && status == 0) status = 1;
  return status;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, Streams io) {
  std::string command;
  int status = 0;
  try {
    status = RunCommandLine(args, io, command);
  } catch (const std::bad_alloc&) {
    io.out.flush();
    io.err << "korvani-cli: " << (command.empty() ? "" : command + ": ") << "out of memory\n";
    status = 1;
  } catch (const std::system_error& e) {
    // Threads that cannot be started, above all.
    io.out.flush();
    io.err << "korvani-cli: " << (command.empty() ? "" : command + ": ") << e.code().message()
           << "\n";
    status = 1;
  }
  return FinishStreams(command, status, io);
}

}  // namespace korvani::cli
