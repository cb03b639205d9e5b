// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "creator/book_level.h"
#include "engine/engine.h"
#include "game/cell_state.h"
#include "game/game_clock.h"
#include "game/game_listener.h"
#include "game/game_state.h"
#include "game/grid_shape.h"
#include "game/level_caption.h"
#include "game/move_outcome.h"
#include "game/nudge_outline.h"
#include "game/saved_game.h"
#include "game/undo_history.h"

namespace korvani {

// The game on screen: the puzzle's givens, what every cell shows (digit,
// ink, pencil marks), the cell the player works on, the undo history, the
// clock, the level caption and the score. Views draw from it; listeners
// hear of every change. It never talks to the player: a move returns what
// it came to (a refused digit, a finished grid), and the session that
// carries the commands tells the player.
//
// The givens of a puzzle are locked: the player's input never changes
// them. New, Clear, Load, a paste, another grid size and "Play this grid"
// replace the whole game as one step of the history, so each can be
// undone. The clock runs only while a puzzle is being played: from the
// moment one is on the grid until the player fills it in rightly or Solve
// fills it in.
//
// Cells are numbered 1..CellCount() as in GridShape. Functions taking a
// cell ignore one out of range.
class Game {
 public:
  // `box_size` is 3 or 4 (anything else is 3). `now_ms` is the clock of the
  // game clock (empty: a steady clock). The game starts empty, with the
  // focus on cell 1.
  explicit Game(int box_size = 3, MillisecondClock now_ms = {});
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Adds `listener` (not owned; remove it before it goes). Adding one
  // twice has no effect.
  void AddListener(GameListener* listener);
  void RemoveListener(GameListener* listener);

  // --- What the game holds ----------------------------------------------
  const GridShape& Shape() const { return shape_; }
  // The state of `cell`; an empty cell for one out of range.
  const CellState& Cell(int cell) const;
  // What the cells show as a GridString ("0" where empty).
  std::string Grid() const;
  // The givens of the puzzle (dealt by New, made by "Play this grid", or
  // read from a file that records them) as a GridString; all "0" when the
  // grid is free.
  const std::string& Givens() const { return givens_; }
  bool HasGivens() const;
  // True for a cell that holds a given: the player cannot change it.
  bool IsGiven(int cell) const;
  GameProgress Progress() const { return progress_; }
  // The grid file the game was last loaded from or saved to; "" for none.
  const std::string& FilePath() const { return file_path_; }
  // After a Save As to `path`: the game is now that file's.
  void SetFilePath(std::string path);
  // The line a grid file holds for this game, without its line end: the
  // GridString, and after a comma the givens' GridString when the grid has
  // givens.
  std::string GridFileLine() const;
  // The cell typing goes to, 1..CellCount().
  int FocusCell() const { return focus_cell_; }
  // The cell a hint is offered for while it is offered; 0 otherwise.
  int HintCell() const { return hint_cell_; }
  // What a nudge points at; nothing shown unless a nudge was given since
  // the last change of digits, Undo, Redo or new game. Pencil marks keep
  // it: they are the player's notes on where it points.
  const NudgeOutline& Nudge() const { return nudge_; }
  // While a refused digit is being reported (see EnterCharacter): the cell
  // of its row, column or box that shows it already; 0 otherwise.
  int ClashCell() const { return clash_cell_; }
  // True for a digit that the last Check, Solve or Hint found wrong, or
  // that a full grid shows wrongly, until the next move.
  bool IsWrong(int cell) const;
  const LevelCaption& Caption() const { return caption_; }
  // The level or band the puzzle on screen was dealt at by New, while the
  // grid is that very puzzle (its givens and nothing more); nullopt
  // otherwise.
  std::optional<BookLevel> DealtLevel() const;
  // The difficulty score shown beside the level: of the givens after New,
  // of the grid after Test level; nullopt when there is nothing to score.
  std::optional<std::int64_t> Score() const { return score_; }
  const UndoHistory& History() const { return history_; }
  const GameClock& Clock() const { return clock_; }
  bool Paused() const { return clock_.Paused(); }
  // The digits, in DigitSet order, that no other cell of the row, column
  // or box of `cell` shows; "" for a cell out of range.
  std::string AllowedDigits(int cell) const;
  // The solution of the givens, searched once per puzzle; "" when the grid
  // has no givens or they have no single solution.
  const std::string& SolutionOfGivens();

  // When on (the default), placing a digit takes its pencil mark off every
  // cell of the same row, column and box, in the same undo step.
  void SetRemoveMarksOnPlacing(bool on) { remove_marks_on_placing_ = on; }
  bool RemoveMarksOnPlacing() const { return remove_marks_on_placing_; }

