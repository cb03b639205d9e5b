// Korvani Sudoku. Licensed under the MIT licence.
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/command_line.h"
#include "cli/command_set.h"
#include "cli/console_toolkit.h"
#include "cli/expert_report.h"
#include "cli/item_run.h"
#include "cli/json_writer.h"
#include "cli/setter_options.h"
#include "cli/words.h"
#include "engine/engine.h"
#include "engine/exhaustive_solver.h"

namespace korvani::cli {
namespace {

constexpr std::string_view kSolveUsage =
    "usage: korvani-cli solve [--guess] [--hint] [--json] [--count]\n"
    "                         [--format line|sdk|ss|grid|json] [--jobs N] [--quiet]\n"
    "                         [GRID...]\n"
    "\n"
    "Solves each grid with the human techniques and explains every step.\n"
    "Grids are 81 (9x9) or 256 (16x16) characters, \"0\" or \".\" for an empty\n"
    "cell; without GRID arguments they are read one per line from standard input\n"
    "(the first word of a line: a rating or comment after it is ignored). A GRID\n"
    "argument may also hold a grid of several lines: SadMan Sudoku's .sdk, Simple\n"
    "Sudoku's .ss, a framed grid or a pencil-mark grid (solve \"$(cat FILE)\").\n"
    "\n"
    "  --guess   allow one level of guessing when the techniques get stuck\n"
    "  --hint    stop at the first step that decides an empty cell\n"
    "  --json    one JSON object per grid on one line (--format json)\n"
    "  --format F  the grid where the solve ended, in place of the steps: line,\n"
    "            sdk (SadMan Sudoku), ss (Simple Sudoku) or grid (a framed grid);\n"
    "            a cell left with several candidates is empty; with --count, the\n"
    "            one solution (nothing for a grid with none or several)\n"
    "  --count   print how many solutions each grid has: 0, 1 or \"2 or more\"\n"
    "            (a complete search, not the human techniques)\n"
    "  --jobs N  solve on N threads (the number of cores); the output keeps\n"
    "            the input's order\n"
    "  --quiet   no progress line on a terminal\n"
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
  OutputFormat format = OutputFormat::kLine;
  bool forms_grid = false;  // --format names a grid form: the grid, not the steps
  bool FormsGrid() const { return forms_grid; }
};

// The grid where the engine's solve ended: each cell with one candidate
// left holds it, the others are empty.
std::string EndedGrid(const Engine& engine) {
  std::string grid(static_cast<std::size_t>(engine.CellCount()), '0');
  for (int cell = 1; cell <= engine.CellCount(); ++cell) {
    const std::string candidates = engine.Candidates(cell);
    if (candidates.size() == 1) grid[static_cast<std::size_t>(cell - 1)] = candidates[0];
  }
  return grid;
}

Json CandidateList(const Engine& engine) {
  Json list = Json::array();
  for (int cell = 1; cell <= engine.CellCount(); ++cell) list.push_back(engine.Candidates(cell));
  return list;
}

std::string Report(const Engine& engine, std::string_view given, bool solved,
                   const SolveCommandOptions& options) {
  if (options.json) {
    Json json = {{"grid", given},
                 {"solved", solved},
                 {"score", engine.DifficultyScore()},
                 {"trail", engine.MethodTrail()},
                 {"solutions", engine.SolutionCount()},
                 {"guess_used", engine.GuessUsed()},
                 {"candidates", CandidateList(engine)},
                 {"log", engine.SolveLog()}};
    if (options.hint) {
      json["hint"] = {{"stop", engine.HintStop()},
                      {"row", engine.HintRow()},
                      {"column", engine.HintColumn()},
                      {"digit", engine.HintDigit()},
                      {"text", engine.HintText()}};
    }
    return SpacedJson(json) + '\n';
  }
  std::ostringstream out;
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
  return std::move(out).str();
}

// Solves grids on one thread. Each grid is solved on the engine kept from
// the grid before, or on a fresh one where that engine could carry
// anything over, so that no result depends on the grids before it, nor on
// which thread solved it.
class GridSolver {
 public:
  explicit GridSolver(const SolveCommandOptions& options) : options_(options) {}

