// Korvani Sudoku. Licensed under the MIT licence.
// The commands on the whole grid: New, Reset, Clear, Load, paste, Test
// level, Solve, Hint, Check and Save to book.
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "creator/grid_check.h"
#include "creator/shuffle.h"
#include "engine/expert/expert_solver.h"
#include "engine/grid_file.h"
#include "engine/grid_text.h"
#include "game/expert_hint.h"
#include "game/game.h"

namespace korvani {
namespace {

constexpr std::string_view kGridExtension = ".kvn";

// A file that is not a grid file by name may still hold a grid copied from
// a web page or a forum post; it is read as a paste of its text would be.
GridFileResult WithPastedForms(const std::string& path, GridFileResult read, int grid_size) {
  if (read.ok || read.detail.empty() || path.find(kGridExtension) != std::string::npos) {
    return read;
  }
  std::optional<std::string> grid = ParseGridText(read.text, grid_size, nullptr);
  if (!grid) return read;
  GridFileResult pasted;
  pasted.ok = true;
  pasted.cells = std::move(*grid);
  return pasted;
}

}  // namespace

void Game::ClearGrid(bool reset_caption) {
  givens_.assign(static_cast<std::size_t>(shape_.CellCount()), '0');
  for (int cell = 1; cell <= shape_.CellCount(); ++cell) {
    HandleChange(cell, '\0');
    At(cell).ink = Ink::kGiven;
  }
  if (reset_caption) {
    caption_ = LevelCaption{};
    dealt_level_.reset();
  }
}

void Game::WriteGrid(std::string_view grid, WriteAs as) {
  const int count = std::min(shape_.CellCount(), static_cast<int>(grid.size()));
  for (int cell = 1; cell <= count; ++cell) {
    const char ch = grid[static_cast<std::size_t>(cell - 1)];
    HandleChange(cell, ch == '\0' ? ' ' : ch);
    if (as == WriteAs::kGivens && ch != '0') givens_[static_cast<std::size_t>(cell - 1)] = ch;
  }
}

void Game::StartFresh() {
  for (int cell = 1; cell <= shape_.CellCount(); ++cell) At(cell).marks = 0;
  history_.Clear();
  ClearWrong();
  hint_cell_ = 0;
  clock_.Restart();
  ScoreGrid(givens_);
}

void Game::ScoreGrid(const std::string& grid) {
  if (GridHasPuzzle(grid)) {
    score_ = analyst_.Score(grid, shape_.BoxSize());
  } else {
    score_.reset();
  }
}

void Game::SetBoxSize(int box_size) {
  if (box_size == shape_.BoxSize() || (box_size != 3 && box_size != 4)) return;
  services_.SetBoxSize(box_size);
  Resize(box_size);
  StartFresh();
  Notify(GameChanges::All());
}

void Game::NewPuzzle(int level) {
  ClearGrid(true);
  std::string puzzle = services_.book.GetBookPuzzle(level);
  if (!puzzle.empty()) {
    puzzle = ShufflePuzzle(puzzle, shape_.BoxSize(), services_.random);
    WriteGrid(puzzle, WriteAs::kGivens);
    focus_cell_ = 1;
    caption_ = LevelCaption{LevelSource::kDealt, level};
    dealt_level_ = level;
  }
  StartFresh();
  Notify(GameChanges::All());
}

void Game::NewExpertPuzzle(ExpertBand band) {
  if (shape_.BoxSize() != 3) {
    toolkit_.ShowMessage("The levels beyond Hard are made for 9x9 grids only.");
    return;
  }
  ClearGrid(true);
  std::string puzzle = services_.expert_book.GetPuzzle(band);
  if (!puzzle.empty()) {
    puzzle = ShufflePuzzle(puzzle, shape_.BoxSize(), services_.random);
    WriteGrid(puzzle, WriteAs::kGivens);
    focus_cell_ = 1;
    caption_ = LevelCaption{LevelSource::kDealtBand, static_cast<int>(band)};
  }
  StartFresh();
  Notify(GameChanges::All());
}

void Game::Reset() {
  const std::vector<CellState> before = cells_;
  // Read before anything is cleared: the givens are the puzzle.
  const std::string givens = givens_;
  ClearGrid(false);
  WriteGrid(givens, WriteAs::kGivens);
  focus_cell_ = 1;
  for (int cell = 1; cell <= shape_.CellCount(); ++cell) At(cell).marks = 0;
  // The player may want back what Reset took away: one step to undo.
  RecordGridStep(before);
  Notify(GameChange::kCells | GameChange::kFocus | GameChange::kHistory);
}

void Game::Clear() {
  ClearGrid(true);
  StartFresh();
  Notify(GameChanges::All());
}

void Game::LoadGridFile(const std::string& path) {
  if (path.empty()) return;
  // Whatever the file holds, the game before it is over: the grid is
  // cleared first, so a file that cannot be read leaves it empty.
  ClearGrid(true);
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    // Said plainly: "could not be opened: No such file or directory" reads
    // like a fault when the file was only moved or renamed.
    StartFresh();
    Notify(GameChanges::All());
    toolkit_.ShowMessage("The file " + path + " does not exist.");
    return;
  }
  const GridFileResult read =
      WithPastedForms(path, ReadGridFile(path, shape_.GridSize()), shape_.GridSize());
  if (read.ok) {
    WriteGrid(read.cells, WriteAs::kPlayerDigits);
    focus_cell_ = 1;
  }
  StartFresh();
  Notify(GameChanges::All());
  if (!read.ok) toolkit_.ShowMessage(read.message);
}

