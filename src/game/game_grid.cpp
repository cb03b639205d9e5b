// Korvani Sudoku. Licensed under the MIT licence.
// The changes to the whole grid: a new game (New, Clear, Load, a paste, the
// grid size, "Play this grid"), Reset, the level of Test level, and what
// Solve, Hint and Check change.
#include <algorithm>

#include "creator/grid_check.h"
#include "engine/exhaustive_solver.h"
#include "engine/grid_text.h"
#include "game/game.h"
#include "game/wrong_digits.h"

namespace korvani {

void Game::ClearGrid(bool reset_caption) {
  givens_.assign(static_cast<std::size_t>(shape_.CellCount()), '0');
  for (int cell = 1; cell <= shape_.CellCount(); ++cell) {
    HandleChange(cell, '\0', {});
    At(cell).ink = Ink::kGiven;
  }
  if (reset_caption) {
    caption_ = LevelCaption{};
    dealt_level_.reset();
  }
}

void Game::WriteGrid(std::string_view grid, WriteAs as, const ClashReport& report) {
  const int count = std::min(shape_.CellCount(), static_cast<int>(grid.size()));
  for (int cell = 1; cell <= count; ++cell) {
    const char ch = grid[static_cast<std::size_t>(cell - 1)];
    HandleChange(cell, ch == '\0' ? ' ' : ch, report);
    if (as == WriteAs::kGivens && ch != '0') givens_[static_cast<std::size_t>(cell - 1)] = ch;
  }
}

void Game::StartFresh() {
  for (int cell = 1; cell <= shape_.CellCount(); ++cell) At(cell).marks = 0;
  ClearWrong();
  hint_cell_ = 0;
  ForgetNudge();
  file_path_.clear();
  progress_ = GridHasPuzzle(Grid()) ? GameProgress::kPlaying : GameProgress::kOpen;
  clock_.Restart(0, progress_ != GameProgress::kPlaying);
  ScoreGrid(givens_);
}

void Game::ScoreGrid(const std::string& grid) {
  if (!GridHasPuzzle(grid)) {
    score_.reset();
    return;
  }
  // A quick solve, no guess: the score of the techniques alone.
  scorer_.LoadGrid(grid, shape_.BoxSize());
  scorer_.SolveGrid({.text = StepText::kScoreOnly});
  score_ = scorer_.DifficultyScore();
}

void Game::ReplaceGame(const std::function<void()>& replace) {
  GameStep step;
  step.focus_cell = focus_cell_;
  GameState before = State();
  // A new game, even one that looks like the last.
  ForgetNudge();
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
    Resize(box_size);
    StartFresh();
  });
}

void Game::StartPuzzle(std::string_view puzzle, const BookLevel& level, const ClashReport& report) {
  ReplaceGame([&] {
    ClearGrid(true);
    if (!puzzle.empty()) {
      WriteGrid(puzzle, WriteAs::kGivens, report);
      focus_cell_ = 1;
      caption_ = LevelCaption{LevelSource::kDealt, level};
      dealt_level_ = level;
    }
    StartFresh();
  });
}

MoveOutcome Game::Reset() {
  const std::vector<CellState> before = cells_;
  // Read before anything is cleared: the givens are the puzzle.
  const std::string givens = givens_;
  ClearGrid(false);
  WriteGrid(givens, WriteAs::kGivens, {});
  focus_cell_ = 1;
  for (int cell = 1; cell <= shape_.CellCount(); ++cell) At(cell).marks = 0;
  // The player may want back what Reset took away: one step to undo.
  RecordGridStep(before);
  Notify(GameChange::kCells | GameChange::kFocus | GameChange::kHistory);
  return UpdateProgress();
}

void Game::Clear() {
  ReplaceGame([this] {
    ClearGrid(true);
    StartFresh();
  });
}

void Game::LoadGrid(std::string_view cells, std::string_view givens, std::string path,
                    const ClashReport& report, std::span<const MarkMask> marks) {
  ReplaceGame([&] {
    ClearGrid(true);
    WriteGrid(cells, WriteAs::kPlayerDigits, report);
    KeepRecordedGivens(givens);
    focus_cell_ = 1;
    StartFresh();
    PutMarks(marks);
    file_path_ = std::move(path);
  });
}

void Game::EnterGrid(std::string_view grid, int box_size, const std::optional<PuzzleLock>& lock,
                     const ClashReport& report, std::string_view givens,
                     std::span<const MarkMask> marks) {
  ReplaceGame([&] {
    if (box_size != shape_.BoxSize()) Resize(box_size);
    ClearGrid(true);
    WriteGrid(grid, WriteAs::kPlayerDigits, report);
    if (!lock) KeepRecordedGivens(givens);
    focus_cell_ = 1;
    StartFresh();
    if (lock) Lock(*lock);
    PutMarks(marks);
  });
}

