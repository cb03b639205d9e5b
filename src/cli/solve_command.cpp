// Korvani Sudoku. Licensed under the MIT licence.
#include <istream>
#include <memory>
#include <ostream>
#include <string>

#include "cli/commands.h"
#include "cli/console_toolkit.h"
#include "cli/expert_report.h"
#include "cli/grid_input.h"
#include "cli/json_writer.h"
#include "cli/words.h"
#include "engine/engine.h"
#include "engine/exhaustive_solver.h"

namespace korvani::cli {
namespace {

constexpr std::string_view kSolveUsage =
    "usage: korvani-cli solve [--guess] [--hint] [--json] [--count] [GRID...]\n"
    "\n"
    "Solves each grid with the human techniques and explains every step.\n"
    "Grids are 81 (9x9) or 256 (16x16) characters, \"0\" or \".\" for an empty\n"
    "cell; without GRID arguments they are read one per line from standard input\n"
    "(the first word of a line: a rating or comment after it is ignored).\n"
    "\n"
    "  --guess   allow one level of guessing when the techniques get stuck\n"
    "  --hint    stop at the first step that decides an empty cell\n"
    "  --json    one JSON object per grid on one line\n"
    "  --count   print how many solutions each grid has: 0, 1 or \"2 or more\"\n"
    "            (a complete search, not the human techniques)\n"
    "\n"
    "The \"solutions\" of the summary is not a count: it is what the deadly\n"
    "rectangles met imply (above 1: the grid has several solutions). For a solved\n"
    "grid it is a lower bound; for one not solved it means nothing. Use --count.\n"
    "Grids whose givens clash (a digit twice in a row, column or box) are refused.\n"
    "\n"
    "With korvani-cli --expert, 9x9 grids are solved with the expert techniques\n"
    "instead, easiest first and never guessing, and each ends with its rating on\n"
    "Sudoku Explainer's scale; --guess and --hint are not available then.\n";

struct SolveCommandOptions {
  bool guess = false;
  bool hint = false;
  bool json = false;
  bool count = false;
};

std::string CandidateList(const Engine& engine) {
  std::string list = "[";
  for (int cell = 1; cell <= engine.CellCount(); ++cell) {
    if (cell > 1) list += ", ";
    list += JsonString(engine.Candidates(cell));
  }
  list += "]";
  return list;
}

void Report(const Engine& engine, std::string_view given, bool solved,
            const SolveCommandOptions& options, std::ostream& out) {
  if (options.json) {
    JsonObject json;
    json.Field("grid", given)
        .Field("solved", solved)
        .Field("score", static_cast<long long>(engine.DifficultyScore()))
        .Field("trail", engine.MethodTrail())
        .Field("solutions", static_cast<unsigned long long>(engine.SolutionCount()))
        .Field("guess_used", engine.GuessUsed())
        .RawField("candidates", CandidateList(engine))
        .Field("log", engine.SolveLog());
    if (options.hint) {
      JsonObject hint;
      hint.Field("stop", engine.HintStop())
          .Field("row", engine.HintRow())
          .Field("column", engine.HintColumn())
          .Field("digit", engine.HintDigit())
          .Field("text", engine.HintText());
      json.RawField("hint", hint.Done());
    }
    out << json.Done() << '\n';
    return;
  }
  out << "Grid: " << given << '\n' << WithUnixLineEnds(engine.SolveLog()) << '\n';
  out << (solved ? "Solved" : "Not solved") << "; difficulty score " << engine.DifficultyScore()
      << "; methods " << (engine.MethodTrail().empty() ? "none" : engine.MethodTrail())
      << "; solutions " << engine.SolutionCount() << (engine.GuessUsed() ? "; guessing used" : "")
      << '\n';
  if (options.hint) {
    out << (engine.HintStop() ? "Hint: " + engine.HintText()
                              : std::string("No hint: no step decides an empty cell"))
        << '\n';
  }
  out << '\n';
}

// Solves one grid on `kept`, or on a fresh engine where `kept` could carry
// anything over, so that no result depends on the grids before it.
void SolveOne(const ParsedGrid& parsed, const SolveCommandOptions& options,
              std::unique_ptr<Engine>& kept, Toolkit& toolkit, std::ostream& out) {
  const std::string& grid = parsed.grid;
  // The grid is echoed as it was written, dots and letter case kept.
  const std::string_view given = parsed.typed;
  if (options.count) {
    const ExhaustiveResult found = SolveExhaustive(grid, parsed.box_size);
    const std::string count = found.solutions >= 2 ? "2 or more" : std::to_string(found.solutions);
    if (options.json) {
      JsonObject json;
      json.Field("grid", given)
          .Field("solutions", found.solutions)
          .Field("solution", found.solution);
      out << json.Done() << '\n';
    } else {
      out << count << '\n';
    }
    return;
  }
  // An engine whose last solve finished keeps nothing of it that the next
  // solve could show, so it serves the next grid of its size; one that
  // stopped for a hint would open the next log with a picture, and is
  // replaced like one of the other size.
  if (kept == nullptr || kept->BoxSize() != parsed.box_size ||
      kept->log().LastLoggedMethod() != Method::kNone) {
    kept = std::make_unique<Engine>(toolkit);
    kept->SetBoxSize(parsed.box_size);
    kept->InitBoard();
  }
  Engine& engine = *kept;
  engine.ClearBoard();
  for (int cell = 1; cell <= engine.CellCount(); ++cell) {
    const char ch = grid[static_cast<std::size_t>(cell - 1)];
    if (ch != '0') engine.SetGiven(cell, ch);
  }
  const bool solved =
      engine.SolveGrid({.guessing = options.guess ? Guessing::kAllowed : Guessing::kOff,
                        .hint = options.hint ? HintCapture::kStopAtFirst : HintCapture::kOff});
  Report(engine, given, solved, options, out);
}

}  // namespace

int RunSolve(const std::vector<std::string>& args, const GlobalOptions& global, Streams io) {
  SolveCommandOptions options;
  std::vector<std::string> grids;
  for (const std::string& a : args) {
    if (a == "--help" || a == "-h") {
      io.out << kSolveUsage;
      return 0;
    }
    if (a == "--guess") {
      options.guess = true;
    } else if (a == "--hint") {
      options.hint = true;
    } else if (a == "--json") {
      options.json = true;
    } else if (a == "--count") {
      options.count = true;
    } else if (IsOptionWord(a)) {
      io.err << "korvani-cli: solve: unknown option '" << a << "'\n" << kSolveUsage;
      return 2;
    } else {
      grids.push_back(a);
    }
  }

  const bool expert = global.techniques == TechniqueSet::kExpert && !options.count;
  if (expert && (options.guess || options.hint)) {
    io.err << "korvani-cli: solve: --guess and --hint are not available with --expert\n";
    return 2;
  }
  ConsoleToolkit toolkit(io.err);
  std::unique_ptr<Engine> engine;
  bool all_good = true;
  // The clash check is part of reading: the solver takes clashing givens as
  // they come and can end on a "solved" grid full of repeats.
  ReadGrids(
      "solve", grids, io.in, io.err,
      [&](const ParsedGrid& parsed, std::string_view where) {
        if (expert) return SolveOneExpert(parsed, where, options.json, io);
        SolveOne(parsed, options, engine, toolkit, io.out);
        return true;
      },
      all_good);
  io.out.flush();
  return all_good ? 0 : 1;
}

}  // namespace korvani::cli
