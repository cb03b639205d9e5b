// Korvani Sudoku. Licensed under the MIT licence.
// Solve, Hint and Check, the wrong digits they find, and the finish.
#include <string>

#include "engine/grid_text.h"
#include "game/expert_hint.h"
#include "game/expert_solve.h"
#include "game/game.h"
#include "game/wrong_digits.h"

namespace korvani {
namespace {

// A cell as the headings name it: its row letter and column number.
std::string CellName(const GridShape& shape, int cell) {
  return std::string(1, static_cast<char>('A' + shape.RowOf(cell))) +
         std::to_string(shape.ColumnOf(cell) + 1);
}

std::string SizeName(const GridShape& shape) { return shape.BoxSize() == 4 ? "16x16" : "9x9"; }

}  // namespace

const std::string& Game::SolutionOfGivens() {
  if (solution_of_ != givens_) {
    solution_of_ = givens_;
    solution_.clear();
    if (GridHasPuzzle(givens_)) {
      const CheckOutcome check = analyst_.Check(givens_, shape_.BoxSize(), WaitShown::kHidden);
      if (check.result == CheckResult::kUnique) solution_ = check.solution;
    }
  }
  return solution_;
}

std::vector<int> Game::MarkPlayersWrongDigits() {
  const std::string& solution = SolutionOfGivens();
  if (solution.empty()) return {};
  std::vector<int> wrong = WrongCells(shape_, Grid(), givens_, solution);
  for (int cell : wrong) wrong_[static_cast<std::size_t>(cell)] = true;
  if (!wrong.empty()) Notify(GameChange::kCells);
  return wrong;
}

bool Game::AskAboutWrongDigits(std::size_t wrong, const std::string& question) {
  const std::string told = wrong == 1 ? "1 of your digits does not fit the solution; it is shown "
                                        "in red."
                                      : std::to_string(wrong) +
                                            " of your digits do not fit the solution; they are "
                                            "shown in red.";
  return toolkit_.AskQuestion(told + "\r\n\r\n" + question);
}

std::optional<SolveOutcome> Game::Solve() {
  if (Paused()) return std::nullopt;
  std::string grid = Grid();
  const std::vector<int> wrong = MarkPlayersWrongDigits();
  if (!wrong.empty()) {
    // A solution built on a wrong digit does not exist; the player's right
    // digits still count.
    if (!AskAboutWrongDigits(wrong.size(), "Solve from the givens and your right digits?")) {
      return std::nullopt;
    }
    for (int cell : wrong) grid[static_cast<std::size_t>(cell - 1)] = '0';
  }
  std::optional<SolveOutcome> by_expert;
  if (expert_ == ExpertTechniques::kOn && shape_.BoxSize() == 3) {
    ExpertSolveFound found;
    const bool finished = toolkit_.RunWhileWaiting(
        WaitWindow::kRating, [&](std::stop_token stop) { found = ExpertSolve(grid, stop); });
    if (!finished || found.end == ExpertSolveEnd::kCancelled) return std::nullopt;
    if (found.end == ExpertSolveEnd::kSolved) {
      by_expert.emplace();
      by_expert->result = SolveResult::kSolved;
      by_expert->solution = std::move(found.solution);
      by_expert->log = found.explained.log;
      by_expert->expert_rating = std::move(found.rating);
      analyst_.KeepExplained(std::move(found.explained));
    }
  }
  SolveOutcome outcome = by_expert ? std::move(*by_expert) : analyst_.Solve(grid, shape_.BoxSize());
  if (!outcome.solution.empty()) {
    const std::vector<CellState> before = cells_;
    for (int cell = 1; cell <= shape_.CellCount(); ++cell) {
      const std::size_t at = static_cast<std::size_t>(cell - 1);
      if (grid[at] != '0') continue;
      CellState& state = At(cell);
      state.digit = outcome.solution[at];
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
  if (Paused()) return;
  const std::vector<int> wrong = MarkPlayersWrongDigits();
  if (!wrong.empty()) {
    // A hint that rests on a wrong digit would lead the player astray, and
    // a right digit could not go in beside it: the wrong ones go first,
    // as one step the player can take back.
    if (!AskAboutWrongDigits(wrong.size(),
                             "Take them out and show a hint from the givens and your right "
                             "digits?")) {
      return;
    }
    const std::vector<CellState> before = cells_;
    for (int cell : wrong) At(cell).digit = '0';
    RecordGridStep(before);
    Notify(GameChange::kCells | GameChange::kHistory);
  }
  const std::string grid = Grid();
  std::optional<HintOutcome> hint = analyst_.Hint(grid, shape_.BoxSize());
  if (!hint && expert_ == ExpertTechniques::kOn && shape_.BoxSize() == 3) {
    // A cancelled search offers nothing and says nothing: the player
    // chose to stop it.
    std::optional<ExpertHintFound> found;
    const bool finished = toolkit_.RunWhileWaiting(
        WaitWindow::kRating, [&](std::stop_token stop) { found = ExpertHint(grid, stop); });
    if (!finished) return;
    if (found) {
      // "Show me how" shows the expert steps that led to it.
      analyst_.KeepExplained(std::move(found->explained));
      hint = std::move(found->hint);
    }
  }
  if (!hint) {
    toolkit_.ShowMessage("Oh dear, doesn't look like I can offer any hints, sorry about that...");
    return;
  }
  ShowHint(*hint);
}

void Game::ShowHint(const HintOutcome& hint) {
  hint_cell_ = hint.cell;
  Notify(GameChange::kCells);
  // The designed sentence counts rows by number; the grid's headings name
  // them by letter, so the cell is named as the player sees it too.
  toolkit_.ShowDetailedMessage(
      hint.text + "\r\n\r\nThat is cell " + CellName(shape_, hint.cell) + ".", hint.reasoning);
  const bool put = toolkit_.AskYesNo("Put number in place ?");
  hint_cell_ = 0;
  Notify(GameChange::kCells);
  if (put) EnterCharacter(hint.cell, hint.digit);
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
  if (has_givens) {
    solution_ = outcome.solution;
    solution_of_ = givens_;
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
  } else if (mine == 1) {
    text = "Your one digit so far is right.";
  } else {
    text = "All " + std::to_string(mine) + " of your digits are right so far.";
  }
  toolkit_.ShowMessage(text);
}

void Game::UpdateProgress() {
  const std::string grid = Grid();
  const bool full = grid.find('0') == std::string::npos;
  if (progress_ == GameProgress::kFinished && !full) {
    // A move after the finish (an Undo, a Reset): the game goes on, and so
    // does its clock.
    progress_ = GameProgress::kPlaying;
    clock_.SetHeld(false);
    Notify(GameChange::kClock);
    return;
  }
  if (progress_ != GameProgress::kPlaying || !full) return;
  const std::vector<int> wrong =
      WrongCells(shape_, grid, givens_, solution_of_ == givens_ ? solution_ : std::string());
  if (wrong.empty()) {
    Finish();
    return;
  }
  for (int cell : wrong) wrong_[static_cast<std::size_t>(cell)] = true;
  Notify(GameChange::kCells);
  toolkit_.ShowMessage(wrong.size() == 1
                           ? "The grid is full, but 1 digit is wrong; it is shown in red."
                           : "The grid is full, but " + std::to_string(wrong.size()) +
                                 " digits are wrong; they are shown in red.");
}

void Game::Finish() {
  progress_ = GameProgress::kFinished;
  clock_.SetHeld(true);
  Notify(GameChange::kClock);
  const std::int64_t time = clock_.ElapsedMs();
  std::optional<BookLevel> level = LevelOfCaption(caption_);
  // A puzzle loaded with its givens has no level yet; its givens tell it.
  if (!level && GridHasPuzzle(givens_)) level = services_.grader.GradePuzzle(givens_, kGradeSilent);
  const std::string name = level ? BookLevelName(*level, Names()) : std::string();
  if (name.empty()) {
    toolkit_.ShowMessage("Well done! You completed the grid in " + ClockText(time) + ".");
    return;
  }
  const std::string kind = SizeName(shape_) + " " + name + " puzzle";
  std::string text = "Well done! You solved this " + name + " puzzle in " + ClockText(time) + ".";
  const std::optional<std::int64_t> previous = best_times_.Best(shape_.BoxSize(), name);
  std::string problem;
  if (best_times_.Offer(shape_.BoxSize(), name, time, &problem)) {
    text += previous ? "\r\nThat is your new best time for a " + kind + " (it was " +
                           ClockText(*previous) + ")."
                     : "\r\nThat is your first, and so your best, time for a " + kind + ".";
  } else if (previous) {
    text += "\r\nYour best time for a " + kind + " is " + ClockText(*previous) + ".";
  }
  if (!problem.empty()) {
    text += "\r\nThe best time could not be kept in " + best_times_.Path() + ": " + problem + ".";
  }
  toolkit_.ShowMessage(text);
}

}  // namespace korvani
