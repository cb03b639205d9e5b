// Korvani Sudoku. Licensed under the MIT licence.
// Pencil marks, undo and redo, and the clock with pause.
#include "engine/exhaustive_solver.h"
#include "game_fixture.h"

namespace korvani::testing {
namespace {

MarkMask Bits(std::initializer_list<int> digits) {
  MarkMask mask = 0;
  for (int digit : digits) mask |= MarkBit(digit);
  return mask;
}

TEST_F(GameTest, MarksAreTogglesInEmptyCellsOnlyAndNeverDigits) {
  game_.ToggleMark(10, 4);
  game_.ToggleMark(10, 9);
  EXPECT_EQ(game_.Cell(10).marks, Bits({4, 9}));
  EXPECT_EQ(DigitAt(10), '0');
  game_.ToggleMark(10, 4);
  EXPECT_EQ(game_.Cell(10).marks, Bits({9}));
  game_.ToggleMark(10, 0);
  game_.ToggleMark(10, 10);  // no tenth digit in a 9x9 grid
  EXPECT_EQ(game_.Cell(10).marks, Bits({9}));

  Type(11, "3");
  game_.ToggleMark(11, 5);
  EXPECT_EQ(game_.Cell(11).marks, 0u);
  // Marks never reach the grid or the givens.
  EXPECT_EQ(game_.Grid().substr(9, 2), "03");
  EXPECT_EQ(game_.Givens(), std::string(81, '0'));
}

TEST_F(GameTest, FillCandidatesMarksWhatAllowedDigitsAllowsAsOneStep) {
  Type(1, "5");
  Type(41, "7");
  game_.FillCandidates();
  EXPECT_EQ(game_.Cell(1).marks, 0u);  // a cell with a digit gets none
  EXPECT_EQ(game_.Cell(2).marks, Bits({1, 2, 3, 4, 6, 7, 8, 9}));
  EXPECT_EQ(game_.Cell(32).marks, Bits({1, 2, 3, 4, 5, 6, 8, 9}));  // box of 41
  EXPECT_EQ(game_.Cell(81).marks, Bits({1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(game_.History().Position(), 3u);
  session_.Undo();
  EXPECT_EQ(game_.Cell(2).marks, 0u);
  EXPECT_EQ(game_.Cell(81).marks, 0u);
}

TEST_F(GameTest,
       ClearMarksTakesEveryMarkOffAsOneStepAndTheCandidatesShowWhileEveryEmptyCellHasMarks) {
  session_.NewPuzzle(Level::kEasy);
  EXPECT_FALSE(game_.MarksInEveryEmptyCell());
  const int first = EmptyCellAfter();
  game_.ToggleMark(first, 4);
  EXPECT_FALSE(game_.MarksInEveryEmptyCell());  // a mark or two are no candidates shown
  game_.FillCandidates();
  EXPECT_TRUE(game_.MarksInEveryEmptyCell());
  // Placing a digit takes its marks off the peers; the others still show.
  const int placed = EmptyCellAfter(first);
  session_.EnterCharacter(placed, game_.AllowedDigits(placed)[0]);
  EXPECT_TRUE(game_.MarksInEveryEmptyCell());

  const std::size_t before = game_.History().Position();
  game_.ClearMarks();
  for (int cell = 1; cell <= 81; ++cell) EXPECT_EQ(game_.Cell(cell).marks, 0u) << cell;
  EXPECT_FALSE(game_.MarksInEveryEmptyCell());
  EXPECT_EQ(game_.History().Position(), before + 1);
  game_.ClearMarks();  // nothing left: no step
  EXPECT_EQ(game_.History().Position(), before + 1);
  session_.Undo();
  EXPECT_TRUE(game_.MarksInEveryEmptyCell());
  EXPECT_NE(game_.Cell(first).marks, 0u);

  game_.SetPaused(true);
  game_.ClearMarks();
  EXPECT_NE(game_.Cell(first).marks, 0u);
}

TEST_F(GameTest, PlacingADigitTakesItsMarksOffRowColumnAndBoxAsOneUndoStep) {
  game_.FillCandidates();
  const std::size_t before = game_.History().Position();
  Type(41, "7");  // row E, column 5, the middle box
  for (int peer : {37, 45, 5, 77, 31, 51}) {
    SCOPED_TRACE(peer);
    EXPECT_FALSE(game_.Cell(peer).marks & MarkBit(7));
    EXPECT_TRUE(game_.Cell(peer).marks & MarkBit(6));
  }
  EXPECT_TRUE(game_.Cell(1).marks & MarkBit(7));  // no peer of cell 41
  EXPECT_EQ(game_.History().Position(), before + 1);

  game_.SetFocusCell(60);
  session_.Undo();
  EXPECT_EQ(DigitAt(41), '0');
  for (int peer : {37, 45, 5, 77, 31, 51}) EXPECT_TRUE(game_.Cell(peer).marks & MarkBit(7));
  EXPECT_EQ(game_.Cell(41).marks, Bits({1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(game_.FocusCell(), 41);

  session_.Redo();
  EXPECT_EQ(DigitAt(41), '7');
  EXPECT_FALSE(game_.Cell(37).marks & MarkBit(7));
  EXPECT_EQ(game_.Cell(41).marks, 0u);
}

TEST_F(GameTest, MarksStayWhenAutomaticRemovalIsOff) {
  game_.ToggleMark(37, 7);
  game_.SetRemoveMarksOnPlacing(false);
  Type(41, "7");
  EXPECT_EQ(game_.Cell(37).marks, Bits({7}));
}

TEST_F(GameTest, ARefusedDigitOrADroppedCharacterLeavesNoStep) {
  Type(1, "5");
  ASSERT_EQ(game_.History().Position(), 1u);
  Type(2, "5");  // clashes with cell 1
  ASSERT_EQ(toolkit_.messages.size(), 1u);
  Type(3, "x");
  EXPECT_EQ(game_.History().Position(), 1u);
  EXPECT_FALSE(game_.History().CanRedo());
  session_.Undo();
  EXPECT_EQ(DigitAt(1), '0');
  EXPECT_FALSE(game_.History().CanUndo());
}

TEST_F(GameTest, NewAndClearAreStepsAndANewStepDropsTheUndoneOnes) {
  session_.NewPuzzle(Level::kEasy);
  const int first = EmptyCellAfter();
  const int second = EmptyCellAfter(first);
  game_.ToggleMark(first, 1);
  game_.ToggleMark(second, 2);
  session_.Undo();
  game_.ToggleMark(second, 3);
  EXPECT_FALSE(game_.History().CanRedo());
  EXPECT_EQ(game_.History().Steps().size(), 3u);

  session_.Clear();
  EXPECT_EQ(game_.Cell(first).marks, 0u);
  EXPECT_FALSE(game_.History().CanRedo());
  session_.Undo();
  EXPECT_EQ(game_.Cell(first).marks, MarkBit(1));
  EXPECT_EQ(game_.Cell(second).marks, MarkBit(3));
}

TEST_F(GameTest, PauseStopsTheClockAndTheAidsUntilResumed) {
  session_.NewPuzzle(Level::kEasy);
  const std::string puzzle = game_.Grid();
  now_ms_ += 5'000;
  EXPECT_EQ(game_.Clock().ElapsedMs(), 5'000);
  const int marked = EmptyCellAfter();
  const int other = EmptyCellAfter(marked);
  game_.ToggleMark(marked, 5);
  game_.SetPaused(true);
  EXPECT_TRUE(game_.Paused());
  now_ms_ += 30'000;
  EXPECT_EQ(game_.Clock().ElapsedMs(), 5'000);
  game_.ToggleMark(other, 6);
  game_.FillCandidates();
  session_.Undo();
  session_.Check();
  session_.Hint();
  EXPECT_FALSE(session_.Solve().has_value());
  session_.EnterCharacter(other, game_.AllowedDigits(other)[0]);
  EXPECT_EQ(game_.Cell(marked).marks, MarkBit(5));
  EXPECT_EQ(game_.Cell(other).marks, 0u);
  EXPECT_EQ(game_.Grid(), puzzle);
  EXPECT_TRUE(toolkit_.messages.empty());
  EXPECT_TRUE(toolkit_.questions.empty());

  game_.SetPaused(false);
  now_ms_ += 1'000;
  EXPECT_EQ(game_.Clock().ElapsedMs(), 6'000);
  // A new game starts the clock from zero, not paused; an empty grid holds
  // it there.
  game_.SetPaused(true);
  session_.Clear();
  EXPECT_FALSE(game_.Paused());
  now_ms_ += 1'000;
  EXPECT_EQ(game_.Clock().ElapsedMs(), 0);
}

TEST_F(GameTest, UndoingASolveLetsTheClockRunAgainThoughTheGameNoLongerCounts) {
  session_.NewPuzzle(Level::kEasy);
  const std::string puzzle = game_.Grid();
  now_ms_ += 5'000;
  ASSERT_TRUE(session_.Solve().has_value());
  now_ms_ += 10'000;
  EXPECT_EQ(game_.Clock().ElapsedMs(), 5'000);  // stopped by the solve

  session_.Undo();
  ASSERT_EQ(game_.Grid(), puzzle);
  now_ms_ += 3'000;
  EXPECT_EQ(game_.Clock().ElapsedMs(), 8'000);
  EXPECT_EQ(game_.Progress(), GameProgress::kAssisted);
  session_.Redo();
  now_ms_ += 1'000;
  EXPECT_EQ(game_.Clock().ElapsedMs(), 8'000);

  // Filled in by the player after all: the clock stops, no best time.
  session_.Undo();
  const std::string solution = SolveExhaustive(puzzle, 3).solution;
  toolkit_.messages.clear();
  for (int cell = 1; cell <= 81; ++cell) {
    if (puzzle[static_cast<std::size_t>(cell - 1)] == '0') {
      session_.EnterCharacter(cell, solution[static_cast<std::size_t>(cell - 1)]);
    }
  }
  now_ms_ += 1'000;
  EXPECT_EQ(game_.Clock().ElapsedMs(), 8'000);
  EXPECT_TRUE(toolkit_.messages.empty());
  EXPECT_FALSE(session_.Records().Best(3, "Easy").has_value());
}

}  // namespace
}  // namespace korvani::testing
