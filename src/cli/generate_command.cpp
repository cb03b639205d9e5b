// Korvani Sudoku. Licensed under the MIT licence.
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
#include "cli/item_run.h"
#include "cli/json_writer.h"
#include "cli/setter_options.h"
#include "cli/words.h"
#include "creator/core_services.h"
#include "creator/expert_book.h"
#include "creator/expert_generator.h"
#include "creator/generator.h"
#include "creator/givens_pattern.h"
#include "creator/grader.h"
#include "creator/levels.h"
#include "creator/puzzle_shape.h"
#include "creator/random_source.h"
#include "creator/setter_generator.h"
#include "engine/expert/expert_solver.h"
#include "platform/file_reading.h"

namespace korvani::cli {
namespace {

constexpr std::string_view kGenerateUsage =
    "usage: korvani-cli generate LEVEL [--size 9|16] [--count N] [--shard I/N] [--quick]\n"
    "                            [--symmetry KIND] [--pattern FILE] [--minimal]\n"
    "                            [--givens MIN-MAX] [--tries N]\n"
    "                            [--format line|sdk|ss|grid|json] [--verbose] [--json]\n"
    "                            [--jobs N] [--quiet]\n"
    "  Makes new puzzles of LEVEL (0 Easy, 1 Mild, 2 Moderate, 3 Difficult, 4 Hard,\n"
    "  or the name) and prints one per line. Every puzzle has exactly one solution\n"
    "  and, as the puzzle book asks, a ten-run grade that agrees with LEVEL.\n"
    "  Nothing is filed in the book. With korvani-cli --expert, LEVEL may also be a\n"
    "  9x9 level beyond Hard by its expert rating: Tough (3.5 to 4.9), Fiendish\n"
    "  (5.0 to 6.9) or Diabolical (7.0 to 8.9); such puzzles are minimal, with\n"
    "  exactly one solution and a rating in the band. Extreme (9.0 and up) is\n"
    "  too rare to make: book store files such puzzles, book get deals them.\n"
    "  --size 9|16  grid size (9)\n"
    "  --count N    how many puzzles (1)\n"
    "  --shard I/N  only the puzzles k of the N-way split (0 <= I < N) with\n"
    "               k mod N = I: N runs with the same --seed and --count, one for\n"
    "               each I, make together what one run makes, each puzzle once\n"
    "  --quick      the generator's own output: its last quick grade hit LEVEL,\n"
    "               but a ten-run grade may disagree (--accept, the default, is\n"
    "               still understood)\n"
    "  --symmetry KIND  the givens keep KIND: none (as designed), rotate180 (a\n"
    "               half turn), rotate90 (a quarter turn), mirror (left and right),\n"
    "               flip (top and bottom), diagonal, antidiagonal, or random (one of\n"
    "               the six drawn for each puzzle)\n"
    "  --pattern FILE  the givens stand exactly where the pattern in FILE has them:\n"
    "               81 or 256 cells in any grid form, x or a digit for a given,\n"
    "               . or 0 for an empty cell; --size follows the pattern\n"
    "  --minimal    every given is needed: taking any one away leaves two or more\n"
    "               solutions\n"
    "  --givens MIN-MAX  between MIN and MAX givens (or exactly N)\n"
    "  --tries N    the most tries for each puzzle of these four requests before\n"
    "               it is given up as not found (1000 generator calls, 3000 minimal\n"
    "               puzzles rated for a band, 200000 solution grids on a pattern)\n"
    "  --format F   line (the default), sdk (SadMan Sudoku), ss (Simple Sudoku),\n"
    "               grid (a framed grid) or json\n"
    "  --verbose    also show each puzzle's quick and ten-run grades\n"
    "  --json       one JSON object per puzzle on one line (--format json)\n"
    "  --jobs N     make puzzles on N threads (the number of cores); puzzle k\n"
    "               comes from --seed and k alone, so the output is the same for\n"
    "               any N\n"
    "  --quiet      no progress line on a terminal\n";

constexpr int kMaxCount = 1000000;

// What generate was asked for: LEVEL from the words, the rest from the
// options.
struct GenerateOptions {
  std::vector<std::string> words;  // LEVEL, and whatever else was not an option
  int level = -1;
  std::optional<ExpertBand> band;  // a level beyond Hard, in place of `level`
  int box_size = 3;
  int count = 1;
  int shard = 0;   // I of --shard I/N
  int shards = 1;  // N
  bool quick = false;
  bool verbose = false;
  bool json = false;
  OutputFormat format = OutputFormat::kLine;
  // A setter's request; any part of it set takes the setter generator.
  Symmetry symmetry = Symmetry::kNone;
  std::string pattern_file;
  bool minimal = false;
  std::optional<GivensRange> givens;
  int tries = 0;
  SetterRequest request;  // built from the above before the run

