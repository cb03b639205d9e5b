// Korvani Sudoku. Licensed under the MIT licence.
#include <QLabel>

#include "ui/palette.h"
#include "window_fixture.h"

namespace korvani::ui::testing {
namespace {

int CountGivens(const std::string& grid) {
  int count = 0;
  for (char ch : grid) count += ch != '0';
  return count;
}

class NewPuzzleTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Window().NewPuzzle(0);
    puzzle_ = Screen();
  }
  std::string puzzle_;
};

TEST_F(NewPuzzleTest, FillsTheGivensInOrangeAndNamesTheLevel) {
  ASSERT_GT(CountGivens(puzzle_), 17);
  EXPECT_EQ(Window().LevLabel()->text(), "Current Skill Level: Easy");
  EXPECT_EQ(Window().Core().engine.GetGridString(), puzzle_);
  for (int index = 1; index <= 81; ++index) {
    SCOPED_TRACE(index);
    const bool given = puzzle_[static_cast<std::size_t>(index - 1)] != '0';
    EXPECT_EQ(Cell(index)->ForeColor(), given ? kGivenColor : kPlainColor);
  }
  EXPECT_EQ(Focused(), Cell(1));
  // A valid puzzle: nothing on screen clashed while it was written.
  EXPECT_TRUE(toolkit_.messages.empty()) << toolkit_.messages.front().text;
}

TEST_F(NewPuzzleTest, ResetRemovesTypedDigitsAndKeepsTheLabel) {
  const int empty_cell = static_cast<int>(puzzle_.find('0')) + 1;
  const std::string allowed = Window().AllowedDigits(empty_cell);
  ASSERT_FALSE(allowed.empty());
  Type(empty_cell, QString(QChar(allowed[0])));
  ASSERT_NE(Screen(), puzzle_);

  Window().Reset();
  EXPECT_EQ(Screen(), puzzle_);
  EXPECT_EQ(Window().LevLabel()->text(), "Current Skill Level: Easy");
  EXPECT_EQ(Focused(), Cell(1));
}

TEST_F(NewPuzzleTest, GradingSolvingAndHintsLeaveTheGivensForReset) {
  const int empty_cell = static_cast<int>(puzzle_.find('0')) + 1;
  Type(empty_cell, QString(QChar(Window().AllowedDigits(empty_cell)[0])));

  Window().TestLevel();
  EXPECT_EQ(Window().Core().engine.GetGridString(), puzzle_);
  ASSERT_FALSE(toolkit_.messages.empty());
  EXPECT_EQ(toolkit_.messages.back().text.rfind("Puzzle scaled as level ", 0), 0u);
  EXPECT_EQ(Window().LevLabel()->text().left(8), "Level : ");

  Window().Hint();
  EXPECT_EQ(Window().Core().engine.GetGridString(), puzzle_);
  EXPECT_FALSE(Window().Core().engine.HintMode());

  Window().Solve();
  EXPECT_EQ(Window().Core().engine.GetGridString(), puzzle_);
  EXPECT_FALSE(Window().Core().engine.GuessingAllowed());

  Window().Reset();
  EXPECT_EQ(Screen(), puzzle_);
}

TEST_F(NewPuzzleTest, ClearEmptiesEveryCellInOrangeAndResetThenFindsNoGivens) {
  Window().Clear();
  EXPECT_EQ(Screen(), std::string(81, '0'));
  EXPECT_EQ(Window().LevLabel()->text(), "Level : ");
  for (int index = 1; index <= 81; ++index) EXPECT_EQ(Cell(index)->ForeColor(), kGivenColor);

  Window().Reset();
  EXPECT_EQ(Screen(), std::string(81, '0'));
  for (int index = 1; index <= 81; ++index) EXPECT_EQ(Cell(index)->ForeColor(), kPlainColor);
  EXPECT_EQ(Window().LevLabel()->text(), "Level : ");
}

TEST_F(WindowTest, TestLevelOnAnEmptyGridGradesItAndLabelsTheLevel) {
  Window().TestLevel();
  ASSERT_EQ(toolkit_.messages.size(), 1u);
  const std::string& text = toolkit_.messages[0].text;
  ASSERT_EQ(text.rfind("Puzzle scaled as level ", 0), 0u) << text;
  // The name ends the first line; the empty grid's further lines say what
  // level 6 means and that it has many solutions.
  const std::size_t name_start = std::string("Puzzle scaled as level ").size();
  const std::string name = text.substr(name_start, text.find("\r\n") - name_start);
  EXPECT_EQ(Window().LevLabel()->text().toStdString(), "Level : " + name);
  EXPECT_NE(std::find(toolkit_.events.begin(), toolkit_.events.end(), "show frmChecking"),
            toolkit_.events.end());
}

TEST_F(WindowTest, NewPuzzleOnTheBigGridFillsSixteenBySixteen) {
  Window().SetGridBoxSize(4);
  Window().NewPuzzle(0);
  const std::string puzzle = Screen();
  ASSERT_EQ(puzzle.size(), 256u);
  EXPECT_GT(CountGivens(puzzle), 0);
  EXPECT_EQ(Window().Core().engine.GetGridString(), puzzle);
  EXPECT_TRUE(toolkit_.messages.empty());
}

}  // namespace
}  // namespace korvani::ui::testing
