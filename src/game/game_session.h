// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "creator/book_level.h"
#include "creator/core_services.h"
#include "game/best_times.h"
#include "game/game.h"
#include "game/game_listener.h"
#include "game/nudge_plan.h"
#include "game/puzzle_analyst.h"
#include "platform/toolkit.h"

namespace korvani {

// Whether Test level, Hint, Solve, Save to book and New go beyond the six
// designed techniques.
enum class ExpertTechniques { kOff, kOn };

// What a Load came to.
enum class LoadOutcome {
  kNotTried,  // no file was named
  kLoaded,
  kRefused,  // the file was refused and the grid, empty before, is empty
  // The file was refused after the grid was cleared of a game: one Undo
  // brings that game back.
  kRefusedGameCleared,
};

// The commands on the game and the dialogue with the player: it asks and
// tells through the toolkit (every text from the texts of the game), runs
// the long work under the designed wait windows, and changes the game only
// once a command has succeeded, except where the designed flow clears the
// grid first (New, and Load, whose refused file still empties the grid as
// designed). Solving, hinting and checking use the analyst's engine;
// grading, dealing and the book use the core services: none of them holds
// the game's state.
class GameSession final : public GameListener {
 public:
  // `game`, `services` and `toolkit` must outlive the session. The
  // services follow the game's grid size from here on.
  GameSession(Game& game, CoreServices& services, Toolkit& toolkit);
  ~GameSession() override;
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  Game& GameModel() const { return game_; }
  const LevelNames& Names() const { return services_.level_names; }
  // The level caption as the level label shows it.
  std::string CaptionText() const;
  // The last Solve or Hint, for showing it step by step; empty before.
  const ExplainedSolve& LastExplained() const { return analyst_.LastExplained(); }
  // The best times, kept beside the puzzle book.
  const BestTimes& Records() const { return best_times_; }

  // When on (off by default), Test level adds the expert rating of a 9x9
  // grid to its message, Hint turns to the expert techniques when the
  // designed ones find nothing, Solve explains a 9x9 grid with them, and
  // Save to book files a puzzle rated beyond Hard under its band.
  // Everything else stays as designed.
  void SetExpertTechniques(ExpertTechniques use) { expert_ = use; }
  ExpertTechniques Expert() const { return expert_; }

  // --- The player's moves -----------------------------------------------------
  // Game::EnterCharacter, with the designed "Oops! The number ..." message
  // while a refused digit shows, and the finish told.
  void EnterCharacter(int cell, char ch);
  // Game::EmptyCell, Undo and Redo, with the finish (or a full grid's wrong
  // digits) told.
  void EmptyCell(int cell);
  void Undo();
  void Redo();

  // --- Commands on the whole grid (session_commands.cpp) -----------------------
  // Another grid size (3 or 4), see Game::SetBoxSize.
  void SetBoxSize(int box_size);
  // A puzzle of `level` from the dealer (a stored one, or one made while
  // the wait windows show), shuffled, as givens with the caption "Current
  // Skill Level: " and the level's name; the clock starts from zero. When
  // nothing could be dealt, the grid ends empty with caption "Level : ".
  // One undo step either way. A band on a 16x16 grid is only told that
  // these levels are 9x9 only.
  void NewPuzzle(const BookLevel& level);
  // Back to the givens (see Game::Reset).
  void Reset();
  // Every cell empty and orange, no givens, caption "Level : ".
  void Clear();
  // Reads the grid file `path` (a ".kvn" line, rows per line, or the
  // pasted forms when the name has no ".kvn") into the cells as the
  // player's digits, not givens; a ".kvn" line whose second field records
  // the givens puts those back as locked givens, and a pencil-mark grid
  // brings its single digits as locked givens (its form tells no given
  // from a digit placed since) and its candidates as the pencil marks of
  // the other cells. As designed, the grid is
  // cleared first: a file that cannot be read gets a message naming what is
  // wrong and leaves the grid empty. Either way one undo step, which gives
  // back the game before. Empty path: nothing.
  LoadOutcome LoadGridFile(const std::string& path);
  // Takes a grid in any form Load reads from a file that is no ".kvn" line
  // (a paste): the grid of the other size switches the game over. A puzzle
  // with exactly one solution is then played as "Play this grid" plays it;
  // any other grid is entered as Load enters that file. A pencil-mark
  // grid's candidates become pencil marks either way. One undo step. False,
  // after the not-a-grid message with what is wrong on a second line, and
  // with the game unchanged, when the text is no grid.
  bool EnterGridText(std::string_view text);
  // "Play this grid": a grid the player typed in or loaded becomes a
  // puzzle. It must have exactly one solution (else a message says why
  // not); then its digits become locked givens, it is graded for its level
  // and the clock starts from zero. One undo step.
  void PlayThisGrid();
  // Grades the grid on screen (with its wait window and message) and shows
  // its level and score. With the expert set on, the message ends with the
  // expert rating of a 9x9 grid (rated under the rating wait window, whose
  // Cancel leaves "Expert rating: cancelled.").
  void TestLevel();
  // Grades the grid on screen and files it in the puzzle book. With the
  // expert set on, a 9x9 puzzle with one solution is rated first, and one
  // rated in a band is filed under it ("Puzzle saved as Diabolical"); a
  // cancelled rating saves nothing.
  void SaveToBook();