  bool SetterAsked() const {
    return symmetry != Symmetry::kNone || !pattern_file.empty() || minimal || givens.has_value();
  }
};

// Totals over the generator calls behind one printed puzzle.
struct PuzzleRecord {
  std::string puzzle;
  GeneratorStats stats;
  int generations = 0;
  int silent_level = -1;  // the accepting ten-run grade, when one was made
  int quick_level = -1;   // the report's quick grade (--verbose)
};

std::string JsonLine(const PuzzleRecord& record, const GenerateOptions& generate) {
  Json json = {{"puzzle", record.puzzle},
               {"level", generate.level},
               {"seed_index", record.stats.seed_index},
               {"grades_tried", record.stats.grades_tried},
               {"attempts", record.stats.attempts}};
  if (!generate.quick) json["generations"] = record.generations;
  if (generate.verbose) {
    json["quick_level"] = record.quick_level;
    json["silent_level"] = record.silent_level;
  }
  return CompactJson(json) + "\n";
}

std::string TextLines(const PuzzleRecord& record, const GenerateOptions& generate,
                      const LevelNames& names) {
  std::ostringstream out;
  out << WriteInFormat(record.puzzle, generate.box_size, generate.format);
  if (generate.verbose) {
    out << "  quick " << record.quick_level << " " << names.Describe(record.quick_level)
        << ", silent " << record.silent_level << " " << names.Describe(record.silent_level)
        << "; seed " << record.stats.seed_index << ", " << record.stats.grades_tried << " grades, "
        << record.stats.attempts << " attempts";
    if (!generate.quick) out << ", " << record.generations << " generations";
    out << "\n";
  }
  return std::move(out).str();
}

// Makes puzzles on one thread, with a generator and engine of its own.
class PuzzleMaker {
 public:
  PuzzleMaker(const GenerateOptions& generate, std::uint64_t seed)
      : generate_(generate), seed_(seed), services_(toolkit_, {}, seed, generate.box_size) {}

  // Puzzle number `k` of the run: it draws from a stream of its own, so it
  // is the same whichever thread, shard or machine makes it.
  ItemOutput Make(std::size_t k) {
    if (generate_.SetterAsked()) return MakeForSetter(k);
    if (generate_.band) return MakeInBand(k, *generate_.band);
    services_.random.Seed(RandomSource::StreamSeed(seed_, k));
    Generator& generator = services_.generator;
    std::optional<std::string> puzzle =
        generate_.quick ? generator.GeneratePuzzle(static_cast<Level>(generate_.level))
                        : generator.GenerateAccepted(static_cast<Level>(generate_.level));
    ItemOutput output;
    if (!puzzle) {
      output.err = "korvani-cli: generation was cancelled\n";
      output.good = false;
      return output;
    }
    PuzzleRecord record;
    record.puzzle = std::move(*puzzle);
    if (generate_.quick) {
      record.stats = generator.LastStats();
      record.generations = 1;
    } else {
      record.stats = generator.LastAcceptance().totals;
      record.generations = generator.LastAcceptance().generations;
      record.silent_level = generator.LastAcceptance().silent_level;
    }
    // The report's grades draw on from the puzzle's own stream, so they
    // change nothing for the puzzles after it.
    if (generate_.verbose) {
      record.quick_level = LevelIndex(services_.grader.TestLevel(record.puzzle, kGradeQuick));
      if (record.silent_level < 0) {
        record.silent_level = LevelIndex(services_.grader.TestLevel(record.puzzle, kGradeSilent));
      }
    }
    output.out = generate_.json ? JsonLine(record, generate_)
                                : TextLines(record, generate_, services_.level_names);
    output.err = toolkit_.TakeMessages();
    return output;
  }

 private:
  ItemOutput MakeInBand(std::size_t k, ExpertBand band) const {
    ExpertGenerator generator(RandomSource::StreamSeed(seed_, k));
    const std::optional<ExpertPuzzle> made = generator.Generate(band, kExpertAttempts);
    const int attempts = generator.LastStats().attempts;
    ItemOutput output;
    if (!made) {
      output.err = "korvani-cli: no " + std::string(ExpertBandName(band)) +
                   " puzzle turned up in " + std::to_string(attempts) + " tries\n";
      output.good = false;
      return output;
    }
    const std::string rating = expert::FormatRating(made->rating);
    if (generate_.json) {
      const Json json = {{"puzzle", made->grid},
                         {"level", ExpertBandName(band)},
                         {"rating", Json::parse(rating)},
                         {"attempts", attempts}};
      output.out = CompactJson(json) + "\n";
      return output;
    }
    output.out = WriteInFormat(made->grid, 3, generate_.format);
    if (generate_.verbose) {
      output.out +=
          "  rating " + rating + "; " + std::to_string(attempts) + " minimal puzzles rated\n";
    }
    return output;
  }