bool Game::EnterGridText(std::string_view text) {
  int box_size = shape_.BoxSize();
  std::optional<std::string> grid = ParseGridText(text, shape_.GridSize(), nullptr);
  if (!grid) {
    // A grid of the other size switches the game over, as the player
    // plainly wants that grid.
    const int other = box_size == 3 ? 4 : 3;
    grid = ParseGridText(text, other * other, nullptr);
    if (grid) box_size = other;
  }
  if (!grid) {
    toolkit_.ShowMessage(kNotAGridFileMessage);
    return false;
  }
  SetBoxSize(box_size);
  ClearGrid(true);
  WriteGrid(*grid, WriteAs::kPlayerDigits);
  focus_cell_ = 1;
  StartFresh();
  Notify(GameChanges::All());
  return true;
}

void Game::TestLevel() {
  const std::string grid = Grid();
  std::string rating_line;
  if (expert_ == ExpertTechniques::kOn) {
    if (shape_.BoxSize() != 3) {
      rating_line = "Expert rating: for 9x9 grids only.";
    } else {
      toolkit_.RunWhileWaiting(WaitWindow::kRating, [&](std::stop_token stop) {
        rating_line = ExpertRatingLine(grid, stop);
      });
    }
  }
  const int level = services_.grader.TestLevel(grid, kGradeInteractive, rating_line);
  caption_ = LevelCaption{LevelSource::kTested, level};
  ScoreGrid(grid);
  Notify(GameChange::kCaption);
}

SolveOutcome Game::Solve() {
  const std::string grid = Grid();
  SolveOutcome outcome = analyst_.Solve(grid, shape_.BoxSize());
  if (!outcome.solution.empty()) {
    const std::vector<CellState> before = cells_;
    for (int cell = 1; cell <= shape_.CellCount(); ++cell) {
      CellState& state = At(cell);
      if (!state.Empty()) continue;
      state.digit = outcome.solution[static_cast<std::size_t>(cell - 1)];
      state.ink = Ink::kSolved;
      state.marks = 0;
    }
    // The whole solution is one step: undo takes it back at once.
    RecordGridStep(before);
    Notify(GameChange::kCells | GameChange::kHistory);
  }
  switch (outcome.result) {
    case SolveResult::kSolved:
      break;
    case SolveResult::kCompletedBySearch:
      toolkit_.ShowMessage(
          std::string("This puzzle needs more trial and error than the step log shows.\r\n"
                      "The grid has been completed by a full search.") +
          (outcome.several_solutions
               ? "\r\nThe grid has more than one solution; this is one of them."
               : ""));
      break;
    case SolveResult::kTooLong:
      toolkit_.ShowMessage(
          "This grid could not be solved in reasonable time.\r\n"
          "The cells are left as they were.");
      break;
    case SolveResult::kNoSolution:
      toolkit_.ShowMessage(
          "This grid has no solution: the digits already placed rule out every way of "
          "completing it.\r\nThe cells are left as they were.");
      break;
  }
  return outcome;
}

