// Korvani Sudoku. Licensed under the MIT licence.
// The commands on the whole grid: the grid size, New, Reset, Clear, Load, a
// paste, "Play this grid", Test level and Save to book.
#include <filesystem>
#include <system_error>
#include <variant>

#include "creator/grid_check.h"
#include "creator/grid_file.h"
#include "creator/typed_grid.h"
#include "engine/expert/expert_solver.h"
#include "engine/grid_text.h"
#include "game/expert_hint.h"
#include "game/game_session.h"
#include "game/player_texts.h"

namespace korvani {
namespace {

// The givens a grid file records in its second field: a GridString of the
// grid's size whose every given the first field shows. Anything else is
// no record of givens, and the file loads as designed, without them.
std::string GivensOfField(const std::string& cells, const std::string& field) {
  if (field.size() != cells.size()) return std::string(cells.size(), '0');
  for (std::size_t at = 0; at < field.size(); ++at) {
    if (field[at] != '0' && field[at] != cells[at]) return std::string(cells.size(), '0');
  }
  return field;
}

// The pencil marks of a pencil-mark grid's candidates (one entry per cell,
// in DigitSet order); none for a grid without candidates.
std::vector<MarkMask> MarksOf(const std::vector<std::string>& candidates, const GridShape& shape) {
  std::vector<MarkMask> marks;
  marks.reserve(candidates.size());
  for (const std::string& digits : candidates) {
    MarkMask mask = 0;
    for (const char digit : digits) mask |= MarkBit(shape.DigitNumber(digit));
    marks.push_back(mask);
  }
  return marks;
}

// The givens of a grid as read: a pencil-mark grid tells no given from a
// digit placed since, so every cell holding one digit is a given, as the
// programs that write these grids take it; other forms record none.
std::string GivensOfPencilMarks(const std::string& grid,
                                const std::vector<std::string>& candidates) {
  return candidates.empty() ? std::string() : grid;
}

// True when the grid shows a digit or a pencil mark: something the player
// would miss.
bool HoldsAnything(const Game& game) {
  for (int cell = 1; cell <= game.Shape().CellCount(); ++cell) {
    if (!game.Cell(cell).Empty() || game.Cell(cell).marks != 0) return true;
  }
  return false;
}

}  // namespace

void GameSession::SetBoxSize(int box_size) { game_.SetBoxSize(box_size); }

void GameSession::NewPuzzle(const BookLevel& level) {
  if (std::holds_alternative<ExpertBand>(level) && game_.Shape().BoxSize() != 3) {
    toolkit_.ShowMessage(kBandsNineByNineOnly);
    return;
  }
  // As designed, New clears the grid and then asks the book; the grid on
  // screen is not touched until the dealt puzzle (or nothing) replaces it
  // in one step, so the order makes no difference to the player.
  const std::string puzzle = services_.dealer.Deal(level);
  // A band that deals nothing (its rating cancelled, or Extreme with an
  // empty book, which has said how to fill it) leaves the game as it is.
  if (puzzle.empty() && std::holds_alternative<ExpertBand>(level)) return;
  game_.StartPuzzle(puzzle, level, ClashTeller());
}

void GameSession::Reset() { Tell(game_.Reset()); }

void GameSession::Clear() { game_.Clear(); }

LoadOutcome GameSession::LoadGridFile(const std::string& path) {
  if (path.empty()) return LoadOutcome::kNotTried;
  std::string refusal;
  GridFileResult read;
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    refusal = texts::FileMissing(path);
  } else {
    read = ReadGridFile(path, game_.Shape().GridSize());
    if (!read.ok) refusal = texts::LoadRefusal(read.message, read.other_grid_size, read.detail);
  }
  if (!refusal.empty()) {
    // As designed, whatever the file holds, the grid is cleared first, so a
    // file that cannot be read leaves it empty; the game before stays one
    // Undo away.
    const bool had_game = HoldsAnything(game_);
    game_.Clear();
    toolkit_.ShowMessage(refusal);
    return had_game ? LoadOutcome::kRefusedGameCleared : LoadOutcome::kRefused;
  }
  const std::string givens = read.candidates.empty()
                                 ? GivensOfField(read.cells, read.givens_field)
                                 : GivensOfPencilMarks(read.cells, read.candidates);
  game_.LoadGrid(read.cells, givens, path, ClashTeller(), MarksOf(read.candidates, game_.Shape()));
  return LoadOutcome::kLoaded;
}

