// Korvani Sudoku. Licensed under the MIT licence.
// Puzzles made to a setter's request: symmetric, on a pattern, minimal, with
// a number of givens, and the outcome when none can be had.
#include "creator/setter_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>

#include "creator/expert_generator.h"
#include "creator/givens_pattern.h"
#include "creator/grid_check.h"
#include "creator/puzzle_shape.h"
#include "creator/random_grid.h"
#include "creator_fixture.h"
#include "engine/expert/expert_solver.h"

namespace korvani::testing {
namespace {

// A request for `level` and nothing else, for the tests to add to.
SetterRequest For(BookLevel level) {
  SetterRequest request;
  request.level = level;
  return request;
}

SetterRequest With(SetterRequest request, Symmetry symmetry) {
  request.symmetry = symmetry;
  return request;
}

SetterRequest OnPattern(SetterRequest request, std::string pattern, int tries) {
  request.pattern = std::move(pattern);
  request.tries = tries;
  return request;
}

SetterRequest WithGivens(SetterRequest request, int fewest, int most) {
  request.givens = {fewest, most};
  return request;
}

SetterRequest Minimal(SetterRequest request) {
  request.minimal = true;
  return request;
}

class SetterGeneratorTest : public CreatorTest {
 protected:
  SetterResult Make(const SetterRequest& request) {
    EXPECT_EQ(CheckSetterRequest(request, engine_.BoxSize()), "");
    return setter_.Make(request);
  }

