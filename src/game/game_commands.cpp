// Korvani Sudoku. Licensed under the MIT licence.
// The commands on the whole grid: New, Reset, Clear, Load, paste, the grid
// size, "Play this grid", Test level and Save to book.
#include <algorithm>
#include <cctype>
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
  ClearWrong();
  hint_cell_ = 0;
  file_path_.clear();
  progress_ = GridHasPuzzle(Grid()) ? GameProgress::kPlaying : GameProgress::kOpen;
  clock_.Restart(0, progress_ != GameProgress::kPlaying);
  ScoreGrid(givens_);
}

void Game::ScoreGrid(const std::string& grid) {
  if (GridHasPuzzle(grid)) {
    score_ = analyst_.Score(grid, shape_.BoxSize());
  } else {
    score_.reset();
  }
}

void Game::ReplaceGame(const std::function<void()>& replace) {
  GameStep step;
  step.focus_cell = focus_cell_;
  GameState before = State();
  replace();
  GameState after = State();
  if (!(after == before)) {
    step.swap = GameSwap{std::move(before), std::move(after)};
    history_.Record(std::move(step));
  }
  Notify(GameChanges::All());
}

void Game::SetBoxSize(int box_size) {
  if (box_size == shape_.BoxSize() || (box_size != 3 && box_size != 4)) return;
  ReplaceGame([this, box_size] {
    services_.SetBoxSize(box_size);
    Resize(box_size);
    StartFresh();
  });
}

void Game::NewPuzzle(int level) {
  ReplaceGame([this, level] {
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
  });
}

void Game::NewExpertPuzzle(ExpertBand band) {
  if (shape_.BoxSize() != 3) {
    toolkit_.ShowMessage(kBandsNineByNineOnly);
    return;
  }
  ReplaceGame([this, band] {
    ClearGrid(true);
    const std::string puzzle = services_.expert_book.DealPuzzle(band);
    if (!puzzle.empty()) {
      WriteGrid(puzzle, WriteAs::kGivens);
      focus_cell_ = 1;
      caption_ = LevelCaption{LevelSource::kDealtBand, static_cast<int>(band)};
      dealt_level_ = band;
    }
    StartFresh();
  });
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
  UpdateProgress();
}

void Game::Clear() {
  ReplaceGame([this] {
    ClearGrid(true);
    StartFresh();
  });
}

void Game::LoadGridFile(const std::string& path) {
  if (path.empty()) return;
  std::string refusal;
  ReplaceGame([&] {
    // Whatever the file holds, the grid is cleared first, so a file that
    // cannot be read leaves it empty; the game before stays one Undo away.
    ClearGrid(true);
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
      // Said plainly: "could not be opened: No such file or directory"
      // reads like a fault when the file was only moved or renamed.
      refusal = "The file " + path + " does not exist.";
      StartFresh();
      return;
    }
    const GridFileResult read =
        WithPastedForms(path, ReadGridFile(path, shape_.GridSize()), shape_.GridSize());
    if (!read.ok) {
      refusal = read.message;
      // The designed message says only that something is wrong; the
      // second line says what, and how to get the file in.
      if (read.other_grid_size != 0) {
        const std::string size =
            std::to_string(read.other_grid_size) + "x" + std::to_string(read.other_grid_size);
        refusal += "\r\nThis file holds a " + size + " grid: choose View \u2192 " + size +
                   ", then Load it again.";
      } else if (!read.detail.empty()) {
        std::string reason = read.detail;
        if (reason.starts_with("has ") || reason.starts_with("holds ")) {
          reason = "The file " + reason;
        } else {
          reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
        }
        refusal += "\r\n" + reason + ".";
      }
      StartFresh();
      return;
    }
    const std::string givens = GivensOfField(read.cells, read.givens_field);
    WriteGrid(read.cells, WriteAs::kPlayerDigits);
    for (int cell = 1; cell <= shape_.CellCount(); ++cell) {
      const char given = givens[static_cast<std::size_t>(cell - 1)];
      CellState& state = At(cell);
      if (given != '0' && state.digit == given) {
        givens_[static_cast<std::size_t>(cell - 1)] = given;
      } else if (!givens.empty() && givens.find_first_not_of('0') != std::string::npos &&
                 !state.Empty()) {
        // Beside recorded givens, the player's own digits show as typed
        // ones, not as givens.
        state.ink = Ink::kPlain;
      }
    }
    focus_cell_ = 1;
    StartFresh();
    file_path_ = path;
  });
  if (!refusal.empty()) toolkit_.ShowMessage(refusal);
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
  // A pasted puzzle, one with exactly one solution, is played with its
  // digits as givens. Any other grid comes in free, as Load brings in a
  // file, for the player to mend and then play.
  std::optional<CheckOutcome> check;
  if (GridHasPuzzle(*grid)) check = analyst_.Check(*grid, box_size);
  ReplaceGame([&] {
    if (box_size != shape_.BoxSize()) {
      services_.SetBoxSize(box_size);
      Resize(box_size);
    }
    ClearGrid(true);
    WriteGrid(*grid, WriteAs::kPlayerDigits);
    focus_cell_ = 1;
    StartFresh();
    if (check && check->result == CheckResult::kUnique) {
      LockAsPuzzle(check->solution, services_.grader.GradePuzzle(Grid(), kGradeSilent));
    }
  });
  return true;
}

void Game::PlayThisGrid() {
  if (Paused()) return;
  const std::string grid = Grid();
  if (givens_.find_first_not_of('0') != std::string::npos) {
    toolkit_.ShowMessage("This puzzle is already being played: its givens are locked.");
    return;
  }
  if (!GridHasPuzzle(grid)) {
    toolkit_.ShowMessage(
        grid.find('0') == std::string::npos
            ? "The grid is full: there is nothing left to play."
            : "There is nothing to play yet: type in a puzzle, or choose New for one.");
    return;
  }
  const CheckOutcome check = analyst_.Check(grid, shape_.BoxSize());
  switch (check.result) {
    case CheckResult::kTooLong:
      toolkit_.ShowMessage("This grid could not be checked in reasonable time.");
      return;
    case CheckResult::kNoSolution:
      toolkit_.ShowMessage(
          "This grid has no solution, so it cannot be played.\r\n"
          "Please check the digits you typed in.");
      return;
    case CheckResult::kSeveral:
      toolkit_.ShowMessage(
          "This grid has more than one solution, so it cannot be played as a puzzle.\r\n"
          "Add digits until it has exactly one.");
      return;
    case CheckResult::kUnique:
      break;
  }
  const int level = services_.grader.GradePuzzle(grid, kGradeSilent);
  const std::string path = file_path_;
  ReplaceGame([&] {
    LockAsPuzzle(check.solution, level);
    file_path_ = path;
  });
}

void Game::LockAsPuzzle(const std::string& solution, int level) {
  givens_ = Grid();
  for (int cell = 1; cell <= shape_.CellCount(); ++cell) {
    CellState& state = At(cell);
    if (!state.Empty()) state.ink = Ink::kGiven;
  }
  caption_ = LevelCaption{LevelSource::kTested, level};
  dealt_level_.reset();
  StartFresh();
  solution_ = solution;
  solution_of_ = givens_;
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