void Game::KeepRecordedGivens(std::string_view givens) {
  if (givens.find_first_not_of('0') == std::string_view::npos) return;
  for (int cell = 1; cell <= shape_.CellCount(); ++cell) {
    const std::size_t at = static_cast<std::size_t>(cell - 1);
    const char given = at < givens.size() ? givens[at] : '0';
    CellState& state = At(cell);
    if (given != '0' && state.digit == given) {
      givens_[at] = given;
    } else if (!state.Empty()) {
      // Beside recorded givens, the player's own digits show as typed
      // ones, not as givens.
      state.ink = Ink::kPlain;
    }
  }
}

void Game::PutMarks(std::span<const MarkMask> marks) {
  const MarkMask digits = (MarkMask{1} << shape_.GridSize()) - 1;
  const int count = std::min(shape_.CellCount(), static_cast<int>(marks.size()));
  for (int cell = 1; cell <= count; ++cell) {
    CellState& state = At(cell);
    if (state.Empty()) state.marks = marks[static_cast<std::size_t>(cell - 1)] & digits;
  }
}

void Game::LockAsPuzzle(const PuzzleLock& lock) {
  const std::string path = file_path_;
  ReplaceGame([&] {
    Lock(lock);
    file_path_ = path;
  });
}

void Game::Lock(const PuzzleLock& lock) {
  givens_ = Grid();
  for (int cell = 1; cell <= shape_.CellCount(); ++cell) {
    CellState& state = At(cell);
    if (!state.Empty()) state.ink = Ink::kGiven;
  }
  caption_ = LevelCaption{LevelSource::kTested, lock.level};
  dealt_level_.reset();
  StartFresh();
  KnowSolutionOfGivens(lock.solution);
}

void Game::SetTestedLevel(Level level) {
  caption_ = LevelCaption{LevelSource::kTested, level};
  ScoreGrid(Grid());
  Notify(GameChange::kCaption);
}

const std::string& Game::SolutionOfGivens() {
  if (solution_of_ != givens_) {
    solution_of_ = givens_;
    solution_.clear();
    if (GridHasPuzzle(givens_)) {
      const ExhaustiveResult found =
          SolveExhaustive(givens_, shape_.BoxSize(), 2, kUniquenessNodeLimit);
      if (found.status == ExhaustiveStatus::kComplete && found.solutions == 1) {
        solution_ = found.solution;
      }
    }
  }
  return solution_;
}

void Game::KnowSolutionOfGivens(std::string solution) {
  solution_ = std::move(solution);
  solution_of_ = givens_;
}

std::vector<int> Game::MarkPlayersWrongDigits() {
  const std::string& solution = SolutionOfGivens();
  if (solution.empty()) return {};
  std::vector<int> wrong = WrongCells(shape_, Grid(), givens_, solution);
  MarkWrong(wrong);
  return wrong;
}

void Game::MarkWrong(const std::vector<int>& cells) {
  for (int cell : cells) {
    if (shape_.Contains(cell)) wrong_[static_cast<std::size_t>(cell)] = true;
  }
  if (!cells.empty()) Notify(GameChange::kCells);
}

void Game::TakeOutDigits(const std::vector<int>& cells) {
  const std::vector<CellState> before = cells_;
  for (int cell : cells) {
    if (shape_.Contains(cell)) At(cell).digit = '0';
  }
  RecordGridStep(before);
  Notify(GameChange::kCells | GameChange::kHistory);
}

void Game::FillSolution(std::string_view grid, std::string_view solution) {
  const std::vector<CellState> before = cells_;
  const auto count = std::min(grid.size(), solution.size());
  for (int cell = 1; cell <= shape_.CellCount(); ++cell) {
    const std::size_t at = static_cast<std::size_t>(cell - 1);
    if (at >= count || grid[at] != '0') continue;
    CellState& state = At(cell);
    state.digit = solution[at];
    state.ink = Ink::kSolved;
    state.marks = 0;
  }
  // The whole solution is one step: undo takes it back at once. The
  // player did not solve it, so the time does not count.
  RecordGridStep(before);
  if (progress_ != GameProgress::kOpen) progress_ = GameProgress::kAssisted;
  clock_.SetHeld(true);
  Notify(GameChange::kCells | GameChange::kHistory | GameChange::kClock);
}

void Game::SetHintCell(int cell) {
  hint_cell_ = shape_.Contains(cell) ? cell : 0;
  Notify(GameChange::kCells);
}

void Game::SetNudge(NudgeOutline outline) {
  if (!outline.Shown()) {
    outline = NudgeOutline{};
  } else {
    const int size = shape_.GridSize();
    std::erase_if(outline.units, [size](const UnitRef& unit) {
      return unit.kind == UnitKind::kNone || unit.unit < 0 || unit.unit >= size;
    });
    std::erase_if(outline.cells, [this](int cell) { return !shape_.Contains(cell); });
    if (!shape_.Contains(outline.cell)) outline.cell = 0;
  }
  if (outline == nudge_) return;
  nudge_ = std::move(outline);
  Notify(GameChange::kCells);
}

}  // namespace korvani
