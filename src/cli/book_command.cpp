// Korvani Sudoku. Licensed under the MIT licence.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>

#include "cli/book_fill.h"
#include "cli/command_line.h"
#include "cli/command_set.h"
#include "cli/console_toolkit.h"
#include "cli/grid_input.h"
#include "cli/setter_options.h"
#include "cli/words.h"
#include "creator/core_services.h"
#include "creator/expert_book.h"
#include "creator/generator.h"
#include "creator/grader.h"
#include "creator/grid_check.h"
#include "creator/levels.h"
#include "creator/puzzle_book.h"
#include "creator/random_source.h"
#include "engine/engine.h"
#include "engine/expert/expert_solver.h"
#include "profile/profile_store.h"

namespace korvani::cli {
namespace {

constexpr std::string_view kBookUsage =
    "usage: korvani-cli book count [--size 9|16]\n"
    "       korvani-cli book get LEVEL [--size 9|16] [--symmetry KIND]\n"
    "       korvani-cli book store [GRID...]\n"
    "       korvani-cli book fill LEVEL COUNT [--size 9|16] [--symmetry KIND] [--jobs N]\n"
    "                                   [--quiet]\n"
    "  The puzzle book of --profile PATH (or the default book).\n"
    "  count  the number of puzzles of each level, for both sizes or the one\n"
    "         given; Harder and level 6 (beyond the techniques this program\n"
    "         uses), the levels beyond Hard and each level's symmetric puzzles\n"
    "         (\"9x9 Easy (rotate180) 12\") only when the book holds some\n"
    "  get    a puzzle of LEVEL (0 to 4 or the name), relabelled and shuffled;\n"
    "         one is made and filed when the level has none to offer. With\n"
    "         korvani-cli --expert, LEVEL may also be a 9x9 level beyond Hard by\n"
    "         its expert rating: Tough (3.5 to 4.9), Fiendish (5.0 to 6.9),\n"
    "         Diabolical (7.0 to 8.9) or Extreme (9.0 and up; these are too rare\n"
    "         to make, so only those filed by store are dealt)\n"
    "  store  grade each GRID (or each line of standard input when none is\n"
    "         given) and file it under its level; a grid without exactly one\n"
    "         solution is refused. With korvani-cli --expert, a 9x9 puzzle\n"
    "         rated in a level beyond Hard is filed under that level\n"
    "  fill   make COUNT new puzzles of LEVEL on N threads (the number of cores)\n"
    "         and file them, a batch at a time, each graded and filed as store\n"
    "         does; a puzzle the book holds already is skipped, and one that\n"
    "         grades another level when filed goes to that level. Safe while\n"
    "         the program or another command files into the same book.\n"
    "  --symmetry KIND  get and fill puzzles whose givens keep KIND (rotate180,\n"
    "         rotate90, mirror, flip, diagonal, antidiagonal, or random for one\n"
    "         drawn for each puzzle), kept in sections of their own (\"3EasyRotate180\")\n"
    "         as the window's View > Symmetry of new puzzles deals them; none (the\n"
    "         default) is the level's own section\n";

// The book's own reports (filed, already there, refused) are the command's
// answer: they are kept, for standard output on success and standard error
// otherwise. Everything else, the profile store's complaints among them,
// goes to standard error at once.
class BookToolkit final : public Toolkit {
 public:
  explicit BookToolkit(std::ostream& err) : console_(err) {}
  void ShowWaitWindow(WaitWindow) override {}
  void UnloadWaitWindow(WaitWindow) override {}
  void RunPendingEvents() override {}
  bool CancelRequested() override { return false; }
  void ShowMessage(std::string_view text, std::string_view title, MessageIcon icon) override {
    if (title.empty() && icon == MessageIcon::kNone) {
      reports_ += WithUnixLineEnds(text) + "\n";
    } else {
      console_.ShowMessage(text, title, icon);
    }
  }
  bool AskYesNo(std::string_view text) override { return console_.AskYesNo(text); }

  // Writes the reports kept so far to `out`, `prefix` before each line
  // ("korvani-cli: book store: grid 1: " for a refusal).
  void WriteReports(std::ostream& out, std::string_view prefix = "") {
    std::size_t start = 0;
    while (start < reports_.size()) {
      const std::size_t end = reports_.find('\n', start);
      out << prefix << reports_.substr(start, end - start + 1);
      start = end + 1;
    }
    reports_.clear();
  }