void Game::Hint() {
  const std::string grid = Grid();
  std::optional<HintOutcome> hint = analyst_.Hint(grid, shape_.BoxSize());
  if (!hint && expert_ == ExpertTechniques::kOn && shape_.BoxSize() == 3) {
    // A cancelled search offers nothing and says nothing: the player
    // chose to stop it.
    const bool finished = toolkit_.RunWhileWaiting(
        WaitWindow::kRating, [&](std::stop_token stop) { hint = ExpertHint(grid, stop); });
    if (!finished) return;
  }
  if (!hint) {
    toolkit_.ShowMessage("Oh dear, doesn't look like I can offer any hints, sorry about that...");
    return;
  }
  hint_cell_ = hint->cell;
  Notify(GameChange::kCells);
  toolkit_.ShowDetailedMessage(hint->text, hint->reasoning);
  const bool put = toolkit_.AskYesNo("Put number in place ?");
  hint_cell_ = 0;
  Notify(GameChange::kCells);
  if (put) EnterCharacter(hint->cell, hint->digit);
}

void Game::Check() {
  if (Paused()) return;
  const std::string cells = Grid();
  // Without givens (after Clear or Load) the digits on screen are the
  // puzzle itself.
  const bool has_givens = givens_.find_first_not_of('0') != std::string::npos;
  const std::string& puzzle = has_givens ? givens_ : cells;
  const CheckOutcome outcome = analyst_.Check(puzzle, shape_.BoxSize());
  switch (outcome.result) {
    case CheckResult::kTooLong:
      toolkit_.ShowMessage("This grid could not be checked in reasonable time.");
      return;
    case CheckResult::kNoSolution:
      toolkit_.ShowMessage(
          "This grid has no solution, so there is nothing to check your digits against.");
      return;
    case CheckResult::kSeveral:
      toolkit_.ShowMessage(
          "This grid has more than one solution, so there is no single answer to check your "
          "digits against.");
      return;
    case CheckResult::kUnique:
      break;
  }
  int mine = 0;
  int wrong = 0;
  for (int cell = 1; cell <= shape_.CellCount(); ++cell) {
    const std::size_t at = static_cast<std::size_t>(cell - 1);
    if (cells[at] == '0' || (has_givens && givens_[at] != '0')) continue;
    ++mine;
    if (cells[at] != outcome.solution[at]) {
      wrong_[static_cast<std::size_t>(cell)] = true;
      ++wrong;
    }
  }
  if (wrong > 0) Notify(GameChange::kCells);
  std::string text;
  if (wrong == 1) {
    text = "1 of your digits is wrong; it is shown in red.";
  } else if (wrong > 1) {
    text = std::to_string(wrong) + " of your digits are wrong; they are shown in red.";
  } else if (cells.find('0') == std::string::npos) {
    text = "Every digit is right: the puzzle is solved. Well done!";
  } else if (mine == 0) {
    text = "There are no digits of yours to check yet.";
  } else {
    text = "All " + std::to_string(mine) + " of your digits are right so far.";
  }
  toolkit_.ShowMessage(text);
}

void Game::SaveToBook() {
  const std::string grid = Grid();
  if (!GridHasPuzzle(grid)) {
    toolkit_.ShowMessage("There is nothing to be saved");
    return;
  }
  if (expert_ == ExpertTechniques::kOn && shape_.BoxSize() == 3 &&
      CheckUniqueness(grid, 3) == Uniqueness::kUnique) {
    std::optional<ExpertBand> band;
    const bool finished = toolkit_.RunWhileWaiting(WaitWindow::kRating, [&](std::stop_token stop) {
      const expert::ExpertRating rating = expert::ExpertSolver{}.Rate(grid, stop);
      if (rating.outcome == expert::ExpertOutcome::kSolved) band = BandOfRating(rating.rating);
    });
    if (!finished) {
      toolkit_.ShowMessage("The rating was cancelled, so the puzzle was not saved.");
      return;
    }
    if (band) {
      switch (services_.expert_book.File(grid, *band)) {
        case StoreOutcome::kSaved:
          toolkit_.ShowMessage("Puzzle saved as " + std::string(ExpertBandName(*band)));
          break;
        case StoreOutcome::kAlreadyInBook:
          toolkit_.ShowMessage("This puzzle is already in the book");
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
