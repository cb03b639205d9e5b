// Korvani Sudoku. Licensed under the MIT licence.
#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/command_line.h"
#include "cli/command_set.h"
#include "cli/console_toolkit.h"
#include "cli/expert_report.h"
#include "cli/item_run.h"
#include "cli/json_writer.h"
#include "creator/core_services.h"
#include "creator/grader.h"
#include "creator/levels.h"
#include "creator/random_source.h"

namespace korvani::cli {
namespace {

constexpr std::string_view kGradeUsage =
    "usage: korvani-cli grade [--runs N] [--verbose] [--json] [--jobs N] [--quiet] [--rating]\n"
    "                         [GRID...]\n"
    "  Grades each grid (81 or 256 characters, 0 or . for an empty cell) into a\n"
    "  level and prints the level index and name: 0 Easy, 1 Mild, 2 Moderate,\n"
    "  3 Difficult, 4 Hard, 5 Harder, 6 beyond the techniques this program uses\n"
    "  (they cannot finish it, or only with great effort). Without GRID, grades the\n"
    "  first word of every line of standard input.\n"
    "  --runs N   solve N shuffled copies instead of 10\n"
    "  --verbose  show every run, the averages and x\n"
    "  --json     one JSON object per grid on one line\n"
    "  --jobs N   grade on N threads (the number of cores); the output keeps the\n"
    "             input's order, and each grid's shuffles come from --seed and its\n"
    "             place in the input, so they are the same for any N\n"
    "  --quiet    no progress line on a terminal\n"
    "  --rating   with korvani-cli --expert: also the rating on Sudoku Explainer's\n"
    "             scale from the expert techniques (9x9 grids), in JSON as \"rating\"\n";

constexpr int kMaxRuns = 100000;

struct GradeCommandLine {
  int runs = 0;  // 0: as the silent mode does (ten)
  bool verbose = false;
  bool json = false;
  bool rating = false;
  std::vector<std::string> grids;
};

std::string FormatDouble(double value) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

// x is a score average times a trail average over 100: a whole number is
// written as one (1500, not 1500.0), the others with their shortest digits.
Json XValue(double x) {
  if (std::floor(x) == x && std::fabs(x) < 1e15) return static_cast<long long>(x);
  return x;
}

std::string JsonReport(const std::string& grid, const GradeReport& report, const LevelNames& names,
                       const expert::ExpertRating* rating) {
  Json runs = Json::array();
  for (const GradeRun& run : report.runs) {
    runs.push_back(
        {{"grid", run.grid}, {"solved", run.solved}, {"score", run.score}, {"trail", run.trail}});
  }
  Json json = {{"grid", grid},
               {"level", LevelIndex(report.level)},
               {"name", names.Describe(report.level)},
               {"runs", std::move(runs)},
               {"score_avg", report.score_average},
               {"trail_avg", report.trail_average},
               {"x", XValue(report.x)}};
  if (rating != nullptr) {
    json["rating"] = RatingJson(*rating);
    json["rating_technique"] = HardestTechnique(*rating);
  }
  return CompactJson(json) + "\n";
}

std::string TextReport(const std::string& grid, const GradeReport& report, const LevelNames& names,
                       bool verbose, const expert::ExpertRating* rating) {
  std::ostringstream out;
  if (verbose) {
    out << "grid " << grid << "\n";
    for (std::size_t i = 0; i < report.runs.size(); ++i) {
      const GradeRun& run = report.runs[i];
      out << "run " << i + 1 << ": " << run.grid << (run.solved ? " solved" : " unsolved")
          << " score " << run.score << " trail " << (run.trail.empty() ? "-" : run.trail) << "\n";
    }
    out << "score average " << report.score_average << ", trail average " << report.trail_average
        << ", x " << FormatDouble(report.x) << "\n";
  }
  out << LevelIndex(report.level) << " " << names.Describe(report.level);
  if (rating != nullptr) out << "; " << RatingText(*rating);
  out << "\n";
  return std::move(out).str();
}

// Grades grids on one thread, with a grader and engine of its own.
class GridGrader {
 public:
  GridGrader(const GradeCommandLine& line, int runs, std::uint64_t seed)
      : line_(line), seed_(seed), services_(toolkit_, {}, seed) {
    services_.grader.SetRunsOverride(runs);
  }

  ItemOutput Grade(std::size_t index, const ParsedGrid& parsed) {
    if (services_.BoxSize() != parsed.box_size) services_.SetBoxSize(parsed.box_size);
    services_.random.Seed(RandomSource::StreamSeed(seed_, index));
    services_.grader.GradePuzzle(parsed.grid, kGradeSilent);
    const GradeReport& report = services_.grader.LastReport();
    // The expert set rates 9x9 grids; Rate reports a 16x16 grid as a bad
    // grid, which the rating text names.
    std::optional<expert::ExpertRating> rating;
    if (line_.rating) rating = expert::ExpertSolver().Rate(parsed.grid);
    const expert::ExpertRating* shown = rating ? &*rating : nullptr;
    ItemOutput output;
    output.out = line_.json
                     ? JsonReport(parsed.grid, report, services_.level_names, shown)
                     : TextReport(parsed.grid, report, services_.level_names, line_.verbose, shown);
    output.err = toolkit_.TakeMessages();
    return output;
  }

 private:
  const GradeCommandLine& line_;
  std::uint64_t seed_;
  BufferedToolkit toolkit_;
  CoreServices services_;
};

}  // namespace

Command AddGradeCommand(CLI::App& program) {
  auto line = std::make_shared<GradeCommandLine>();
  Command command = NewCommand(program, "grade", kGradeUsage);
  OptionSet& declare = *command.options;
  declare.Number("--runs", line->runs, 1, kMaxRuns);
  declare.Flag("--verbose", line->verbose);
  declare.Flag("--json", line->json);
  declare.Flag("--rating", line->rating);
  AddOperands(command, "GRID", line->grids);
  command.run = [line](const GlobalOptions& global, Streams io) {
    if (line->rating && global.techniques != TechniqueSet::kExpert) {
      return UsageError(
          io.err, "grade",
          "--rating needs the expert techniques: korvani-cli --expert grade --rating");
    }
    const std::uint64_t seed = global.seed.value_or(RandomSource::ClockSeed());
    const GradeCommandLine& options = *line;
    return RunGrids("grade", line->grids, global.jobs, DisplayOf(global, io), io, [&options, seed] {
      auto grader = std::make_shared<GridGrader>(options, options.runs, seed);
      return [grader](std::size_t index, const ParsedGrid& parsed) {
        return grader->Grade(index, parsed);
      };
    });
  };
  return command;
}

}  // namespace korvani::cli