  ItemOutput Solve(const ParsedGrid& parsed) {
    ItemOutput output;
    output.out = SolveOne(parsed);
    // The engine does not talk to the user while it solves; should it
    // ever, its words go with this grid's output.
    output.err = toolkit_.TakeMessages();
    return output;
  }

 private:
  std::string SolveOne(const ParsedGrid& parsed) {
    const std::string& grid = parsed.grid;
    // The grid is echoed as it was written, dots and letter case kept.
    const std::string_view given = parsed.typed;
    if (options_.count) {
      const ExhaustiveResult found = SolveExhaustive(grid, parsed.box_size);
      if (options_.FormsGrid()) {
        return found.solutions == 1
                   ? WriteInFormat(found.solution, parsed.box_size, options_.format)
                   : "";
      }
      if (options_.json) {
        const Json json = {
            {"grid", given}, {"solutions", found.solutions}, {"solution", found.solution}};
        return SpacedJson(json) + '\n';
      }
      return (found.solutions >= 2 ? "2 or more" : std::to_string(found.solutions)) + '\n';
    }
    // An engine whose last solve finished keeps nothing of it that the next
    // solve could show, so it serves the next grid of its size; one that
    // stopped for a hint would open the next log with a picture, and is
    // replaced like one of the other size.
    if (kept_ == nullptr || kept_->BoxSize() != parsed.box_size ||
        kept_->log().LastLoggedMethod() != Method::kNone) {
      kept_ = std::make_unique<Engine>();
    }
    Engine& engine = *kept_;
    engine.LoadGrid(grid, parsed.box_size);
    const bool solved =
        engine.SolveGrid({.guessing = options_.guess ? Guessing::kAllowed : Guessing::kOff,
                          .hint = options_.hint ? HintCapture::kStopAtFirst : HintCapture::kOff});
    if (options_.FormsGrid())
      return WriteInFormat(EndedGrid(engine), parsed.box_size, options_.format);
    return Report(engine, given, solved, options_);
  }

  const SolveCommandOptions& options_;
  BufferedToolkit toolkit_;
  std::unique_ptr<Engine> kept_;
};

struct SolveCommandLine {
  SolveCommandOptions options;
  std::vector<std::string> grids;
};

}  // namespace

Command AddSolveCommand(CLI::App& program) {
  auto line = std::make_shared<SolveCommandLine>();
  Command command = NewCommand(program, "solve", kSolveUsage);
  OptionSet& declare = *command.options;
  declare.Flag("--guess", line->options.guess);
  declare.Flag("--hint", line->options.hint);
  declare.Flag("--json", line->options.json);
  declare.Flag("--count", line->options.count);
  DeclareFormat(declare, line->options.format);
  AddOperands(command, "GRID", line->grids);
  command.run = [line, declared = command.options](const GlobalOptions& global, Streams io) {
    if (declared->Given("--format")) {
      if (line->options.format == OutputFormat::kJson) line->options.json = true;
      line->options.forms_grid = line->options.format != OutputFormat::kJson;
    }
    const SolveCommandOptions& options = line->options;
    if (options.forms_grid && (options.json || options.hint)) {
      return UsageError(io.err, "solve",
                        "--format " + std::string(FormatName(options.format)) +
                            " writes the grid alone: no --json or --hint");
    }
    const bool expert = global.techniques == TechniqueSet::kExpert && !options.count;
    if (expert && (options.guess || options.hint)) {
      return UsageError(io.err, "solve", "--guess and --hint are not available with --expert");
    }
    if (expert && options.forms_grid) {
      return UsageError(io.err, "solve",
                        "--format " + std::string(FormatName(options.format)) +
                            " is not available with --expert: it writes the steps and rating");
    }
    // The clash check is part of reading: the solver takes clashing givens
    // as they come and can end on a "solved" grid full of repeats.
    return RunGrids(
        "solve", line->grids, global.jobs, DisplayOf(global, io), io, [&options, expert] {
          auto solver = std::make_shared<GridSolver>(options);
          return
              [solver, expert, json = options.json](std::size_t index, const ParsedGrid& parsed) {
                if (expert) return SolveOneExpert(parsed, index + 1, json);
                return solver->Solve(parsed);
              };
        });
  };
  return command;
}

}  // namespace korvani::cli
