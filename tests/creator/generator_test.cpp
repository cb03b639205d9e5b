// Korvani Sudoku. Licensed under the MIT licence.
#include "creator/generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "creator/grid_check.h"
#include "creator_fixture.h"

namespace korvani::testing {
namespace {

using GeneratorTest = CreatorTest;

// Every filled cell of `puzzle` holds the digit of `seed` in that cell.
::testing::AssertionResult OnlySeedDigitsInSeedCells(std::string_view puzzle,
                                                     std::string_view seed) {
  if (puzzle.size() != seed.size()) return ::testing::AssertionFailure() << "length";
  for (std::size_t i = 0; i < puzzle.size(); ++i) {
    if (puzzle[i] != '0' && puzzle[i] != seed[i]) {
      return ::testing::AssertionFailure() << "cell " << i + 1 << " of " << puzzle;
    }
  }
  return ::testing::AssertionSuccess();
}

TEST_F(GeneratorTest, PuzzlesComeFromTheirSeedAndGradeAsWantedWhenReturned) {
  for (int level : {0, 1}) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
      SCOPED_TRACE(::testing::Message() << "level " << level << " seed " << seed);
      random_.Seed(seed);
      toolkit_.events.clear();
      const std::optional<std::string> puzzle = generator_.GeneratePuzzle(level);
      ASSERT_TRUE(puzzle.has_value());
      const GeneratorStats stats = generator_.LastStats();
      ASSERT_GE(stats.seed_index, 0);
      ASSERT_LE(stats.seed_index, 9);
      EXPECT_TRUE(OnlySeedDigitsInSeedCells(
          *puzzle, SeedGrids(3)[static_cast<std::size_t>(stats.seed_index)]));
      EXPECT_LT(std::count(puzzle->begin(), puzzle->end(), '0'), 81);
      EXPECT_GE(stats.attempts, 1);
      EXPECT_GT(stats.grades_tried, 0);
      if (level > 0) {
        // The last quick grade was the removal that hit the level.
        EXPECT_EQ(grader_.LastReport().level, level);
        EXPECT_EQ(grader_.LastReport().runs.size(), 1u);
      }
      EXPECT_EQ(toolkit_.events.front(), "show frmNew");
      EXPECT_EQ(toolkit_.events.back(), "unload frmNew");
      EXPECT_TRUE(toolkit_.messages.empty());
      EXPECT_EQ(grader_.GradePuzzle(*puzzle, kGradeQuick), level);
    }
  }
}

TEST_F(GeneratorTest, SameSeedSamePuzzle) {
  random_.Seed(42);
  const auto first = generator_.GeneratePuzzle(1);
  random_.Seed(42);
  EXPECT_EQ(generator_.GeneratePuzzle(1), first);
}

TEST_F(GeneratorTest, CancelBetweenGradesReturnsNothingAndClosesFrmNew) {
  for (int cancel_after : {0, 5, 60}) {
    SCOPED_TRACE(cancel_after);
    toolkit_.events.clear();
    toolkit_.cancel_questions = 0;
    toolkit_.cancel_after = cancel_after;
    // Level 4 takes far more than 60 grades, so every cancel lands mid-way.
    EXPECT_EQ(generator_.GeneratePuzzle(4), std::nullopt);
    EXPECT_EQ(generator_.LastStats().grades_tried, cancel_after + 1);
    EXPECT_EQ(toolkit_.events.front(), "show frmNew");
    EXPECT_EQ(toolkit_.events.back(), "unload frmNew");
    EXPECT_EQ(std::count(toolkit_.events.begin(), toolkit_.events.end(), "unload frmNew"), 1);
  }
}

TEST_F(GeneratorTest, SixteenBySixteenEasyComesFromItsSeed) {
  UseBoxSize(4);
  random_.Seed(5);
  const std::optional<std::string> puzzle = generator_.GeneratePuzzle(0);
  ASSERT_TRUE(puzzle.has_value());
  ASSERT_EQ(puzzle->size(), 256u);
  EXPECT_TRUE(OnlySeedDigitsInSeedCells(
      *puzzle, SeedGrids(4)[static_cast<std::size_t>(generator_.LastStats().seed_index)]));
  EXPECT_EQ(grader_.GradePuzzle(*puzzle, kGradeQuick), 0);
}

}  // namespace
}  // namespace korvani::testing
