// Korvani Sudoku. Licensed under the MIT licence.
#include <charconv>
#include <iostream>
#include <string_view>

#include "cli/commands.h"

namespace korvani::cli {
namespace {

constexpr std::string_view kUsage =
    "usage: korvani-cli [--seed N] [--profile PATH] [--expert] COMMAND [ARGS]\n"
    "\n"
    "commands:\n"
    "  solve [--guess] [--hint] [--json] [--count] [GRID...]\n"
    "                          solve grids (arguments, or one per line on stdin)\n"
    "  grade GRID... [--runs N] [--verbose] [--json] [--rating]\n"
    "                          grade grids into a level (0 Easy .. 5 Harder, 6 beyond\n"
    "                          the techniques this program uses); with --expert and\n"
    "                          --rating, also their rating on Sudoku Explainer's scale\n"
    "  generate LEVEL [--size 9|16] [--count N] [--quick] [--verbose] [--json]\n"
    "                          make new puzzles of a level (0 Easy .. 4 Hard, or the\n"
    "                          name), each with one solution\n"
    "  book count|get LEVEL|store GRID\n"
    "                          use the puzzle book of --profile PATH\n"
    "  print --pdf FILE [--per-page 1|2|4] [--caption] [GRID...]\n"
    "                          print grids into a PDF file (- for standard output)\n"
    "\n"
    "--expert switches on the expert techniques: solve explains each grid with them\n"
    "and grade --rating prints their rating on Sudoku Explainer's scale.\n"
    "Run 'korvani-cli COMMAND --help' for a command's options.\n";

}  // namespace

int RunCli(const std::vector<std::string>& args, Streams io) {
  GlobalOptions options;
  std::size_t i = 0;
  for (; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      io.out << kUsage;
      return 0;
    }
    if (a == "--version") {
      io.out << "korvani-cli " << KORVANI_VERSION << "\n";
      return 0;
    }
    if (a == "--expert") {
      options.techniques = TechniqueSet::kExpert;
      continue;
    }
    if (a == "--seed" || a == "--profile") {
      if (i + 1 >= args.size()) {
        io.err << "korvani-cli: " << a << " needs a value\n" << kUsage;
        return 2;
      }
      const std::string& value = args[++i];
      if (a == "--profile") {
        options.profile_path = value;
        continue;
      }
      std::uint64_t seed = 0;
      auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
      if (ec != std::errc() || end != value.data() + value.size()) {
        io.err << "korvani-cli: --seed takes a whole number, not '" << value << "'\n";
        return 2;
      }
      options.seed = seed;
      continue;
    }
    break;
  }
  if (i >= args.size()) {
    io.err << kUsage;
    return 2;
  }
  const std::string& command = args[i];
  std::vector<std::string> rest(args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
  if (command == "solve") return RunSolve(rest, options, io);
  if (command == "grade") return RunGrade(rest, options, io);
  if (command == "generate") return RunGenerate(rest, options, io);
  if (command == "book") return RunBook(rest, options, io);
  if (command == "print") return RunPrint(rest, options, io);
  io.err << "korvani-cli: unknown command '" << command << "'\n" << kUsage;
  return 2;
}

}  // namespace korvani::cli
