// Korvani Sudoku. Licensed under the MIT licence.
#include <charconv>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/commands.h"
#include "cli/console_toolkit.h"
#include "cli/words.h"
#include "creator/generator.h"
#include "creator/grader.h"
#include "creator/levels.h"
#include "creator/random_source.h"
#include "engine/engine.h"
#include "game/core_services.h"

namespace korvani::cli {
namespace {

constexpr std::string_view kGenerateUsage =
    "usage: korvani-cli generate LEVEL [--size 9|16] [--count N] [--quick] [--verbose] [--json]\n"
    "  Makes new puzzles of LEVEL (0 Easy, 1 Mild, 2 Moderate, 3 Difficult, 4 Hard,\n"
    "  or the name) and prints one per line. Every puzzle has exactly one solution\n"
    "  and, as the puzzle book asks, a ten-run grade that agrees with LEVEL.\n"
    "  Nothing is filed in the book.\n"
    "  --size 9|16  grid size (9)\n"
    "  --count N    how many puzzles (1)\n"
    "  --quick      the generator's own output: its last quick grade hit LEVEL,\n"
    "               but a ten-run grade may disagree (--accept, the default, is\n"
    "               still understood)\n"
    "  --verbose    also show each puzzle's quick and ten-run grades\n"
    "  --json       one JSON object per puzzle on one line\n";

constexpr int kMaxCount = 1000000;

struct GenerateOptions {
  int level = -1;
  int box_size = 3;
  int count = 1;
  bool quick = false;
  bool verbose = false;
  bool json = false;
};

std::optional<int> ParseNumber(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Totals over the generator calls behind one printed puzzle.
struct PuzzleRecord {
  std::string puzzle;
  GeneratorStats stats;
  int generations = 0;
  int silent_level = -1;  // the accepting ten-run grade, when one was made
};

}  // namespace

int RunGenerate(const std::vector<std::string>& args, const GlobalOptions& options, Streams io) {
  const LevelNames names;
  GenerateOptions generate;
  auto usage_error = [&](const std::string& what) {
    io.err << "korvani-cli: " << what << "\n" << kGenerateUsage;
    return 2;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      io.out << kGenerateUsage;
      return 0;
    }
    if (a == "--accept" || a == "--quick") {
      generate.quick = generate.quick || a == "--quick";
    } else if (a == "--verbose") {
      generate.verbose = true;
    } else if (a == "--json") {
      generate.json = true;
    } else if (a == "--size" || a == "--count") {
      if (i + 1 >= args.size()) return usage_error(a + " needs a value");
      const std::string& value = args[++i];
      const std::optional<int> number = ParseNumber(value);
      if (a == "--size") {
        if (number != 9 && number != 16)
          return usage_error("--size takes 9 or 16, not '" + value + "'");
        generate.box_size = *number == 9 ? 3 : 4;
      } else {
        if (!number || *number < 1 || *number > kMaxCount) {
          return usage_error("--count takes a number from 1 to " + std::to_string(kMaxCount) +
                             ", not '" + value + "'");
        }
        generate.count = *number;
      }
    } else if (a.size() > 1 && a[0] == '-' && !ParseNumber(a)) {
      return usage_error("generate has no option '" + a + "'");
    } else if (generate.level >= 0) {
      return usage_error("generate takes one LEVEL, not also '" + a + "'");
    } else {
      const std::optional<int> level = ParseMenuLevel(a, names);
      if (!level) return usage_error("LEVEL is " + std::string(kLevelWords) + ", not '" + a + "'");
      generate.level = *level;
    }
  }
  if (generate.level < 0) return usage_error("generate needs a LEVEL");

  ConsoleToolkit toolkit(io.err);
  CoreServices services(toolkit, options.profile_path,
                        options.seed.value_or(RandomSource::ClockSeed()), generate.box_size);
  Grader& grader = services.grader;
  Generator& generator = services.generator;

  for (int n = 0; n < generate.count; ++n) {
    PuzzleRecord record;
    std::optional<std::string> puzzle = generate.quick ? generator.GeneratePuzzle(generate.level)
                                                       : generator.GenerateAccepted(generate.level);
    if (!puzzle) {
      io.err << "korvani-cli: generation was cancelled\n";
      return 1;
    }
    record.puzzle = std::move(*puzzle);
    if (generate.quick) {
      record.stats = generator.LastStats();
      record.generations = 1;
    } else {
      record.stats = generator.LastAcceptance().totals;
      record.generations = generator.LastAcceptance().generations;
      record.silent_level = generator.LastAcceptance().silent_level;
    }
    // The report grades draw from the same source as the generator, so
    // --verbose changes the puzzles that follow for a given --seed.
    int quick_level = -1;
    if (generate.verbose) {
      quick_level = grader.TestLevel(record.puzzle, kGradeQuick);
      if (record.silent_level < 0)
        record.silent_level = grader.TestLevel(record.puzzle, kGradeSilent);
    }
    if (generate.json) {
      io.out << "{\"puzzle\":\"" << record.puzzle << "\",\"level\":" << generate.level
             << ",\"seed_index\":" << record.stats.seed_index
             << ",\"grades_tried\":" << record.stats.grades_tried
             << ",\"attempts\":" << record.stats.attempts;
      if (!generate.quick) io.out << ",\"generations\":" << record.generations;
      if (generate.verbose) {
        io.out << ",\"quick_level\":" << quick_level << ",\"silent_level\":" << record.silent_level;
      }
      io.out << "}\n";
      continue;
    }
    io.out << record.puzzle << "\n";
    if (generate.verbose) {
      io.out << "  quick " << quick_level << " " << names.Describe(quick_level) << ", silent "
             << record.silent_level << " " << names.Describe(record.silent_level) << "; seed "
             << record.stats.seed_index << ", " << record.stats.grades_tried << " grades, "
             << record.stats.attempts << " attempts";
      if (!generate.quick) io.out << ", " << record.generations << " generations";
      io.out << "\n";
    }
  }
  return 0;
}

}  // namespace korvani::cli
