// Korvani Sudoku. Licensed under the MIT licence.
#include "cli/book_fill.h"

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/console_toolkit.h"
#include "cli/ordered_work.h"
#include "creator/core_services.h"
#include "creator/generator.h"
#include "creator/levels.h"
#include "creator/puzzle_book.h"
#include "creator/random_source.h"
#include "profile/profile_store.h"

namespace korvani::cli {
namespace {

// A batch is filed when it holds this many puzzles or its first puzzle has
// waited this long, so that a run that is stopped keeps nearly all it made.
constexpr std::size_t kBatchPuzzles = 32;
constexpr std::chrono::seconds kBatchWait{3};

// What one worker made of puzzle k.
struct MadePuzzle {
  std::optional<PuzzleToFile> puzzle;  // nullopt: generation was cancelled or refused
  std::string messages;
};

// Makes puzzles ready for filing on one thread, with a generator, grader
// and book of its own (the book only prepares; the filing thread files).
class FillWorker {
 public:
  FillWorker(const BookFillRequest& request)
      : request_(request), services_(toolkit_, request.path, request.seed, request.box_size) {}

  MadePuzzle Make(std::size_t k) {
    services_.random.Seed(RandomSource::StreamSeed(request_.seed, k));
    MadePuzzle made;
    // No draw here without a symmetry: the designed fill, draw for draw.
    const Symmetry kind = ResolveSymmetry(request_.symmetry, services_.random);
    if (const std::optional<std::string> grid = services_.generator.GenerateAccepted(
            static_cast<Level>(request_.level), {.symmetry = kind})) {
      made.puzzle = services_.book.PrepareForFiling(*grid);
      if (made.puzzle) made.puzzle->symmetry = kind;
    }
    made.messages = toolkit_.TakeMessages();
    return made;
  }

 private:
  const BookFillRequest& request_;
  BufferedToolkit toolkit_;
  CoreServices services_;
};

// The filing side, on the calling thread: collects the puzzles in k's
// order and files them a batch at a time.
class Filer {
 public:
  Filer(const BookFillRequest& request, Streams io, ProgressLine& progress)
      : request_(request),
        io_(io),
        progress_(progress),
        services_(toolkit_, request.path, request.seed, request.box_size) {}

  // False once the run is over: enough puzzles filed, or the book failed.
  bool Take(MadePuzzle& made) {
    Say(made.messages);
    if (made.puzzle) {
      if (LevelIndex(made.puzzle->level) == request_.level) ++pending_at_level_;
      if (pending_.empty()) first_pending_ = std::chrono::steady_clock::now();
      pending_.push_back(std::move(*made.puzzle));
    }
    progress_.SetDone(static_cast<std::size_t>(filed_at_level_ + pending_at_level_));
    const bool enough = filed_at_level_ + pending_at_level_ >= request_.count;
    if (enough || pending_.size() >= kBatchPuzzles ||
        (!pending_.empty() && std::chrono::steady_clock::now() - first_pending_ >= kBatchWait)) {
      FileBatch();
    }
    return !failed_ && filed_at_level_ < request_.count;
  }

  // Files what is still pending (a run that ran out of puzzles to try).
  void Finish() {
    if (!pending_.empty() && !failed_) FileBatch();
  }

  bool Failed() const { return failed_; }