  SetterGenerator setter_{generator_, grader_, engine_, random_};
};

// What every made puzzle must be: one solution, and the ten-run grade of
// a fresh grader at its level.
void ExpectSoundPuzzle(const SetterResult& result, Level level, int box_size) {
  ASSERT_EQ(result.outcome, SetterOutcome::kMade);
  EXPECT_EQ(CheckUniqueness(result.puzzle, box_size), Uniqueness::kUnique) << result.puzzle;
  RecordingToolkit toolkit;
  LevelNames names;
  Engine engine;
  engine.SetBoxSize(box_size);
  engine.InitBoard();
  RandomSource random(99);
  Grader grader(engine, random, toolkit, names);
  EXPECT_EQ(grader.GradePuzzle(result.puzzle, kGradeSilent), level) << result.puzzle;
}

TEST_F(SetterGeneratorTest, SymmetricPuzzlesOfEveryKind) {
  std::size_t next = 0;
  for (const Symmetry symmetry : kSymmetricKinds) {
    SCOPED_TRACE(std::string(SymmetryName(symmetry)));
    next = (next + 1) % kMenuLevels.size();
    const Level level = kMenuLevels[next];
    const SetterResult result = Make(With(For(level), symmetry));
    ExpectSoundPuzzle(result, level, 3);
    EXPECT_TRUE(HasSymmetry(result.puzzle, symmetry, 3)) << result.puzzle;
    EXPECT_EQ(result.symmetry, symmetry);
  }
  UseBoxSize(4);
  const SetterResult sixteen = Make(With(For(Level::kMild), Symmetry::kRotate90));
  ExpectSoundPuzzle(sixteen, Level::kMild, 4);
  EXPECT_TRUE(HasSymmetry(sixteen.puzzle, Symmetry::kRotate90, 4));
}

TEST_F(SetterGeneratorTest, RandomDrawsAKindAndSaysWhichOne) {
  const SetterResult result = Make(With(For(Level::kModerate), Symmetry::kRandom));
  ExpectSoundPuzzle(result, Level::kModerate, 3);
  EXPECT_NE(result.symmetry, Symmetry::kRandom);
  EXPECT_NE(result.symmetry, Symmetry::kNone);
  EXPECT_TRUE(HasSymmetry(result.puzzle, result.symmetry, 3));
}

// Without a symmetry nothing changes: the same draws give the same puzzle
// as the designed generator with the book's acceptance.
TEST_F(SetterGeneratorTest, APlainRequestIsTheDesignedGenerator) {
  random_.Seed(41);
  const SetterResult result = Make(For(Level::kDifficult));
  random_.Seed(41);
  EXPECT_EQ(result.puzzle, generator_.GenerateAccepted(Level::kDifficult));
  EXPECT_EQ(result.tries, generator_.LastAcceptance().generations);
}

TEST_F(SetterGeneratorTest, GivensStayWithinTheirRange) {
  const SetterResult result = Make(WithGivens(For(Level::kModerate), 34, 36));
  ExpectSoundPuzzle(result, Level::kModerate, 3);
  EXPECT_GE(CountGivens(result.puzzle), 34);
  EXPECT_LE(CountGivens(result.puzzle), 36);
}

TEST_F(SetterGeneratorTest, MinimalPuzzlesNeedEveryGiven) {
  for (const Level level : {Level::kModerate, Level::kHard}) {
    SCOPED_TRACE(LevelIndex(level));
    const SetterResult result = Make(Minimal(For(level)));
    ExpectSoundPuzzle(result, level, 3);
    EXPECT_TRUE(IsMinimal(result.puzzle, 3)) << result.puzzle;
  }
  const std::string solution(SeedGrids(3)[0]);
  std::string one_too_many = solution;
  one_too_many.replace(0, 40, std::string(40, '0'));
  EXPECT_FALSE(IsMinimal(one_too_many, 3));
  EXPECT_FALSE(IsMinimal(std::string(81, '0'), 3));
}

// The givens fill the pattern exactly; a pattern taken from a published
// puzzle (the SudoCue file-format page's example, graded Easy here).
TEST_F(SetterGeneratorTest, PatternsAreFilledExactly) {
  const std::string pattern =
      "x..x.x..x.xx...xx..x.x.x.x.x.xx.xx.x.........x.xx.xx.x.x.x.x.x..xx...xx.x..x.x..x";
  const SetterResult result = Make(OnPattern(For(Level::kEasy), pattern, 2000));
  ExpectSoundPuzzle(result, Level::kEasy, 3);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    EXPECT_EQ(result.puzzle[i] != '0', pattern[i] == 'x') << "cell " << i;
  }
  EXPECT_EQ(result.symmetry, Symmetry::kNone);
}

TEST_F(SetterGeneratorTest, ARequestOutOfReachEndsAfterItsTries) {
  // Seventeen givens in a row cannot make a puzzle with one solution.
  const std::string pattern = std::string(17, 'x') + std::string(64, '.');
  const SetterResult result = Make(OnPattern(For(Level::kEasy), pattern, 25));
  EXPECT_EQ(result.outcome, SetterOutcome::kNotFound);
  EXPECT_EQ(result.tries, 25);
  EXPECT_TRUE(result.puzzle.empty());

  const SetterResult too_few = Make(OnPattern(WithGivens(For(Level::kEasy), 0, 20), "", 3));
  EXPECT_EQ(too_few.outcome, SetterOutcome::kNotFound);
  EXPECT_EQ(too_few.tries, 3);

  std::stop_source stop;
  stop.request_stop();
  EXPECT_EQ(setter_.Make(For(Level::kMild), stop.get_token()).outcome, SetterOutcome::kCancelled);
}

TEST_F(SetterGeneratorTest, ExpertBandsKeepTheSymmetry) {
  const SetterResult result = Make(Minimal(With(For(ExpertBand::kTough), Symmetry::kRotate180)));
  ASSERT_EQ(result.outcome, SetterOutcome::kMade);
  EXPECT_TRUE(HasSymmetry(result.puzzle, Symmetry::kRotate180, 3));
  EXPECT_TRUE(IsMinimal(result.puzzle, 3));
  const expert::ExpertRating rating = expert::ExpertSolver().Rate(result.puzzle);
  EXPECT_EQ(rating.rating, result.rating);
  EXPECT_GE(rating.rating, LeastRating(ExpertBand::kTough));
  EXPECT_LE(rating.rating, MostRating(ExpertBand::kTough));
}

TEST(SetterRequestTest, NamesWhatCannotBeTried) {
  const std::string sym = "x" + std::string(79, '.') + "x";
  const std::string lopsided = ".x" + std::string(79, '.');
  struct Case {
    SetterRequest request;
    int box_size;
    std::string problem;
  };
  const Case cases[] = {
      {WithGivens(OnPattern(For(Level::kModerate), sym, 0), 0, 81), 3, ""},
      {OnPattern(With(For(Level::kModerate), Symmetry::kRotate180), sym, 0), 3, ""},
      {For(ExpertBand::kTough), 4, std::string(kBandsNineByNineOnly)},
      {WithGivens(For(Level::kMild), 30, 25), 3,
       "No number of givens is at least 30 and at most 25."},
      {WithGivens(For(Level::kMild), 90, 95), 3, "A 9x9 grid has only 81 cells."},
      {OnPattern(For(Level::kMild), sym, 0), 4, "The pattern has 81 cells; a 16x16 grid has 256."},
      {WithGivens(OnPattern(For(Level::kMild), sym, 0), 20, 30), 3,
       "The pattern has 2 givens, not 20 to 30."},
      {OnPattern(With(For(Level::kMild), Symmetry::kMirror), sym, 0), 3,
       "The pattern does not keep the mirror symmetry."},
      {OnPattern(With(For(Level::kMild), Symmetry::kRandom), lopsided, 0), 3,
       "The pattern keeps none of the symmetries."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckSetterRequest(c.request, c.box_size), c.problem);
  }
}

TEST(RandomSolutionGridTest, GridsAreValidAndDiffer) {
  RandomSource random(8);
  for (const int box_size : {3, 4}) {
    const std::string first = RandomSolutionGrid(box_size, random);
    const std::string second = RandomSolutionGrid(box_size, random);
    EXPECT_TRUE(IsCompleteValidGrid(first, box_size)) << first;
    EXPECT_TRUE(IsCompleteValidGrid(second, box_size)) << second;
    EXPECT_NE(first, second);
  }
}

TEST(ExpertMinimalPuzzleTest, OrbitsGoWhole) {
  const std::string solution(SeedGrids(3)[2]);
  std::array<int, 81> order{};
  std::iota(order.begin(), order.end(), 0);
  const CellOrbits orbits(Symmetry::kRotate90, 3);
  const std::string puzzle = MinimalPuzzle(solution, order, orbits);
  EXPECT_TRUE(HasSymmetry(puzzle, Symmetry::kRotate90, 3));
  ASSERT_EQ(CheckUniqueness(puzzle, 3), Uniqueness::kUnique);
  for (int cell = 0; cell < 81; ++cell) {
    if (puzzle[static_cast<std::size_t>(cell)] == '0' || !orbits.Leads(cell)) continue;
    std::string fewer = puzzle;
    EmptyOrbit(fewer, orbits.Of(cell));
    EXPECT_EQ(CheckUniqueness(fewer, 3), Uniqueness::kSeveralSolutions) << cell;
  }
}

}  // namespace
}  // namespace korvani::testing