  // --- The player's moves -----------------------------------------------------
  // The change handling of `cell` for a typed or written character `ch`:
  // a character that is no digit of the grid ("0" included) empties the
  // cell and turns its ink black; a digit that another cell of its row,
  // column or box shows is refused: it shows while `report` is told, with
  // ClashCell() naming the cell it clashes with, then the cell is left
  // empty, and the outcome names the clash. Otherwise the
  // digit stays. In every case the focus then moves to the next cell
  // (after the last, to cell 1). A move that changes the cell's digit is
  // one undo step. Nothing while paused or on a given.
  MoveOutcome EnterCharacter(int cell, char ch, const ClashReport& report = {});
  // Empties `cell` (Delete, Backspace, the checked item of the digit
  // menu); the ink stays and the focus moves on.
  MoveOutcome EmptyCell(int cell);
  void SetFocusCell(int cell);
  // Moves the focus by rows and columns, wrapping round the edges.
  void MoveFocus(int row_step, int column_step);
  // Toggles the mark of digit number `digit` (1..GridSize) in an empty
  // cell; one undo step. Nothing while paused or on a filled cell (a
  // given included).
  void ToggleMark(int cell, int digit);
  // Marks in every empty cell exactly the digits AllowedDigits allows; one
  // undo step. Nothing while paused.
  void FillCandidates();
  // Takes every pencil mark off the grid; one undo step. Nothing while
  // paused or when there are no marks.
  void ClearMarks();
  // True when the grid has an empty cell and every empty cell holds marks:
  // the candidates are shown (Show candidates, or the player's own
  // full pencilling, thinned as they work).
  bool MarksInEveryEmptyCell() const;
  // Takes back or does again one step; the focus goes where the step was
  // made. Nothing while paused.
  MoveOutcome Undo();
  MoveOutcome Redo();
  // Stops or restarts the clock; views hide the grid while paused.
  void SetPaused(bool paused);

  // --- Changes to the whole grid (game_grid.cpp) -------------------------------
  // Another grid size (3 or 4): an empty grid, no level, the clock at zero
  // and held; one undo step. The same size again changes nothing.
  void SetBoxSize(int box_size);
  // A dealt puzzle of `level` (a GridString, shuffled already) as givens in
  // orange, the other cells empty and black, the focus on cell 1 and the
  // level dealt; the clock starts from zero. An empty `puzzle` leaves an
  // empty grid without a level. One undo step either way.
  void StartPuzzle(std::string_view puzzle, const BookLevel& level, const ClashReport& report);
  // Back to the givens: everything typed and every mark goes, the level
  // stays, the focus goes to cell 1. One undo step. Without givens every
  // cell ends empty and black.
  MoveOutcome Reset();
  // Every cell empty and orange, no givens, no level, the clock at zero and
  // held; one undo step.
  void Clear();
  // A grid read from the file `path`: `cells` (a GridString) as the
  // player's digits, each passing the change handling as typing would,
  // except where `givens` (a GridString whose every given `cells` shows,
  // or "") records a given: those come back as locked givens in orange,
  // and beside them the player's digits show black. `marks` (one per
  // cell, or none) become the pencil marks of the cells left empty. One
  // undo step.
  void LoadGrid(std::string_view cells, std::string_view givens, std::string path,
                const ClashReport& report, std::span<const MarkMask> marks = {});
  // A grid of `box_size` (a GridString of that size; the game switches
  // size when it differs) entered as the player's digits, as Load enters a
  // file, with the givens `givens` records (as for LoadGrid); with `lock`,
  // all its digits become the locked givens of a puzzle as LockAsPuzzle
  // makes them instead. `marks` as for LoadGrid. One undo step.
  void EnterGrid(std::string_view grid, int box_size, const std::optional<PuzzleLock>& lock,
                 const ClashReport& report, std::string_view givens = {},
                 std::span<const MarkMask> marks = {});
  // "Play this grid": the digits on the grid become locked givens of a
  // puzzle graded at `lock.level` whose one solution is `lock.solution`;
  // the clock starts from zero and the file stays the game's. One undo step.
  void LockAsPuzzle(const PuzzleLock& lock);
  // After Test level: the grid on screen graded at `level`, scored anew.
  void SetTestedLevel(Level level);

