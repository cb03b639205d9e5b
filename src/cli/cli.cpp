// Korvani Sudoku. Licensed under the MIT licence.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <ostream>
#include <string_view>

#include "cli/command_line.h"
#include "cli/command_set.h"
#include "cli/commands.h"

namespace korvani::cli {
namespace {

constexpr std::string_view kUsage =
    "usage: korvani-cli [--seed N] [--profile PATH] COMMAND [ARGS]\n"
    "\n"
    "commands:\n"
    "  solve [--guess] [--hint] [--json] [--count] [--jobs N] [GRID...]\n"
    "                          solve grids (arguments, or one per line on stdin)\n"
    "  grade GRID... [--runs N] [--verbose] [--json] [--jobs N]\n"
    "                          grade grids into a level (0 Easy .. 5 Harder, 6 beyond\n"
    "                          the techniques this program uses)\n"
    "  generate LEVEL [--size 9|16] [--count N] [--shard I/N] [--quick] [--verbose]\n"
    "           [--json] [--jobs N]\n"
    "                          make new puzzles of a level (0 Easy .. 4 Hard, or the\n"
    "                          name), each with one solution\n"
    "  book count|get LEVEL|store GRID|fill LEVEL COUNT\n"
    "                          use the puzzle book of --profile PATH\n"
    "  print --pdf FILE [--per-page 1|2|4] [--caption] [GRID...]\n"
    "                          print grids into a PDF file (- for standard output)\n"
    "\n"
    "solve, grade, generate and book fill use every core (--jobs N to choose)\n"
    "and show their progress on a terminal (--quiet to hide it).\n"
    "Run 'korvani-cli COMMAND --help' for a command's options.\n";

int UsageError(std::ostream& err, const std::string& what) {
  err << "korvani-cli: " << what << "\n" << kUsage;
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
  std::string seed_text;
  GlobalOptions options;
  AddValueOption(program, "--seed", seed_text);
  AddValueOption(program, "--profile", options.profile_path);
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
    io.out << (chosen == commands.end() ? std::string(kUsage) : chosen->app->help());
    return 0;
  }
  if (version) {
    io.out << "korvani-cli " << KORVANI_VERSION << "\n";
    return 0;
  }
  if (program.count("--seed") > 0 && seed_text.empty()) {
    return UsageError(io.err, "--seed needs a value");
  }
  if (program.count("--profile") > 0 && options.profile_path.empty()) {
    return UsageError(io.err, "--profile needs a value");
  }
  if (program.count("--seed") > 0) {
    std::uint64_t value = 0;
    const auto [end, ec] =
        std::from_chars(seed_text.data(), seed_text.data() + seed_text.size(), value);
    if (ec != std::errc() || end != seed_text.data() + seed_text.size()) {
      io.err << "korvani-cli: --seed takes a whole number, not '" << seed_text << "'\n";
      return 2;
    }
    options.seed = value;
  }
  const std::vector<std::string> extras = Extras(program);
  if (chosen == commands.end()) {
    if (extras.empty()) {
      io.err << kUsage;
      return 2;
    }
    return UsageError(io.err, "unknown command '" + extras.front() + "'");
  }
  if (!extras.empty()) return UsageError(io.err, "unknown option '" + extras.front() + "'");
  return chosen->run(options, io);
}

}  // namespace korvani::cli