bool GameSession::EnterGridText(std::string_view text) {
  // Read as Load reads a file that is no ".kvn" line; a grid of the other
  // size switches the game over, as the player plainly wants that grid.
  ParsedGrid read = ReadGridFileText(text, GridFileForm::kAnyForm, game_.Shape().GridSize());
  if (!read.error.empty()) {
    toolkit_.ShowMessage(texts::PasteRefusal(kNotAGridFileMessage, read.error));
    return false;
  }
  const int box_size = read.box_size;
  // A pasted puzzle, one with exactly one solution, is played with its
  // digits as givens. Any other grid comes in as Load brings in a file,
  // for the player to mend and then play.
  std::optional<PuzzleLock> lock;
  if (GridHasPuzzle(read.grid)) {
    CheckOutcome check = analyst_.Check(read.grid, box_size);
    if (check.result == CheckResult::kUnique) {
      // A grid with one solution has no clashing digits: it is entered
      // whole, and graded as it will stand.
      if (services_.BoxSize() != box_size) services_.SetBoxSize(box_size);
      lock = PuzzleLock{std::move(check.solution),
                        services_.grader.GradePuzzle(read.grid, kGradeSilent)};
    }
  }
  const GridShape shape(box_size);
  game_.EnterGrid(read.grid, box_size, lock, ClashTeller(),
                  GivensOfPencilMarks(read.grid, read.candidates), MarksOf(read.candidates, shape));
  return true;
}

void GameSession::PlayThisGrid() {
  if (game_.Paused()) return;
  const std::string grid = game_.Grid();
  if (game_.HasGivens()) {
    toolkit_.ShowMessage(texts::kAlreadyPlayed);
    return;
  }
  if (!GridHasPuzzle(grid)) {
    toolkit_.ShowMessage(grid.find('0') == std::string::npos ? texts::kFullGridToPlay
                                                             : texts::kNothingToPlay);
    return;
  }
  CheckOutcome check = analyst_.Check(grid, game_.Shape().BoxSize());
  switch (check.result) {
    case CheckResult::kTooLong:
      toolkit_.ShowMessage(texts::kCheckTooLong);
      return;
    case CheckResult::kNoSolution:
      toolkit_.ShowMessage(texts::kNoSolutionToPlay);
      return;
    case CheckResult::kSeveral:
      toolkit_.ShowMessage(texts::kSeveralSolutionsToPlay);
      return;
    case CheckResult::kUnique:
      break;
  }
  const Level level = services_.grader.GradePuzzle(grid, kGradeSilent);
  game_.LockAsPuzzle({std::move(check.solution), level});
}

void GameSession::TestLevel() {
  const std::string grid = game_.Grid();
  std::string rating_line;
  if (expert_ == ExpertTechniques::kOn) {
    if (game_.Shape().BoxSize() != 3) {
      rating_line = texts::kExpertRatingNineOnly;
    } else {
      toolkit_.RunWhileWaiting(WaitWindow::kRating, [&](std::stop_token stop) {
        rating_line = ExpertRatingLine(grid, stop);
      });
    }
  }
  game_.SetTestedLevel(services_.grader.TestLevel(grid, kGradeInteractive, rating_line));
}

void GameSession::SaveToBook() {
  const std::string grid = game_.Grid();
  if (!GridHasPuzzle(grid)) {
    toolkit_.ShowMessage(texts::kNothingToSave);
    return;
  }
  if (expert_ == ExpertTechniques::kOn && game_.Shape().BoxSize() == 3 &&
      CheckUniqueness(grid, 3) == Uniqueness::kUnique) {
    std::optional<ExpertBand> band;
    const bool finished = toolkit_.RunWhileWaiting(WaitWindow::kRating, [&](std::stop_token stop) {
      const expert::ExpertRating rating = expert::ExpertSolver{}.Rate(grid, stop);
      if (rating.outcome == expert::ExpertOutcome::kSolved) band = BandOfRating(rating.rating);
    });
    if (!finished) {
      toolkit_.ShowMessage(texts::kRatingCancelledNotSaved);
      return;
    }
    if (band) {
      switch (services_.expert_book.File(grid, *band)) {
        case StoreOutcome::kSaved:
          toolkit_.ShowMessage(texts::SavedAsBand(*band));
          break;
        case StoreOutcome::kAlreadyInBook:
          toolkit_.ShowMessage(texts::kAlreadyInBook);
          break;
        case StoreOutcome::kRefused:
        case StoreOutcome::kNotWritten:
          break;  // the profile store has told the user why
      }
      return;
    }
  }
  services_.book.StoreInBook(grid);
}

}  // namespace korvani
