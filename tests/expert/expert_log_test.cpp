// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/expert/expert_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
            "found Double Forcing Chains (rating 8.8): [A1]=5 and [A1]<>5 both lead to [A2]<>5\r\n"
            "  [A1]=5 -> [A2]<>5\r\n"
            "  [A1]<>5 -> [A2]<>5");
}

// A chain of `links` links of alternating states from `cell`=`digit`, ending
// in `last`.
std::vector<expert::ChainNode> Chain(int cell, int digit, int links, expert::ChainNode last) {
  std::vector<expert::ChainNode> nodes;
  for (int i = 0; i < links; ++i) nodes.push_back({cell + i, digit, i % 2 == 0});
  nodes.push_back(last);
  return nodes;
}

// A nested chain reads as its outer chain with the inner chains named: a
// short inner chain link by link, a longer one as what it shows and how
// long it is, so that the finding stays a few lines however deep it goes.
TEST(ExpertLog, ANestedChainNamesItsInnerChainsAndSumsUpTheLongOnes) {
  expert::ExpertStep contradiction;
  contradiction.technique = expert::Technique::kContradictionForcingChains;
  contradiction.branches = {Chain(10, 8, 20, {40, 2, true}), Chain(10, 8, 21, {40, 2, false})};
  // Its own inner chain has no line of its own, so even a short chain
  // that uses one is summed up.
  expert::ExpertStep short_with_inner;
  short_with_inner.technique = expert::Technique::kForcingChain;
  short_with_inner.branches = {Chain(30, 3, 4, {30, 3, false})};
  short_with_inner.branches[0][2].via = 0;
  short_with_inner.inner = {contradiction};
  expert::ExpertStep x_chain;
  x_chain.technique = expert::Technique::kXChain;
  x_chain.branches = {Chain(31, 3, 5, {31, 3, false})};
  expert::ExpertStep pair;
  pair.technique = expert::Technique::kNakedPair;

  expert::ExpertStep nested;
  nested.technique = expert::Technique::kDynamicRegionForcingChains;
  nested.nesting = 4;
  nested.value = 117;
  nested.unit = expert::RowUnit(4);
  nested.branches = {{{37, 7, true}, {44, 7, false}, {44, 8, false, 0}},
                     {{38, 7, true}, {44, 8, false, 1}},
                     {{40, 7, true}, {44, 8, false, 2}},
                     {{42, 7, true}, {44, 8, false, 3}}};
  nested.inner = {contradiction, pair, x_chain, short_with_inner};
  EXPECT_EQ(
      expert::StepFinding(nested),
      "found Dynamic Region Forcing Chains (+ Dynamic Forcing Chains) (rating 11.7): each "
      "place of 7 in row E leads to [E8]<>8\r\n"
      "  [E1]=7 -> [E8]<>7 -> [E8]<>8 (by inner chain 1)\r\n"
      "  [E2]=7 -> [E8]<>8 (by Naked Pair)\r\n"
      "  [E4]=7 -> [E8]<>8 (by inner chain 2)\r\n"
      "  [E6]=7 -> [E8]<>8 (by inner chain 3)\r\n"
      "  inner chain 1, Contradiction Forcing Chains: [B1]=8 leads to both [E4]=2 and "
      "[E4]<>2 (20 and 21 links)\r\n"
      "  inner chain 2, X-Chain: [D4]=3 -> [D5]<>3 -> [D6]=3 -> [D7]<>3 -> [D8]=3 -> [D4]<>3\r\n"
      "  inner chain 3, Forcing Chain: [D3]=3 leads to [D3]<>3 (4 links)");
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