  // --- What Solve, Hint and Check change -----------------------------------------
  // Marks the player's digits that do not fit SolutionOfGivens() as wrong
  // and returns them; empty when all fit or there is nothing to compare
  // with.
  std::vector<int> MarkPlayersWrongDigits();
  // Marks `cells` as wrong (Check).
  void MarkWrong(const std::vector<int>& cells);
  // Empties `cells` as one undo step (the wrong digits before a hint).
  void TakeOutDigits(const std::vector<int>& cells);
  // Fills every cell that `grid` (a GridString) leaves empty with the
  // digit of `solution` in blue, as one undo step; the game no longer
  // counts and its clock stops.
  void FillSolution(std::string_view grid, std::string_view solution);
  // Marks `cell` as the one a hint is offered for; 0 for none.
  void SetHintCell(int cell);
  // Shows `outline` as the nudge given (its cells and units must lie in
  // the grid; others are dropped); an outline without a stage takes the
  // nudge away.
  void SetNudge(NudgeOutline outline);
  // Keeps `solution` as the solution of the givens (found by Check).
  void KnowSolutionOfGivens(std::string solution);

  // --- Keeping the game between runs -------------------------------------
  SavedGame Snapshot() const;
  // Puts a kept game back, the clock included. False, with the game
  // unchanged, when `saved` does not fit together (sizes, digits, clashes,
  // a history reaching outside the grid).
  bool Restore(const SavedGame& saved);
  // True when the game is over (finished, or filled in by Solve): a kept
  // game that is over is not offered again.
  bool Over() const;

 private:
  CellState& At(int cell) { return cells_[static_cast<std::size_t>(cell)]; }
  void Notify(GameChanges changes);
  // The designed change handling, without undo: see EnterCharacter. `ch`
  // '\0' empties the cell. Returns the clash of a refused digit.
  std::optional<Clash> HandleChange(int cell, char ch, const ClashReport& report);
  void MoveFocusOn(int cell) { focus_cell_ = cell >= shape_.CellCount() ? 1 : cell + 1; }
  // Records the move of one cell from `before`, with the marks a placed
  // digit takes away; nothing when the digit did not change.
  MoveOutcome RecordCellMove(int cell, const CellState& before);
  // Gives every empty cell the marks `marks_of` returns for it, as one
  // step; nothing while paused or when no mark changes.
  void ReplaceMarks(const std::function<MarkMask(int)>& marks_of);
  // Records every difference from `before` (all cells) as one step.
  void RecordGridStep(const std::vector<CellState>& before);
  MoveOutcome ApplyStep(GameStep& step, bool forward);
  // Everything but the history, and putting it back (the clock from the
  // state's time, held unless a puzzle is in play).
  GameState State() const;
  void SetState(const GameState& state);
  // Runs `replace`, which puts another game in place, and records the
  // game before and after as one step; tells every view.
  void ReplaceGame(const std::function<void()>& replace);
  // After a move that may fill the last cell or empty a full one: the
  // finish, or the verdict on a full grid that is not right.
  MoveOutcome UpdateProgress();
  void ClearWrong();
  // A nudge rests on the digits it was given for.
  void ForgetNudge() { nudge_ = NudgeOutline{}; }
  // Every cell empty and orange, no givens; the caption too when asked.
  void ClearGrid(bool reset_caption);
  enum class WriteAs { kGivens, kPlayerDigits };
  // Writes `grid` into the cells through the change handling, as typing
  // would; as givens, every non-"0" character also becomes a given.
  void WriteGrid(std::string_view grid, WriteAs as, const ClashReport& report);
  // No marks, the clock from zero, the score of the givens, no file: a
  // new game begins, in play when the grid holds a puzzle.
  void StartFresh();
  // The digits on the grid become locked givens (LockAsPuzzle, within a
  // replacement).
  void Lock(const PuzzleLock& lock);
  // Within a replacement, before StartFresh: the cells whose digit
  // `givens` records (see LoadGrid) become givens, and when there are any,
  // the other digits show black.
  void KeepRecordedGivens(std::string_view givens);
  // Within a replacement, after StartFresh: `marks` (one per cell, or
  // none) become the pencil marks of the empty cells, each kept to the
  // digits of the grid's size.
  void PutMarks(std::span<const MarkMask> marks);
  void ScoreGrid(const std::string& grid);
  // An empty grid of `box_size`; the history is left alone.
  void Resize(int box_size);

  Engine scorer_;
  GridShape shape_;
  std::string givens_;
  std::vector<CellState> cells_;  // element 0 unused
  std::vector<bool> wrong_;       // element 0 unused
  int focus_cell_ = 1;
  int hint_cell_ = 0;
  NudgeOutline nudge_;
  int clash_cell_ = 0;
  LevelCaption caption_;
  std::optional<BookLevel> dealt_level_;
  std::optional<std::int64_t> score_;
  GameProgress progress_ = GameProgress::kOpen;
  std::string file_path_;
  std::string solution_;  // of givens_, when solution_of_ == givens_
  std::string solution_of_;
  UndoHistory history_;
  GameClock clock_;
  bool remove_marks_on_placing_ = true;
  std::vector<GameListener*> listeners_;
};

}  // namespace korvani
