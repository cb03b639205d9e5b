// Korvani Sudoku. Licensed under the MIT licence.
// The change handling of a cell: the placement check with its message,
// characters that are no digit, the focus moving on.
#include "game_fixture.h"

namespace korvani::testing {
namespace {

TEST_F(GameTest, AClashingDigitIsRefusedWithTheMessageAndTheFocusMovesOn) {
  Type(1, "5");
  ASSERT_EQ(DigitAt(1), '5');
  EXPECT_EQ(game_.FocusCell(), 2);

  // Same row.
  Type(8, "5");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{std::string(kOopsStart) + "5" + kOopsEnd});
  EXPECT_EQ(toolkit_.messages.front().title, "");  // the toolkit puts the product title
  EXPECT_EQ(DigitAt(8), '0');
  EXPECT_EQ(game_.FocusCell(), 9);

  // Same column, same box (another row and column), and a free cell.
  Type(73, "5");
  Type(21, "5");
  EXPECT_EQ(toolkit_.messages.size(), 3u);
  EXPECT_EQ(DigitAt(73), '0');
  EXPECT_EQ(DigitAt(21), '0');
  Type(41, "5");
  EXPECT_EQ(toolkit_.messages.size(), 3u);
  EXPECT_EQ(DigitAt(41), '5');
}

TEST_F(GameTest, TheRefusedDigitShowsWhileTheMessageIsUp) {
  Type(1, "5");
  std::vector<char> shown;
  struct Watcher final : GameListener {
    Game* game;
    std::vector<char>* shown;
    void GameChanged(GameChanges) override { shown->push_back(game->Cell(2).digit); }
  } watcher;
  watcher.game = &game_;
  watcher.shown = &shown;
  game_.AddListener(&watcher);
  Type(2, "5");
  game_.RemoveListener(&watcher);
  EXPECT_EQ(shown, (std::vector<char>{'5', '0'}));
}

TEST_F(GameTest, TheCellARefusedDigitClashesWithIsMarkedWhileTheMessageIsUp) {
  Type(1, "5");
  struct Case {
    int typed;
    int clashes_with;
  };
  // Same row, same column, same box in another row and column.
  for (const Case& c : {Case{8, 1}, Case{73, 1}, Case{21, 1}}) {
    SCOPED_TRACE(c.typed);
    std::vector<int> marked;
    struct Watcher final : GameListener {
      Game* game;
      std::vector<int>* marked;
      void GameChanged(GameChanges) override { marked->push_back(game->ClashCell()); }
    } watcher;
    watcher.game = &game_;
    watcher.marked = &marked;
    game_.SetFocusCell(c.typed);
    game_.AddListener(&watcher);
    session_.EnterCharacter(c.typed, '5');
    game_.RemoveListener(&watcher);
    // Marked while the refused digit shows, and no longer once it is gone.
    EXPECT_EQ(marked, (std::vector<int>{c.clashes_with, 0}));
    EXPECT_EQ(game_.ClashCell(), 0);
  }
  Type(41, "5");  // no clash, nothing marked
  EXPECT_EQ(game_.ClashCell(), 0);
}

TEST_F(GameTest, ACellsOwnDigitDoesNotCountAgainstIt) {
  Type(1, "5");
  EXPECT_EQ(game_.AllowedDigits(1), "123456789");
  EXPECT_EQ(game_.AllowedDigits(2), "12346789");
  EXPECT_EQ(game_.AllowedDigits(0), "");
  EXPECT_EQ(game_.AllowedDigits(82), "");
}

struct BadCharacter {
  int box_size;
  char typed;
};

class BadCharacterTest : public GameTest, public ::testing::WithParamInterface<BadCharacter> {};

TEST_P(BadCharacterTest, IsDroppedSilentlyTurningTheCellBlack) {
  session_.SetBoxSize(GetParam().box_size);
  Type(5, std::string(1, GetParam().typed));
  EXPECT_EQ(DigitAt(5), '0');
  EXPECT_EQ(InkAt(5), Ink::kPlain);
  EXPECT_TRUE(toolkit_.messages.empty());
  EXPECT_EQ(game_.FocusCell(), 6);
  // A digit typed into the black cell shows in black.
  Type(5, "1");
  EXPECT_EQ(DigitAt(5), '1');
  EXPECT_EQ(InkAt(5), Ink::kPlain);
}

INSTANTIATE_TEST_SUITE_P(Characters, BadCharacterTest,
                         ::testing::Values(BadCharacter{3, '0'}, BadCharacter{3, 'x'},
                                           BadCharacter{3, ' '}, BadCharacter{3, 'A'},
                                           BadCharacter{3, '\0'}, BadCharacter{4, 'a'},
                                           BadCharacter{4, '0'}, BadCharacter{4, 'H'}));

TEST_F(GameTest, ACapitalLetterIsADigitOfTheBigGridAndIsChecked) {
  session_.SetBoxSize(4);
  Type(1, "A");
  EXPECT_EQ(DigitAt(1), 'A');
  EXPECT_EQ(InkAt(1), Ink::kGiven);
  Type(16, "A");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{std::string(kOopsStart) + "A" + kOopsEnd});
  EXPECT_EQ(DigitAt(16), '0');
}

TEST_F(GameTest, TheFocusMovesToTheNextCellAndWrapsAfterTheLast) {
  Type(80, "3");
  EXPECT_EQ(game_.FocusCell(), 81);
  Type(81, "4");
  EXPECT_EQ(game_.FocusCell(), 1);
  // Emptying a cell moves on too, and keeps its ink.
  session_.EmptyCell(80);
  EXPECT_EQ(DigitAt(80), '0');
  EXPECT_EQ(InkAt(80), Ink::kGiven);
  EXPECT_EQ(game_.FocusCell(), 81);
}

TEST_F(GameTest, TypingOverADigitReplacesItAndARefusedOneLeavesTheCellEmpty) {
  Type(10, "3");
  Type(10, "7");
  EXPECT_EQ(DigitAt(10), '7');
  Type(11, "4");
  Type(10, "4");  // clashes with cell 11: the 7 is gone too
  EXPECT_EQ(DigitAt(10), '0');
}

TEST_F(GameTest, MovingTheFocusWrapsRoundTheEdges) {
  struct Move {
    int from, rows, columns, to;
  };
  for (const Move& move : {Move{1, 0, 1, 2}, Move{2, 1, 0, 11}, Move{2, -1, 0, 74},
                           Move{73, 0, -1, 81}, Move{81, 1, 1, 1}}) {
    SCOPED_TRACE(move.from);
    game_.SetFocusCell(move.from);
    game_.MoveFocus(move.rows, move.columns);
    EXPECT_EQ(game_.FocusCell(), move.to);
  }
  game_.SetFocusCell(0);
  game_.SetFocusCell(82);
  EXPECT_EQ(game_.FocusCell(), 1);
}

TEST_F(GameTest, CellsOutOfRangeAreIgnored) {
  session_.EnterCharacter(0, '5');
  session_.EnterCharacter(82, '5');
  session_.EmptyCell(-1);
  game_.ToggleMark(82, 1);
  EXPECT_EQ(game_.Grid(), std::string(81, '0'));
  EXPECT_EQ(game_.Cell(82).digit, '0');
  EXPECT_FALSE(game_.History().CanUndo());
}

}  // namespace
}  // namespace korvani::testing
