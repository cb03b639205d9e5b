// Korvani Sudoku. Licensed under the MIT licence.
#include "creator/grader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "creator/grid_check.h"
#include "creator/shuffle.h"
#include "creator_fixture.h"

namespace korvani::testing {
namespace {

// Rated 1.2 in the public bank: singles only.
constexpr std::string_view kSinglesPuzzle =
    "050703060007000800000816000000030000005000100730040086906000204840572093000409000";
const std::string kEmpty9(81, '0');

using GraderTest = CreatorTest;

std::vector<std::string> WaitWindowEvents(const RecordingToolkit& toolkit) {
  std::vector<std::string> events;
  for (const std::string& e : toolkit.events) {
    if (e.rfind("show", 0) == 0 || e.rfind("unload", 0) == 0 || e.rfind("message", 0) == 0) {
      events.push_back(e);
    }
  }
  return events;
}

TEST_F(GraderTest, OnlyInteractiveModeShowsFrmCheckingAndAllModesRunEvents) {
  struct Case {
    GradeMode mode;
    std::size_t runs;
    std::vector<std::string> windows;
  } cases[] = {
      {kGradeInteractive, 10, {"show frmChecking", "unload frmChecking"}},
      {kGradeQuick, 1, {}},
      {kGradeSilent, 10, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    toolkit_.events.clear();
    grader_.GradePuzzle(kSinglesPuzzle, c.mode);
    EXPECT_EQ(WaitWindowEvents(toolkit_), c.windows);
    EXPECT_EQ(std::count(toolkit_.events.begin(), toolkit_.events.end(), "events"), 1);
    EXPECT_EQ(grader_.LastReport().runs.size(), c.runs);
    EXPECT_TRUE(toolkit_.messages.empty());
  }
}

TEST_F(GraderTest, TestLevelReportsOnlyInInteractiveModeAfterTheWindowCloses) {
  const Level level = grader_.TestLevel(kSinglesPuzzle, kGradeInteractive);
  // Shown for the search for a second solution, still shown for the grade.
  EXPECT_EQ(WaitWindowEvents(toolkit_),
            (std::vector<std::string>{"show frmChecking", "show frmChecking", "unload frmChecking",
                                      "message Puzzle scaled as level " + names_[level]}));
  ASSERT_EQ(toolkit_.messages.size(), 1u);
  EXPECT_EQ(toolkit_.messages[0].title, "");
  EXPECT_EQ(toolkit_.messages[0].icon, MessageIcon::kNone);

  toolkit_.messages.clear();
  grader_.TestLevel(kSinglesPuzzle, kGradeQuick);
  grader_.TestLevel(kSinglesPuzzle, kGradeSilent);
  EXPECT_TRUE(toolkit_.messages.empty());
}

TEST_F(GraderTest, AGridTheTechniquesCannotFinishGradesSixWithAnEmptyName) {
  EXPECT_EQ(grader_.TestLevel(kEmpty9, kGradeInteractive), Level::kBeyondTechniques);
  ASSERT_EQ(toolkit_.messages.size(), 1u);
  EXPECT_EQ(toolkit_.messages[0].text,
            "Puzzle scaled as level \r\n(level 6: beyond the techniques this program uses)\r\n"
            "This grid has more than one solution.");
  const GradeReport& report = grader_.LastReport();
  EXPECT_GE(report.score_average, 1000);
  EXPECT_GE(report.trail_average, 100000);
  for (const GradeRun& run : report.runs) EXPECT_FALSE(run.solved);
}

TEST_F(GraderTest, TestLevelSaysWhatLevelSixMeansAndWhenTheGridIsNoProperPuzzle) {
  const std::string level_six = "\r\n(level 6: beyond the techniques this program uses)";
  std::string no_solution(81, '0');
  no_solution.replace(0, 8, "12345678");
  no_solution[17] = '9';  // A9 can only be 9, which column 9 already holds
  struct Case {
    std::string grid;
    bool level_six;
    std::string last_line;
  } cases[] = {
      {std::string(kSinglesPuzzle), false, ""},
      // From the forum's list of the hardest puzzles: one solution, far
      // beyond the six techniques.
      {"000000008003000400090020060000079000000061200060502070008000500010000020405000003", true,
       ""},
      // Made by the generator before it refused deadly rectangles: two
      // solutions, yet the techniques finish it.
      {"000000906900300500200018000000084000001000007060070295009000054634090000500700000", false,
       "\r\nThis grid has more than one solution."},
      {no_solution, true, "\r\nThis grid has no solution."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grid);
    toolkit_.messages.clear();
    const Level level = grader_.TestLevel(c.grid, kGradeInteractive);
    EXPECT_EQ(level == Level::kBeyondTechniques, c.level_six);
    ASSERT_EQ(toolkit_.messages.size(), 1u);
    EXPECT_EQ(toolkit_.messages[0].text, "Puzzle scaled as level " + names_[level] +
                                             (c.level_six ? level_six : "") + c.last_line);
  }
}

TEST_F(GraderTest, NeverGuessesEvenAfterASolveThatMayGuess) {
  engine_.SolveGrid({.guessing = Guessing::kAllowed});
  EXPECT_EQ(grader_.GradePuzzle(kEmpty9, kGradeQuick), Level::kBeyondTechniques);
}

TEST_F(GraderTest, EveryRunSolvesAShuffledCopyAndLeavesTheBoardOfTheLast) {
  grader_.GradePuzzle(kSinglesPuzzle, kGradeSilent);
  const GradeReport& report = grader_.LastReport();
  ASSERT_EQ(report.runs.size(), 10u);
  std::string sorted_puzzle(kSinglesPuzzle);
  std::sort(sorted_puzzle.begin(), sorted_puzzle.end());
  for (const GradeRun& run : report.runs) {
    std::string sorted_run = run.grid;
    std::sort(sorted_run.begin(), sorted_run.end());
    EXPECT_EQ(sorted_run, sorted_puzzle);
    EXPECT_TRUE(run.solved);
  }
  EXPECT_EQ(engine_.GetGridString(), report.runs.back().grid);
  // The solved board of the last shuffled copy is a valid solution: one
  // candidate left in every cell.
  std::string solution;
  for (int cell = 1; cell <= engine_.CellCount(); ++cell) {
    const std::string left = engine_.Candidates(cell);
    solution += left.size() == 1 ? left[0] : '0';
  }
  EXPECT_TRUE(IsCompleteValidGrid(solution, 3)) << solution;
}

TEST_F(GraderTest, RunsOverrideReplacesTheModesCount) {
  grader_.SetRunsOverride(3);
  grader_.GradePuzzle(kSinglesPuzzle, kGradeQuick);
  EXPECT_EQ(grader_.LastReport().runs.size(), 3u);
  grader_.SetRunsOverride(0);
  grader_.GradePuzzle(kSinglesPuzzle, kGradeSilent);
  EXPECT_EQ(grader_.LastReport().runs.size(), 10u);
}

TEST_F(GraderTest, ForeignCharactersAndWrongLengthsCountAsEmptyCells) {
  // Must not reach the engine as givens: graded like the empty grid.
  EXPECT_EQ(grader_.GradePuzzle(std::string(81, 'x'), kGradeQuick), Level::kBeyondTechniques);
  EXPECT_EQ(grader_.GradePuzzle("123", kGradeQuick), Level::kBeyondTechniques);
  EXPECT_EQ(grader_.LastReport().runs[0].grid.size(), 81u);
}

// The generator asks whether a quick grade is Easy, or the quick grade of
// a grid that may be Easy, and gets Easy without a solve: the answers must
// be the quick grade's, and leave the random stream where the quick grade
// leaves it, for grids of both sizes, Easy or not, with or without a
// solution.
TEST_F(GraderTest, QuickEasyAnswersAsTheQuickGradeAndDrawsAlike) {
  std::string one_less = std::string(kSinglesPuzzle);
  one_less[1] = '0';
  std::string clash = std::string(kSinglesPuzzle);
  clash[0] = '5';
  const std::string full16(SeedGrids(4)[0]);
  std::string thinned16 = full16;
  for (std::size_t i = 0; i < thinned16.size(); i += 3) thinned16[i] = '0';
  struct Case {
    const char* name;
    int box_size;
    std::string grid;
  } cases[] = {
      {"singles", 3, std::string(kSinglesPuzzle)},
      {"one clue less", 3, one_less},
      {"bank 9.3", 3,
       "000000039000001005003050800008090006070002000100400000009080050020000600400700000"},
      {"empty", 3, kEmpty9},
      {"clashing givens", 3, clash},
      {"full 16x16", 4, full16},
      {"thinned 16x16", 4, thinned16},
      {"empty 16x16", 4, std::string(256, '0')},
  };
  int easy = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseBoxSize(c.box_size);
    RecordingToolkit toolkit;
    Engine engine;
    engine.SetBoxSize(c.box_size);
    engine.InitBoard();
    RandomSource random(77);
    Grader grader(engine, random, toolkit, names_);
    RandomSource same(77);
    Grader quick(engine_, same, toolkit_, names_);
    RandomSource also(77);
    Grader unless(engine_, also, toolkit_, names_);
    const bool answer = quick.IsQuickEasy(c.grid);
    const Level level = grader.GradePuzzle(c.grid, kGradeQuick);
    EXPECT_EQ(answer, level == Level::kEasy);
    EXPECT_EQ(unless.QuickGradeUnlessEasy(c.grid), level);
    const double next = random.Draw();
    EXPECT_EQ(same.Draw(), next);
    EXPECT_EQ(also.Draw(), next);
    easy += answer ? 1 : 0;
  }
  EXPECT_EQ(easy, 3);
}

}  // namespace
}  // namespace korvani::testing