  ItemOutput MakeForSetter(std::size_t k) {
    services_.random.Seed(RandomSource::StreamSeed(seed_, k));
    SetterGenerator setter(services_.generator, services_.grader, services_.engine,
                           services_.random);
    const SetterRequest& request = generate_.request;
    const SetterResult made = setter.Make(request);
    ItemOutput output;
    if (made.outcome != SetterOutcome::kMade) {
      output.err = "korvani-cli: generate: no " + DescribeRequest(request) + " turned up in " +
                   std::to_string(made.tries) + (made.tries == 1 ? " try" : " tries") + "\n";
      output.good = false;
      return output;
    }
    const std::string level =
        generate_.band ? std::string(ExpertBandName(*generate_.band)) : std::string();
    if (generate_.format == OutputFormat::kJson) {
      Json json = {{"puzzle", made.puzzle},
                   {"symmetry", SymmetryName(made.symmetry)},
                   {"givens", CountGivens(made.puzzle)},
                   {"tries", made.tries}};
      if (generate_.band) {
        json["level"] = level;
        json["rating"] = Json::parse(expert::FormatRating(made.rating));
      } else {
        json["level"] = generate_.level;
      }
      output.out = CompactJson(json) + "\n";
      return output;
    }
    output.out = WriteInFormat(made.puzzle, generate_.box_size, generate_.format);
    if (generate_.verbose) {
      output.out += "  symmetry " + std::string(SymmetryName(made.symmetry)) + ", " +
                    std::to_string(CountGivens(made.puzzle)) + " givens, " +
                    std::to_string(made.tries) + (made.tries == 1 ? " try" : " tries");
      if (generate_.band) output.out += ", rating " + expert::FormatRating(made.rating);
      output.out += "\n";
    }
    output.err = toolkit_.TakeMessages();
    return output;
  }

  // "minimal rotate180 Easy puzzle on the pattern with 24 to 30 givens".
  std::string DescribeRequest(const SetterRequest& request) const {
    std::string text = request.minimal ? "minimal " : "";
    if (request.symmetry != Symmetry::kNone)
      text += std::string(SymmetryName(request.symmetry)) + " ";
    text += generate_.band ? std::string(ExpertBandName(*generate_.band))
                           : services_.level_names[generate_.level];
    text += " puzzle";
    if (!request.pattern.empty()) text += " on the pattern";
    if (generate_.givens) {
      text += " with " + std::to_string(request.givens.fewest) + " to " +
              std::to_string(request.givens.most) + " givens";
    }
    return text;
  }

  const GenerateOptions& generate_;
  std::uint64_t seed_;
  BufferedToolkit toolkit_;
  CoreServices services_;
};

// "I/N" with 0 <= I < N; false for anything else.
bool ParseShard(std::string_view text, int& shard, int& shards) {
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) return false;
  const std::optional<long long> i = ParseWholeNumber(text.substr(0, slash));
  const std::optional<long long> n = ParseWholeNumber(text.substr(slash + 1));
  if (!i || !n || *n < 1 || *n > kMaxCount || *i < 0 || *i >= *n) return false;
  shard = static_cast<int>(*i);
  shards = static_cast<int>(*n);
  return true;
}

// LEVEL from the words and what it asks of the rest; 0 when they are
// good, else the exit status after a message.
int CheckLevel(GenerateOptions& generate, const GlobalOptions& global, std::ostream& err) {
  const auto usage_error = [&err](const std::string& what) {
    return UsageError(err, "generate", what);
  };
  const LevelNames names;
  if (generate.words.empty()) return usage_error("needs a LEVEL");
  if (generate.words.size() > 1) {
    return usage_error("takes one LEVEL, not also '" + generate.words[1] + "'");
  }
  const std::string& word = generate.words.front();
  const std::optional<int> level = ParseMenuLevel(word, names);
  generate.band = level ? std::nullopt : ExpertBandFromName(word);
  if (!level && !generate.band) {
    return usage_error("LEVEL is " + std::string(kLevelWords) + ", not '" + word + "'");
  }
  generate.level = level.value_or(0);
  if (!generate.band) return 0;
  const std::string band(ExpertBandName(*generate.band));
  if (global.techniques != TechniqueSet::kExpert) {
    return usage_error(
        band + " is a level of the expert techniques: korvani-cli --expert generate " + band);
  }
  if (!MadeWhenBookEmpty(*generate.band)) {
    return usage_error(band + " puzzles are too rare to make; file some with korvani-cli " +
                       "--expert book store < FILE and deal them with korvani-cli --expert " +
                       "book get " + band);
  }
  if (generate.box_size != 3 || generate.quick) {
    return usage_error(band +
                       " is a level of 9x9 grids, made one way only (no --quick, no --size 16)");
  }
  return 0;
}

// Reads the --pattern file into the request; 0, or the exit status after a
// message. Without --size the pattern's size is the puzzles'.
int ReadPattern(GenerateOptions& generate, bool size_given, std::ostream& err) {
  if (generate.pattern_file.empty()) return 0;
  constexpr std::size_t kMaxPatternBytes = 1 << 20;
  const FileRead read = ReadRegularFile(generate.pattern_file, kMaxPatternBytes);
  const std::string where = "korvani-cli: generate: --pattern " + generate.pattern_file;
  if (read.status != FileReadStatus::kOk) {
    err << where << ": " << (read.problem.empty() ? "cannot be read" : read.problem) << "\n";
    return 1;
  }
  const GivensPattern pattern = ReadGivensPattern(read.content);
  if (!pattern.error.empty()) {
    err << where << ": " << pattern.error << "\n";
    return 1;
  }
  if (!size_given) generate.box_size = pattern.box_size;
  generate.request.pattern = pattern.mask;
  return 0;
}

// Builds the setter's request and checks it; 0, or the exit status after
// a message.
int CheckSetter(GenerateOptions& generate, std::ostream& err) {
  if (!generate.SetterAsked()) return 0;
  if (generate.quick) {
    return UsageError(err, "generate",
                      "--quick is the designed generator's own; it takes no --symmetry, "
                      "--pattern, --minimal or --givens");
  }
  SetterRequest& request = generate.request;
  request.level =
      generate.band ? BookLevel(*generate.band) : BookLevel(static_cast<Level>(generate.level));
  request.symmetry = generate.symmetry;
  request.minimal = generate.minimal;
  if (generate.givens) request.givens = *generate.givens;
  request.tries = generate.tries;
  const std::string problem = CheckSetterRequest(request, generate.box_size);
  if (!problem.empty()) return UsageError(err, "generate", problem);
  return 0;
}

}  // namespace