 private:
  ConsoleToolkit console_;
  std::string reports_;
};

std::string SizeName(int box_size) { return box_size == 3 ? "9x9" : "16x16"; }

// The lines of a section that hold a puzzle of the size, for the report:
// the book's own count also counts a line edited into something else.
int CountPuzzles(const ProfileSnapshot& book, const std::string& section, int box_size) {
  const std::vector<std::string_view> values = book.SectionValues(section);
  return static_cast<int>(std::ranges::count_if(
      values, [box_size](std::string_view value) { return IsBookForm(value, box_size); }));
}

// "9x9 Easy 3": the five levels always, Harder and level 6 only when the
// book holds some, since nothing is ever dealt from them; then the expert
// bands and the symmetric sections that hold some.
void WriteCounts(const ProfileSnapshot& book, int box_size, const LevelNames& names,
                 std::ostream& out) {
  for (int level = 0; level < kLevelCount; ++level) {
    const int count = CountPuzzles(book, std::to_string(box_size) + names[level], box_size);
    if (level > kHardestMenuLevel && count == 0) continue;
    out << SizeName(box_size) << " " << names.Describe(level) << " " << count << "\n";
  }
  // The expert bands' sections, like Harder, only when they hold some.
  if (box_size == 3) {
    for (ExpertBand band : kExpertBands) {
      const int count = CountPuzzles(book, ExpertBook::Section(band), box_size);
      if (count > 0) {
        out << SizeName(box_size) << " " << ExpertBandName(band) << " " << count << "\n";
      }
    }
  }
  // After them, the sections of symmetric puzzles that hold some: "9x9 Easy
  // (rotate180) 12", the kind as --symmetry names it.
  const auto write_symmetric = [&](std::string_view name, const std::string& section,
                                   Symmetry kind) {
    const int count = CountPuzzles(book, section, box_size);
    if (count == 0) return;
    out << SizeName(box_size) << " " << name << " (" << SymmetryName(kind) << ") " << count << "\n";
  };
  for (int level = 0; level < kLevelCount; ++level) {
    for (Symmetry kind : kSymmetricKinds) {
      write_symmetric(names.Describe(level),
                      std::to_string(box_size) + names[level] + SymmetrySectionSuffix(kind), kind);
    }
  }
  if (box_size != 3) return;
  for (ExpertBand band : kExpertBands) {
    for (Symmetry kind : kSymmetricKinds) {
      write_symmetric(ExpertBandName(band), ExpertBook::Section(band, kind), kind);
    }
  }
}

struct BookCommandLine {
  std::optional<int> size_asked;  // --size, as a box size
  Symmetry symmetry = Symmetry::kNone;
  // The words before an action, and after each action.
  std::vector<std::string> words, count_words, get_words, store_words, fill_words;
};

int UsageError(std::ostream& err, const std::string& what) {
  return cli::UsageError(err, "book", what);
}

int RunBook(const std::string& action, const std::vector<std::string>& words,
            std::optional<int> size_asked, Symmetry symmetry, const GlobalOptions& options,
            Streams io);
int RunStore(const std::vector<std::string>& grids, const GlobalOptions& options, Streams io);

}  // namespace

Command AddBookCommand(CLI::App& program) {
  auto line = std::make_shared<BookCommandLine>();
  Command command = NewCommand(program, "book", kBookUsage);
  command.options->Choice("--size", line->size_asked, {{"9", 3}, {"16", 4}});
  DeclareSymmetry(*command.options, line->symmetry);
  command.app->require_subcommand(0, 1);
  AddOperands(command, "WORDS", line->words);
  struct Action {
    const char* name;
    std::vector<std::string>* words;
    CLI::App* app = nullptr;
  };
  auto actions = std::make_shared<std::vector<Action>>(std::vector<Action>{
      {"count", &line->count_words},
      {"get", &line->get_words},
      {"store", &line->store_words},
      {"fill", &line->fill_words},
  });
  for (Action& action : *actions) {
    // --size and the global options are looked up in book, wherever they
    // stand.
    action.app = AddSubcommand(*command.app, action.name, kBookUsage);
    action.app->add_option("WORDS", *action.words);
  }
  // Words after "--" go to the action chosen before it.
  command.operands = [line, actions]() -> std::vector<std::string>& {
    for (const Action& action : *actions) {
      if (action.app->parsed()) return *action.words;
    }
    return line->words;
  };
  command.run = [line, actions](const GlobalOptions& global, Streams io) {
    const auto chosen =
        std::ranges::find_if(*actions, [](const Action& action) { return action.app->parsed(); });
    if (!line->words.empty())
      return UsageError(io.err, "has no action '" + line->words.front() + "'");
    if (chosen == actions->end()) {
      return UsageError(io.err, "needs count, get LEVEL, store [GRID...] or fill LEVEL COUNT");
    }
    const std::vector<std::string>& words = *chosen->words;
    const std::string action = chosen->name;
    if (line->symmetry != Symmetry::kNone && action != "fill" && action != "get") {
      return UsageError(io.err, "--symmetry is for get and fill");
    }
    if (action == "fill") {
      if (words.size() != 2) return UsageError(io.err, "fill takes LEVEL and COUNT");
      const LevelNames names;
      const std::optional<int> level = ParseMenuLevel(words[0], names);
      if (!level) {
        return UsageError(io.err,
                          "LEVEL is " + std::string(kLevelWords) + ", not '" + words[0] + "'");
      }
      const std::optional<long long> count = ParseWholeNumber(words[1]);
      if (!count || *count < 1 || *count > kMaxFillCount) {
        return UsageError(io.err, "COUNT is a number from 1 to " + std::to_string(kMaxFillCount) +
                                      ", not '" + words[1] + "'");
      }
      const std::string path =
          global.profile_path.empty() ? DefaultProfilePath() : global.profile_path;
      return RunBookFill({.path = path,
                          .level = *level,
                          .count = static_cast<int>(*count),
                          .box_size = line->size_asked.value_or(3),
                          .symmetry = line->symmetry,
                          .jobs = global.jobs,
                          .display = DisplayOf(global, io),
                          .seed = global.seed.value_or(RandomSource::ClockSeed())},
                         io);
    }
    if (action == "store") return RunStore(words, global, io);
    const std::size_t wanted = action == "count" ? 0 : 1;
    if (words.size() != wanted) {
      return UsageError(io.err,
                        action + (wanted == 0 ? " takes nothing more" : " takes one argument"));
    }
    return RunBook(action, words, line->size_asked, line->symmetry, global, io);
  };
  return command;
}

namespace {

int RunBook(const std::string& action, const std::vector<std::string>& words,
            std::optional<int> size_asked, Symmetry symmetry, const GlobalOptions& options,
            Streams io) {
  auto usage_error = [&](const std::string& what) { return UsageError(io.err, what); };
  const LevelNames names;
  int box_size = size_asked.value_or(3);
  std::optional<int> level;
  std::optional<ExpertBand> band;
  if (action == "get") {
    level = ParseMenuLevel(words[0], names);
    if (!level) band = ExpertBandFromName(words[0]);
    if (band && options.techniques != TechniqueSet::kExpert) {
      const std::string name(ExpertBandName(*band));
      return usage_error(
          name + " is a level of the expert techniques: korvani-cli --expert book get " + name);
    }
    if (band && box_size != 3) return usage_error(words[0] + " is a level of 9x9 grids only");
    if (!level && !band)
      return usage_error("LEVEL is " + std::string(kLevelWords) + ", not '" + words[0] + "'");
  }

  const std::string path =
      options.profile_path.empty() ? DefaultProfilePath() : options.profile_path;
  BookToolkit toolkit(io.err);
  CoreServices services(toolkit, path, options.seed.value_or(RandomSource::ClockSeed()), box_size);
  ProfileStore& profile = services.profile;
  PuzzleBook& book = services.book;

  if (action == "count") {
    // One read for all the counts. A book that is not there yet counts as
    // empty; one that cannot be read is an error, not a row of zeros.
    const ProfileSnapshot snapshot =
        profile.ReadProfile(path, nullptr, ProfileStore::MissingFile::kEmpty);
    if (snapshot.Status() == ProfileReadStatus::kMissing) {
      io.err << "korvani-cli: there is no puzzle book at " << path << " yet\n";
    } else if (snapshot.Status() != ProfileReadStatus::kOk) {
      return 1;
    } else {
      RemoveStaleProfileWrites(path);
    }
    for (int size : {3, 4}) {
      if (!size_asked || *size_asked == size) WriteCounts(snapshot, size, names, io.out);
    }
    return 0;
  }
  // As the window does at start-up: an empty book when there is none, and
  // the litter of killed writers cleared away.
  if (!EnsureProfileFile(path, toolkit)) return 1;
  // get: a book that cannot be read is told once, and nothing is dealt in
  // place of what it holds.
  if (!profile.ReadProfile(path).Writable()) return 1;
  // Dealt as the window's New deals it: taken from the book or made,
  // relabelled and shuffled.
  services.dealer.SetSymmetry(symmetry);
  const std::string puzzle =
      services.dealer.Deal(band ? BookLevel(*band) : BookLevel(static_cast<Level>(*level)));
  if (band) {
    toolkit.WriteReports(io.err, "korvani-cli: book get: ");
  } else if (book.FileProblem()) {
    return 1;
  } else if (puzzle.empty()) {
    io.err << "korvani-cli: no " << names[*level] << " puzzle could be read from " << path << "\n";
    return 1;
  }
  if (puzzle.empty()) return 1;
  io.out << puzzle << "\n";
  return 0;
}

// Files one grid: with the expert set, a 9x9 puzzle with one solution whose
// rating falls in a band goes under that band, as the window's Save to book
// files it; any other grid is graded and filed under its level.
StoreOutcome StoreGrid(CoreServices& services, const ParsedGrid& parsed, bool expert,
                       Toolkit& toolkit) {
  if (expert && parsed.box_size == 3 && CheckUniqueness(parsed.grid, 3) == Uniqueness::kUnique) {
    const expert::ExpertRating rating = expert::ExpertSolver{}.Rate(parsed.grid);
    const std::optional<ExpertBand> band = rating.outcome == expert::ExpertOutcome::kSolved
                                               ? BandOfRating(rating.rating)
                                               : std::nullopt;
    if (band) {
      const StoreOutcome outcome = services.expert_book.File(parsed.grid, *band);
      if (outcome == StoreOutcome::kSaved) {
        toolkit.ShowMessage("Puzzle saved as " + std::string(ExpertBandName(*band)));
      } else if (outcome == StoreOutcome::kAlreadyInBook) {
        toolkit.ShowMessage("This puzzle is already in the book");
      }
      return outcome;
    }
  }
  return services.book.StoreInBook(parsed.grid);
}

int RunStore(const std::vector<std::string>& grids, const GlobalOptions& options, Streams io) {
  const std::string path =
      options.profile_path.empty() ? DefaultProfilePath() : options.profile_path;
  std::error_code ec;
  const bool book_was_there = std::filesystem::exists(path, ec);
  BookToolkit toolkit(io.err);
  bool made_book = false;
  bool any_stored = false;
  bool all_good = true;
  const std::uint64_t seed = options.seed.value_or(RandomSource::ClockSeed());
  ReadGrids(
      "book store", grids, io.in, io.err,
      [&](const ParsedGrid& parsed, std::string_view where, std::size_t) {
        // As the window does at start-up: an empty book when there is none,
        // and the litter of killed writers cleared away.
        if (!made_book && !EnsureProfileFile(path, toolkit)) return false;
        made_book = true;
        CoreServices services(toolkit, path, seed, parsed.box_size);
        const StoreOutcome outcome =
            StoreGrid(services, parsed, options.techniques == TechniqueSet::kExpert, toolkit);
        // A refused grid and a failed write (reported by the profile store)
        // are no success; a refusal is named as a grid that cannot be read
        // is ("grid 1", "line 3").
        const bool stored =
            outcome == StoreOutcome::kSaved || outcome == StoreOutcome::kAlreadyInBook;
        if (stored) {
          toolkit.WriteReports(io.out);
        } else {
          toolkit.WriteReports(io.err, "korvani-cli: book store: " + std::string(where) + ": ");
        }
        any_stored |= stored;
        return stored;
      },
      all_good);
  // Refused grids leave no trace, not even the empty book made for them.
  if (!any_stored && made_book && !book_was_there) std::filesystem::remove(path, ec);
  return all_good ? 0 : 1;
}

}  // namespace
}  // namespace korvani::cli