  // --- Solve, Hint and Check (session_solving.cpp) --------------------------------
  // Fills every empty cell with the solution in blue, as one undo step, or
  // says why it cannot; the clock stops and the game no longer counts.
  // Digits of the player's that do not fit the solution of the givens are
  // told and marked first, with the offer to solve from the givens and the
  // right digits instead. The outcome carries the step log to show;
  // nullopt when nothing was tried (paused, the player declined the offer
  // or cancelled). With the expert set on, a 9x9 grid is solved by the
  // expert techniques under the rating wait window; where they cannot
  // finish it, as designed.
  std::optional<SolveOutcome> Solve();
  // Offers the next logical step: names it and its cell (with its
  // reasoning), asks "Put number in place ?" while the cell is marked as
  // the hint cell, and enters the digit on Yes. Wrong digits are told and
  // marked first, as for Solve, with the offer of a hint from the givens
  // and the right digits. Nothing while paused. With the expert set on
  // and a 9x9 grid, where the designed techniques find nothing the expert
  // steps are searched under the rating wait window; a cancelled search
  // says nothing.
  void Hint();
  // A hint given a step at a time, as a teacher would (session_nudge.cpp).
  // The first nudge finds the hint as Hint does (the wrong digits told and
  // taken out first, the expert steps where the designed ones find
  // nothing, the designed message when there is none) and points at where
  // to look: the technique and its row, column or box, outlined on the
  // grid. The second outlines the cell as well. The third offers the hint
  // as Hint does, message and question, and the nudge is over. Any change
  // of digits, Undo, Redo, a new game or Hint starts it again from the
  // first; pencil marks do not. "Show me how" then opens at the step the
  // first nudge names. Nothing while paused.
  void Nudge();
  // What the nudge shown says (NudgeWhere or NudgeCell); "" when none is
  // shown.
  std::string NudgeText() const;
  // Compares the player's digits with the solution of the puzzle (the
  // givens, or the grid itself when there are none), marks the wrong ones
  // and says how many there are. Nothing while paused.
  void Check();

  // Keeps the services at the game's grid size.
  void GameChanged(GameChanges changes) override;

 private:
  // Shows the designed message for `clash`.
  void TellClash(const Clash& clash);
  ClashReport ClashTeller() {
    return [this](const Clash& clash) { TellClash(clash); };
  }
  // Tells the player what `outcome` came to beyond a refused digit: the
  // finish, or the wrong digits of a full grid.
  void Tell(const MoveOutcome& outcome);
  // The finish: the time, and the best time of the puzzle's level.
  void TellFinish();
  // The player's digits that do not fit the solution of the givens, marked
  // as wrong; when there are any, the player was told how many and asked
  // `question`, and `go_on` holds the answer.
  struct WrongDigits {
    std::vector<int> cells;
    bool go_on = true;
  };
  WrongDigits AskAboutWrongDigits(std::string_view question);
  // The next step, as Hint finds it: the wrong digits told first, then
  // the designed techniques, then the expert ones when on. nullopt, with
  // the player told why where there is something to tell, when there is
  // none to give.
  std::optional<HintOutcome> FindHint();
  // The step that gives `hint`: offered, and entered on Yes.
  void OfferHint(const HintOutcome& hint);
  // What the nudge of `stage` shows of the plan kept on the grid.
  NudgeOutline OutlineOf(NudgeStage stage) const;

  Game& game_;
  CoreServices& services_;
  Toolkit& toolkit_;
  PuzzleAnalyst analyst_;
  BestTimes best_times_;
  ExpertTechniques expert_ = ExpertTechniques::kOff;
  // The hint the nudge on the grid leads to, and what its nudges say;
  // meaningful while the game shows a nudge.
  HintOutcome nudge_hint_;
  NudgePlan nudge_plan_;
};

}  // namespace korvani
