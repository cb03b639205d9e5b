// Korvani Sudoku. Licensed under the MIT licence.
#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/command_line.h"
#include "cli/command_set.h"
#include "cli/commands.h"
#include "cli/global_options.h"

namespace korvani::cli {
namespace {

constexpr std::string_view kCommandsUsage =
    "commands:\n"
    "  solve [--guess] [--hint] [--json] [--count] [--jobs N] [GRID...]\n"
    "                          solve grids (arguments, or one per line on stdin)\n"
    "  grade GRID... [--runs N] [--verbose] [--json] [--jobs N] [--rating]\n"
    "                          grade grids into a level (0 Easy .. 5 Harder, 6 beyond\n"
    "                          the techniques this program uses); with --expert and\n"
    "                          --rating, also their rating on Sudoku Explainer's scale\n"
    "  generate LEVEL [--size 9|16] [--count N] [--shard I/N] [--quick] [--verbose]\n"
    "           [--json] [--jobs N]\n"
    "                          make new puzzles of a level (0 Easy .. 4 Hard, or the\n"
    "                          name), each with one solution\n"
    "  book count|get LEVEL|store GRID|fill LEVEL COUNT\n"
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

int UsageError(std::ostream& err, const std::string& what) {
  err << "korvani-cli: " << what << "\n" << Usage();
  return 2;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, Streams io) {
  CLI::App program("", "korvani-cli");
  program.set_help_flag();
  bool help = false;
  bool version = false;
  program.add_flag("-h,--help", help);
  program.add_flag("--version", version);
  GlobalOptionWords global_words;
  AddGlobalOptions(program, global_words);
  program.allow_extras();
  program.require_subcommand(0, 1);
  const std::vector<Command> commands = {
      AddSolveCommand(program), AddGradeCommand(program), AddGenerateCommand(program),
      AddBookCommand(program),  AddPrintCommand(program),
  };

  try {
    // CLI11 takes the words last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    program.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    io.out << program.help();
    return 0;
  } catch (const CLI::ParseError& e) {
    return UsageError(io.err, e.what());
  }
  const auto chosen =
      std::ranges::find_if(commands, [](const Command& command) { return command.app->parsed(); });
  if (help) {
    io.out << (chosen == commands.end() ? Usage() : chosen->app->help());
    return 0;
  }
  if (version) {
    io.out << "korvani-cli " << KORVANI_VERSION << "\n";
    return 0;
  }
  const std::string usage = Usage();
  const std::optional<GlobalOptions> options =
      CheckGlobalOptions(program, global_words, io.err, usage);
  if (!options) return 2;
  const std::vector<std::string> extras = Extras(program);
  if (chosen == commands.end()) {
    if (extras.empty()) {
      io.err << usage;
      return 2;
    }
    return UsageError(io.err, "unknown command '" + extras.front() + "'");
  }
  if (!extras.empty()) return UsageError(io.err, "unknown option '" + extras.front() + "'");
  return chosen->run(*options, io);
}

}  // namespace korvani::cli