Command AddGenerateCommand(CLI::App& program) {
  auto generate = std::make_shared<GenerateOptions>();
  Command command = NewCommand(program, "generate", kGenerateUsage);
  OptionSet& declare = *command.options;
  declare.Choice("--size", generate->box_size, {{"9", 3}, {"16", 4}});
  declare.Number("--count", generate->count, 1, kMaxCount);
  declare.Value("--shard", "I/N, two whole numbers with 0 <= I < N",
                [generate](std::string_view text) {
                  return ParseShard(text, generate->shard, generate->shards);
                });
  // --accept asks for what is now the default.
  declare.Flag("--accept", [] {});
  declare.Flag("--quick", generate->quick);
  declare.Flag("--verbose", generate->verbose);
  declare.Flag("--json", generate->json);
  DeclareFormat(declare, generate->format);
  DeclareSymmetry(declare, generate->symmetry);
  declare.Text("--pattern", "a file name", generate->pattern_file);
  declare.Flag("--minimal", generate->minimal);
  declare.Value("--givens", "MIN-MAX, whole numbers with MIN <= MAX <= 256",
                [generate](std::string_view text) {
                  GivensRange range;
                  if (!ParseGivensRange(text, range)) return false;
                  generate->givens = range;
                  return true;
                });
  declare.Number("--tries", generate->tries, 1, 100000000);
  AddOperands(command, "LEVEL", generate->words);
  command.run = [generate, declared = command.options](const GlobalOptions& global, Streams io) {
    if (generate->json) generate->format = OutputFormat::kJson;
    generate->json = generate->format == OutputFormat::kJson;
    if (const int status = ReadPattern(*generate, declared->Given("--size"), io.err); status != 0) {
      return status;
    }
    if (const int status = CheckLevel(*generate, global, io.err); status != 0) return status;
    if (const int status = CheckSetter(*generate, io.err); status != 0) return status;
    if (generate->shards > 1 && !global.seed) {
      return UsageError(io.err, "generate",
                        "--shard needs --seed: every shard must work on the same run");
    }
    std::vector<std::size_t> puzzles;
    for (int k = generate->shard; k < generate->count; k += generate->shards) {
      puzzles.push_back(static_cast<std::size_t>(k));
    }
    const std::uint64_t seed = global.seed.value_or(RandomSource::ClockSeed());
    const GenerateOptions& options = *generate;
    const bool good = RunNumbered("generate", "puzzles", puzzles, global.jobs,
                                  DisplayOf(global, io), io, [&options, seed] {
                                    auto maker = std::make_shared<PuzzleMaker>(options, seed);
                                    return [maker](std::size_t k) { return maker->Make(k); };
                                  });
    return good ? 0 : 1;
  };
  return command;
}

}  // namespace korvani::cli