  // What was filed, for standard output.
  void Report(std::ostream& out) const {
    const LevelNames& names = services_.level_names;
    const std::string size = request_.box_size == 3 ? "9x9" : "16x16";
    out << "Filed " << filed_at_level_ << " " << size << " " << names[request_.level]
        << (filed_at_level_ == 1 ? " puzzle" : " puzzles") << " in " << request_.path << "\n";
    std::string elsewhere;
    int elsewhere_count = 0;
    for (int level = 0; level < kLevelCount; ++level) {
      const int count = filed_by_level_[static_cast<std::size_t>(level)];
      if (level == request_.level || count == 0) continue;
      elsewhere +=
          (elsewhere.empty() ? "" : ", ") + names.Describe(level) + " " + std::to_string(count);
      elsewhere_count += count;
    }
    if (elsewhere_count > 0) {
      out << "Filed " << elsewhere_count
          << " more under the level they graded when filed: " << elsewhere << "\n";
    }
    if (duplicates_ > 0) {
      out << "Skipped " << duplicates_ << (duplicates_ == 1 ? " puzzle" : " puzzles")
          << " the book held already\n";
    }
    if (filed_at_level_ < request_.count) {
      out << "Only " << filed_at_level_ << " of the " << request_.count
          << " puzzles asked for were new to the book\n";
    }
  }

 private:
  void FileBatch() {
    const std::vector<StoreOutcome> outcomes = services_.book.FileBatch(pending_);
    for (std::size_t i = 0; i < pending_.size(); ++i) {
      const int level = LevelIndex(pending_[i].level);
      switch (outcomes[i]) {
        case StoreOutcome::kSaved:
          ++filed_by_level_[static_cast<std::size_t>(level)];
          if (level == request_.level) ++filed_at_level_;
          break;
        case StoreOutcome::kAlreadyInBook:
          ++duplicates_;
          break;
        case StoreOutcome::kRefused:
        case StoreOutcome::kNotWritten:
          failed_ = true;
          break;
      }
    }
    pending_.clear();
    pending_at_level_ = 0;
    progress_.SetDone(static_cast<std::size_t>(filed_at_level_));
    Say(toolkit_.TakeMessages());
  }

  void Say(const std::string& text) {
    if (text.empty()) return;
    progress_.Clear();
    io_.err << text;
  }

  const BookFillRequest& request_;
  Streams io_;
  ProgressLine& progress_;
  BufferedToolkit toolkit_;
  CoreServices services_;
  std::vector<PuzzleToFile> pending_;
  std::chrono::steady_clock::time_point first_pending_;
  int pending_at_level_ = 0;
  int filed_at_level_ = 0;
  std::array<int, kLevelCount> filed_by_level_{};
  int duplicates_ = 0;
  bool failed_ = false;
};

}  // namespace

int RunBookFill(const BookFillRequest& request, Streams io) {
  {
    // A book that cannot be used is told once, before any work is done.
    std::ostringstream messages;
    ConsoleToolkit toolkit(messages);
    ProfileStore profile(toolkit);
    const bool usable =
        EnsureProfileFile(request.path, toolkit) && profile.ReadProfile(request.path).Writable();
    io.err << messages.str();
    if (!usable) return 1;
  }
  ProgressLine progress(io.err, request.display, "book fill", "puzzles",
                        static_cast<std::size_t>(request.count));
  Filer filer(request, io, progress);
  // Puzzles that are skipped or go to another level need more tries than
  // the count; a book that already holds whatever this seed makes must not
  // keep the run going for ever.
  const std::size_t tries = static_cast<std::size_t>(request.count) * 4 + 100;
  std::size_t next = 0;
  // One puzzle at a time: once enough are filed, whatever is under way is
  // thrown away.
  OrderedWork<std::size_t, MadePuzzle>::Run(
      request.jobs, 1,
      [&]() -> std::optional<std::size_t> {
        if (next >= tries) return std::nullopt;
        return next++;
      },
      [&request]() -> OrderedWork<std::size_t, MadePuzzle>::Worker {
        auto worker = std::make_shared<FillWorker>(request);
        return [worker](std::size_t, std::size_t& k) { return worker->Make(k); };
      },
      [&filer](std::size_t, MadePuzzle& made) { return filer.Take(made); },
      {.all_read = {}, .idle = [&progress] { progress.Refresh(); }});
  filer.Finish();
  progress.Clear();
  if (filer.Failed()) return 1;
  filer.Report(io.out);
  return 0;
}

}  // namespace korvani::cli
