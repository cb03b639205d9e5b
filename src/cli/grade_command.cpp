// Korvani Sudoku. Licensed under the MIT licence.
#include <charconv>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/commands.h"
#include "cli/console_toolkit.h"
#include "cli/expert_report.h"
#include "cli/grid_input.h"
#include "creator/grader.h"
#include "creator/levels.h"
#include "creator/random_source.h"
#include "engine/engine.h"
#include "game/core_services.h"

namespace korvani::cli {
namespace {

constexpr std::string_view kGradeUsage =
    "usage: korvani-cli grade [--runs N] [--verbose] [--json] [GRID...]\n"
    "  Grades each grid (81 or 256 characters, 0 or . for an empty cell) into a\n"
    "  level and prints the level index and name: 0 Easy, 1 Mild, 2 Moderate,\n"
    "  3 Difficult, 4 Hard, 5 Harder, 6 beyond the techniques this program uses\n"
    "  (they cannot finish it, or only with great effort). Without GRID, grades the\n"
    "  first word of every line of standard input.\n"
    "  --runs N   solve N shuffled copies instead of 10\n"
    "  --verbose  show every run, the averages and x\n"
    "  --json     one JSON object per grid on one line\n"
    "  --rating   with korvani-cli --expert: also the rating on Sudoku Explainer's\n"
    "             scale from the expert techniques (9x9 grids), in JSON as \"rating\"\n";

constexpr int kMaxRuns = 100000;

struct GradeOptions {
  int runs = 0;  // 0: as the silent mode does (ten)
  bool verbose = false;
  bool json = false;
  bool rating = false;
};

std::string FormatDouble(double value) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

// Grids, trails and level names hold only letters, digits and spaces, so
// they go into JSON strings as they are.
void WriteJson(std::ostream& out, const std::string& grid, const GradeReport& report,
               const LevelNames& names, const expert::ExpertRating* rating) {
  out << "{\"grid\":\"" << grid << "\",\"level\":" << report.level << ",\"name\":\""
      << names.Describe(report.level) << "\",\"runs\":[";
  for (std::size_t i = 0; i < report.runs.size(); ++i) {
    const GradeRun& run = report.runs[i];
    out << (i ? "," : "") << "{\"grid\":\"" << run.grid
        << "\",\"solved\":" << (run.solved ? "true" : "false") << ",\"score\":" << run.score
        << ",\"trail\":\"" << run.trail << "\"}";
  }
  out << "],\"score_avg\":" << report.score_average << ",\"trail_avg\":" << report.trail_average
      << ",\"x\":" << FormatDouble(report.x);
  if (rating != nullptr) {
    out << ",\"rating\":" << RatingJson(*rating) << ",\"rating_technique\":\""
        << HardestTechnique(*rating) << "\"";
  }
  out << "}\n";
}

void WriteText(std::ostream& out, const std::string& grid, const GradeReport& report,
               const LevelNames& names, bool verbose, const expert::ExpertRating* rating) {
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
  out << report.level << " " << names.Describe(report.level);
  if (rating != nullptr) out << "; " << RatingText(*rating);
  out << "\n";
}

}  // namespace

int RunGrade(const std::vector<std::string>& args, const GlobalOptions& options, Streams io) {
  GradeOptions grade;
  std::vector<std::string> grids;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      io.out << kGradeUsage;
      return 0;
    }
    if (a == "--verbose") {
      grade.verbose = true;
    } else if (a == "--json") {
      grade.json = true;
    } else if (a == "--rating") {
      grade.rating = true;
    } else if (a == "--runs") {
      int runs = 0;
      const std::string value = i + 1 < args.size() ? args[++i] : "";
      auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), runs);
      if (ec != std::errc() || end != value.data() + value.size() || runs < 1 || runs > kMaxRuns) {
        io.err << "korvani-cli: --runs takes a number from 1 to " << kMaxRuns << ", not '" << value
               << "'\n"
               << kGradeUsage;
        return 2;
      }
      grade.runs = runs;
    } else if (IsOptionWord(a)) {
      io.err << "korvani-cli: grade has no option '" << a << "'\n" << kGradeUsage;
      return 2;
    } else {
      grids.push_back(a);
    }
  }
  if (grade.rating && options.techniques != TechniqueSet::kExpert) {
    io.err << "korvani-cli: grade --rating needs the expert techniques: korvani-cli --expert grade "
              "--rating\n";
    return 2;
  }

  ConsoleToolkit toolkit(io.err);
  CoreServices services(toolkit, options.profile_path,
                        options.seed.value_or(RandomSource::ClockSeed()));
  const LevelNames& names = services.level_names;
  Grader& grader = services.grader;
  grader.SetRunsOverride(grade.runs);

  bool all_good = true;
  const int read = ReadGrids(
      "grade", grids, io.in, io.err,
      [&](const ParsedGrid& parsed, std::string_view) {
        if (services.BoxSize() != parsed.box_size) services.SetBoxSize(parsed.box_size);
        grader.GradePuzzle(parsed.grid, kGradeSilent);
        // The expert set rates 9x9 grids; Rate reports a 16x16 grid as a
        // bad grid, which the rating text names.
        std::optional<expert::ExpertRating> rating;
        if (grade.rating) rating = expert::ExpertSolver().Rate(parsed.grid);
        const expert::ExpertRating* shown = rating ? &*rating : nullptr;
        if (grade.json) {
          WriteJson(io.out, parsed.grid, grader.LastReport(), names, shown);
        } else {
          WriteText(io.out, parsed.grid, grader.LastReport(), names, grade.verbose, shown);
        }
        return true;
      },
      all_good);
  if (read == 0) {
    io.err << "korvani-cli: grade needs at least one grid\n" << kGradeUsage;
    return 2;
  }
  return all_good ? 0 : 1;
}

}  // namespace korvani::cli