namespace korvani::testing {
namespace {

TEST(GivensPatternTest, ReadsTheUsualFormsOrNamesTheFault) {
  const std::string mask =
      "x..x.x..x.xx...xx..x.x.x.x.x.xx.xx.x.........x.xx.xx.x.x.x.x.x..xx...xx.x..x.x..x";
  std::string ones = mask;
  std::replace(ones.begin(), ones.end(), 'x', '1');
  std::replace(ones.begin(), ones.end(), '.', '0');
  std::string rows;
  for (int r = 0; r < 9; ++r) rows += "|" + mask.substr(static_cast<std::size_t>(r * 9), 9) + "|\n";
  struct Case {
    std::string text;
    std::string mask;
    std::string error;
  };
  const Case cases[] = {
      {mask, mask, ""},
      {ones + "  a comment", mask, ""},
      {"+---------+\n" + rows + "+---------+\n", mask, ""},
      // A puzzle is its own pattern: the SudoCue example's givens.
      {"2..1.5..3.54...71..1.2.3.8.6.28.73.4.........1.53.98.6.2.7.1.6..81...24.7..4.2..1", mask,
       ""},
      {std::string(128, 'x') + std::string(128, '-'), std::string(128, 'x') + std::string(128, '.'),
       ""},
      {"xxq" + mask.substr(3), "",
       "character 'q' at position 3 marks neither a given (x, or a digit) nor an empty cell (. "
       "or 0)"},
      {std::string(81, '.'), "", "marks no given"},
      {std::string(81, 'X'), "", "marks no empty cell"},
      {mask.substr(1), "", "has 80 characters; a grid has 81 (9x9) or 256 (16x16)"},
  };
  for (const Case& c : cases) {
    const GivensPattern pattern = ReadGivensPattern(c.text);
    EXPECT_EQ(pattern.mask, c.mask) << c.text;
    EXPECT_EQ(pattern.error, c.error) << c.text;
    EXPECT_EQ(pattern.box_size, c.mask.empty() ? 0 : c.mask.size() == 81 ? 3 : 4);
  }
}

}  // namespace
}  // namespace korvani::testing
