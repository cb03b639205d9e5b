// Korvani Sudoku. Licensed under the MIT licence.
// Solve, Hint and Check, and the wrong digits they find.
#include <string>

#include "game/expert_hint.h"
#include "game/expert_solve.h"
#include "game/game_session.h"
#include "game/player_texts.h"

namespace korvani {

GameSession::WrongDigits GameSession::AskAboutWrongDigits(std::string_view question) {
  WrongDigits wrong;
  wrong.cells = game_.MarkPlayersWrongDigits();
  if (!wrong.cells.empty()) {
    wrong.go_on = toolkit_.AskQuestion(texts::WrongDigitsQuestion(wrong.cells.size(), question));
  }
  return wrong;
}

std::optional<SolveOutcome> GameSession::Solve() {
  if (game_.Paused()) return std::nullopt;
  std::string grid = game_.Grid();
  const WrongDigits wrong = AskAboutWrongDigits(texts::kSolveFromRightDigits);
  // A solution built on a wrong digit does not exist; the player's right
  // digits still count.
  if (!wrong.go_on) return std::nullopt;
  for (int cell : wrong.cells) grid[static_cast<std::size_t>(cell - 1)] = '0';
  const int box_size = game_.Shape().BoxSize();
  std::optional<SolveOutcome> by_expert;
  if (expert_ == ExpertTechniques::kOn && box_size == 3) {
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
  SolveOutcome outcome = by_expert ? std::move(*by_expert) : analyst_.Solve(grid, box_size);
  if (!outcome.solution.empty()) game_.FillSolution(grid, outcome.solution);
  switch (outcome.result) {
    case SolveResult::kSolved:
      break;
    case SolveResult::kCompletedBySearch:
      toolkit_.ShowMessage(texts::CompletedBySearch(outcome.several_solutions));
      break;
    case SolveResult::kTooLong:
      toolkit_.ShowMessage(texts::kSolveTooLong);
      break;
    case SolveResult::kNoSolution:
      toolkit_.ShowMessage(texts::kSolveNoSolution);
      break;
  }
  return outcome;
}

void GameSession::Hint() {
  if (game_.Paused()) return;
  // The whole step at once: a nudge on the way to it is over.
  game_.SetNudge({});
  if (const std::optional<HintOutcome> hint = FindHint()) OfferHint(*hint);
}

std::optional<HintOutcome> GameSession::FindHint() {
  const WrongDigits wrong = AskAboutWrongDigits(texts::kHintFromRightDigits);
  if (!wrong.go_on) return std::nullopt;
  // A hint that rests on a wrong digit would lead the player astray, and a
  // right digit could not go in beside it: the wrong ones go first, as one
  // step the player can take back.
  if (!wrong.cells.empty()) game_.TakeOutDigits(wrong.cells);
  const std::string grid = game_.Grid();
  const int box_size = game_.Shape().BoxSize();
  std::optional<HintOutcome> hint = analyst_.Hint(grid, box_size);
  if (!hint && expert_ == ExpertTechniques::kOn && box_size == 3) {
    // A cancelled search offers nothing and says nothing: the player
    // chose to stop it.
    std::optional<ExpertHintFound> found;
    const bool finished = toolkit_.RunWhileWaiting(
        WaitWindow::kRating, [&](std::stop_token stop) { found = ExpertHint(grid, stop); });
    if (!finished) return std::nullopt;
    if (found) {
      // "Show me how" shows the expert steps that led to it.
      analyst_.KeepExplained(std::move(found->explained));
      hint = std::move(found->hint);
    }
  }
  if (!hint) toolkit_.ShowMessage(texts::kNoHint);
  return hint;
}

void GameSession::OfferHint(const HintOutcome& hint) {
  const GridShape& shape = game_.Shape();
  game_.SetHintCell(hint.cell);
  toolkit_.ShowDetailedMessage(
      texts::HintOffer(hint.text, shape.RowOf(hint.cell), shape.ColumnOf(hint.cell)),
      hint.reasoning);
  const bool put = toolkit_.AskYesNo(texts::kPutNumberInPlace);
  game_.SetHintCell(0);
  if (put) EnterCharacter(hint.cell, hint.digit);
}

void GameSession::Check() {
  if (game_.Paused()) return;
  const std::string cells = game_.Grid();
  // Without givens (after Clear or Load) the digits on screen are the
  // puzzle itself.
  const bool has_givens = game_.HasGivens();
  const std::string& givens = game_.Givens();
  const CheckOutcome outcome = analyst_.Check(has_givens ? givens : cells, game_.Shape().BoxSize());
  switch (outcome.result) {
    case CheckResult::kTooLong:
      toolkit_.ShowMessage(texts::kCheckTooLong);
      return;
    case CheckResult::kNoSolution:
      toolkit_.ShowMessage(texts::kCheckNoSolution);
      return;
    case CheckResult::kSeveral:
      toolkit_.ShowMessage(texts::kCheckSeveralSolutions);
      return;
    case CheckResult::kUnique:
      break;
  }
  if (has_givens) game_.KnowSolutionOfGivens(outcome.solution);
  int mine = 0;
  std::vector<int> wrong;
  for (int cell = 1; cell <= game_.Shape().CellCount(); ++cell) {
    const std::size_t at = static_cast<std::size_t>(cell - 1);
    if (cells[at] == '0' || (has_givens && givens[at] != '0')) continue;
    ++mine;
    if (cells[at] != outcome.solution[at]) wrong.push_back(cell);
  }
  game_.MarkWrong(wrong);
  toolkit_.ShowMessage(texts::CheckVerdict(static_cast<int>(wrong.size()), mine,
                                           cells.find('0') == std::string::npos));
}

}  // namespace korvani
