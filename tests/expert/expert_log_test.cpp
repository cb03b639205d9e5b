// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/expert/expert_log.h"

#include <gtest/gtest.h>

#include <string>

#include "positions.h"

namespace korvani::testing {
namespace {

constexpr std::string_view kPuzzle =
    "000080000002000500000702000500000003036000740900000002300801007008040900095030680";

bool HasLine(const std::string& log, std::string_view line) {
  return log.find(std::string(line) + "\r\n") != std::string::npos;
}

TEST(ExpertLog, WritesHeadersFindingsRemovalsAndTheRating) {
  const expert::ExpertRating rating = expert::ExpertSolver().Rate(kPuzzle);
  const std::string log = expert::ExpertStepLog(kPuzzle, rating);
  EXPECT_TRUE(log.starts_with("\r\nSolving using Singles\r\n"));
  EXPECT_TRUE(
      HasLine(log, "Hidden Single: number 9 appears only once at [G5] in block [G4] (rating 1.2)"));
  EXPECT_TRUE(HasLine(log, "Set cell [G5] to 9 (55 to go)"));
  EXPECT_TRUE(HasLine(log, "Solving using Pointing"));
  EXPECT_TRUE(HasLine(log, "in block [D1] number 4 could only be in column 2 (rating 2.6)"));
  EXPECT_TRUE(HasLine(log, "removing 4 from [A2] leaves 157"));
  EXPECT_TRUE(
      HasLine(log, "found naked pair 17 in cells [D3] and [F3] in block [D1] (rating 3.0)"));
  EXPECT_TRUE(HasLine(log, "Expert rating 6.6: the hardest step was Y-Cycle"));
  // The candidate picture comes before a pattern's header, not before singles.
  EXPECT_NE(log.find("------\r\nA|"), std::string::npos);
  for (auto at = log.find("Solving using Singles", 3); at != std::string::npos;
       at = log.find("Solving using Singles", at + 1)) {
    const auto line = log.rfind("\r\n", at - 3) + 2;
    EXPECT_FALSE(log.compare(line, 2, "I|") == 0) << "a picture before singles at " << at;
  }
  // The last lines are the final picture, the grid solved.
  EXPECT_TRUE(log.ends_with("I|   1     9     5     2     3     7     6     8     4  \r\n"));
}

TEST(ExpertLog, FindingsNameCellsTheWayTheDesignedLogDoes) {
  expert::ExpertStep fish;
  fish.technique = expert::Technique::kXWing;
  fish.value = 32;
  fish.digit = 5;
  fish.units = {expert::RowUnit(1), expert::RowUnit(5), expert::ColumnUnit(2),
                expert::ColumnUnit(6)};
  EXPECT_EQ(expert::StepFinding(fish),
            "found X-Wing on 5 in rows B and F, columns 3 and 7 (rating 3.2)");

  expert::ExpertStep chain;
  chain.technique = expert::Technique::kDoubleForcingChains;
  chain.value = 88;
  chain.branches = {{{1, 5, true}, {2, 5, false}}, {{1, 5, false}, {2, 5, false}}};
  EXPECT_EQ(expert::StepFinding(chain),
            "found Double Forcing Chains (rating 8.8):\r\n"
            "  [A1]=5 -> [A2]<>5\r\n"
            "  [A1]<>5 -> [A2]<>5");
}

TEST(ExpertLog, AGridWithoutRatingSaysWhy) {
  const std::string open(81, '0');
  const std::string log = expert::ExpertStepLog(open, expert::ExpertSolver().Rate(open));
  EXPECT_TRUE(HasLine(log, "No rating: the grid has more than one solution"));
  const std::string clash = "55" + std::string(79, '0');
  EXPECT_TRUE(HasLine(expert::ExpertStepLog(clash, expert::ExpertSolver().Rate(clash)),
                      "No rating: the grid has no solution"));
}

}  // namespace
}  // namespace korvani::testing
