// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/expert/expert_solver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <sstream>
#include <stop_token>
#include <string>
#include <thread>

#include "engine/exhaustive_solver.h"
#include "engine/expert/canonical_form.h"
#include "engine/expert/chain_graph.h"
#include "support/corpus.h"
#include "support/test_data.h"

namespace korvani::testing {
namespace {

using expert::ExpertOutcome;
using expert::ExpertRating;
using expert::ExpertSolver;

struct RatedGrid {
  std::string grid;
  std::string rating;
};

// Every `step`-th puzzle of the SE bank with its rating.
std::vector<RatedGrid> BankSample(std::size_t step) {
  std::vector<RatedGrid> sample;
  const std::vector<std::string> lines = DataLines("corpus/se_bank_rated_9x9.txt");
  for (std::size_t i = 0; i < lines.size(); i += step) {
    std::istringstream fields(lines[i]);
    RatedGrid rated;
    fields >> rated.grid >> rated.rating;
    sample.push_back(rated);
  }
  return sample;
}

// Replays the steps on the grid: each must keep the solution's digits, and
// together they must reach the solution.
void ExpectSoundSolve(const std::string& grid, const ExpertRating& rating) {
  const std::string solution = SolveExhaustive(grid, 3).solution;
  ASSERT_EQ(solution.size(), 81u);
  for (const expert::ExpertStep& step : rating.steps) {
    for (const expert::Candidate& c : step.removed) {
      ASSERT_NE(solution[static_cast<std::size_t>(c.cell - 1)], '0' + c.digit)
          << expert::TechniqueName(step.technique) << " removes the solution's digit";
    }
    if (step.cell != 0) {
      ASSERT_EQ(solution[static_cast<std::size_t>(step.cell - 1)], '0' + step.digit)
          << expert::TechniqueName(step.technique) << " decides a cell wrongly";
    }
  }
  EXPECT_EQ(rating.final_grid.ToGridString(), solution);
}

// A spread of the bank, easy to hardest: every solve is sound and ends
// solved, and its rating is its hardest step (the bench measures how well
// the ratings agree with the bank's).
TEST(ExpertSolver, SolvesTheBankSampleSoundly) {
  const ExpertSolver solver;
  for (const RatedGrid& rated : BankSample(61)) {
    SCOPED_TRACE(rated.grid + " rated " + rated.rating);
    const ExpertRating rating = solver.Rate(rated.grid);
    ASSERT_EQ(rating.outcome, ExpertOutcome::kSolved);
    EXPECT_TRUE(rating.unique_solution);
    ExpectSoundSolve(rated.grid, rating);
    int hardest = 0;
    for (const expert::ExpertStep& step : rating.steps) hardest = std::max(hardest, step.value);
    EXPECT_EQ(rating.rating, hardest);
  }
}

TEST(ExpertSolver, RatesKnownPuzzlesOnTheScale) {
  struct Known {
    std::string_view grid;
    int rating;
  };
  // Puzzles of the bank, each with its rating there, whose hardest step is
  // of a different family of techniques.
  const Known known[] = {
      {"050703060007000800000816000000030000005000100730040086906000204840572093000409000", 12},
      {"600050007030000000080409200015300000008000300000007590009501030000000080200070004", 26},
      {"080200400570000100002300000820090005000715000700020041000006700003000018007009050", 34},
      {"400300058250400310080100000000000673000060000764000000000004080013005064840001005", 42},
      {"900801005000607000870000069490000057080000020000375000040000070008060900109000603", 45},
      {"900200006003080000006905320008000102050070030204000600069508700000040200800003005", 55},
      {"240900001005074009000000080010020005030405060800010040020000000700340500400002078", 56},
      {"000003600001700200809600070200090000004000500000020004040001308006008100005400000", 62},
      {"050690308006000010200700000000060900072050860004080000000002007010000600907046080", 66},
      {"004070900700020008000000000003902500450000029090107080040000030006304200900080001", 70},
      {"200050006010000090600801003007090600000703000900080002100000005060902010003060200", 71},
      {"000970030000001840000005006073080400800000002002030610500200000069700000010053000", 75},
      {"040062000900000020026300480000004870007000600052800000085001360030000008000530010", 77},
      {"006000200900000004243000896000591000002080300400203001300000007000907000010408020", 82},
      {"003010800900050006700040003000104000070000050090578020040000080107000905502090407", 83},
      {"350000021100070006090000300003806007000102000500704200009000080800040009610000034", 88},
  };
  for (const Known& k : known) {
    SCOPED_TRACE(std::string(k.grid));
    EXPECT_EQ(ExpertSolver().Rate(k.grid).rating, k.rating);
  }
}

TEST(ExpertSolver, GridsItCannotRateSayWhy) {
  const ExpertSolver solver;
  // Not a 9x9 GridString.
  EXPECT_EQ(solver.Rate(std::string(80, '0')).outcome, ExpertOutcome::kBadGrid);
  EXPECT_EQ(solver.Rate(std::string(256, '0')).outcome, ExpertOutcome::kBadGrid);
  EXPECT_EQ(solver.Rate(std::string(80, '0') + "x").outcome, ExpertOutcome::kBadGrid);
  // Two 5s in row A: no solution, nothing tried.
  const ExpertRating clash = solver.Rate("55" + std::string(79, '0'));
  EXPECT_EQ(clash.outcome, ExpertOutcome::kNoSolution);
  EXPECT_TRUE(clash.steps.empty());
  // An empty grid has many solutions: the solve stops without the
  // uniqueness patterns and the chains, and without guessing.
  const ExpertRating open = solver.Rate(std::string(81, '.'));
  EXPECT_EQ(open.outcome, ExpertOutcome::kStuck);
  EXPECT_FALSE(open.unique_solution);
  for (const expert::ExpertStep& step : open.steps) {
    EXPECT_NE(step.technique, expert::Technique::kUniqueRectangle);
    EXPECT_NE(step.technique, expert::Technique::kBug);
  }
}

TEST(ExpertSolver, AStopRequestEndsTheRating) {
  std::stop_source stop;
  stop.request_stop();
  const ExpertRating rating = ExpertSolver().Rate(
      "000080000002000500000702000500000003036000740900000002300801007008040900095030680",
      stop.get_token());
  EXPECT_EQ(rating.outcome, ExpertOutcome::kCancelled);
  EXPECT_TRUE(rating.steps.empty());
}

// The hardest puzzles take seconds in nested forcing chains; a stop
// request reaches the chains inside the chains and ends the rating there.
TEST(ExpertSolver, AStopRequestEndsANestedChainMidway) {
  // forum_hardest_1106, line 11: rated 11.8, with dynamic forcing chains
  // nested in dynamic forcing chains.
  const std::string hardest =
      ReadTextLines(CorpusPath("forum_hardest_1106_9x9.txt")).at(10).substr(0, 81);
  std::stop_source stop;
  std::jthread stopper([&stop] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    stop.request_stop();
  });
  const ExpertRating rating = ExpertSolver().Rate(hardest, stop.get_token());
  EXPECT_EQ(rating.outcome, ExpertOutcome::kCancelled);
  for (const expert::ExpertStep& step : rating.steps) EXPECT_LT(step.value, 117);
}

// A chain of n states gains a tenth each time n - 2 passes 4, 6, 8, 12,
// 16, 24, 32, 48, ...
TEST(ExpertSolver, ChainsGainATenthAtEachStepOfLength) {
  const std::pair<int, int> table[] = {{2, 0},  {6, 0},  {7, 1},  {8, 1},  {9, 2},  {10, 2},
                                       {11, 3}, {14, 3}, {15, 4}, {18, 4}, {19, 5}, {26, 5},
                                       {27, 6}, {34, 6}, {35, 7}, {50, 7}, {51, 8}, {66, 8}};
  for (const auto& [states, tenths] : table) {
    EXPECT_EQ(std::lround(expert::chains::LengthDifficulty(states) * 10), tenths)
        << states << " states";
  }
}

// Relabelled digits, swapped rows, bands, columns and stacks and the
// transpose give the same canonical form, the same rating and the same
// steps, carried back to the puzzle as given.
TEST(ExpertSolver, EquivalentPuzzlesShareTheirRating) {
  const std::string puzzle =
      "000080000002000500000702000500000003036000740900000002300801007008040900095030680";
  // Rows 1 and 3 of the first band swapped, stacks 1 and 2 swapped, then
  // transposed, and the digits relabelled d -> 10 - d.
  std::string turned(81, '0');
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      const int row = r < 3 ? 2 - r : r;
      const int column = c < 6 ? (c + 3) % 6 : c;
      const char ch = puzzle[static_cast<std::size_t>(row * 9 + column)];
      turned[static_cast<std::size_t>(c * 9 + r)] =
          ch == '0' ? '0' : static_cast<char>('0' + 10 - (ch - '0'));
    }
  }
  const std::string solution = SolveExhaustive(puzzle, 3).solution;
  const std::string turned_solution = SolveExhaustive(turned, 3).solution;
  EXPECT_EQ(expert::Canonicalize(puzzle, solution).grid,
            expert::Canonicalize(turned, turned_solution).grid);
  const ExpertRating a = ExpertSolver().Rate(puzzle);
  const ExpertRating b = ExpertSolver().Rate(turned);
  ASSERT_EQ(a.outcome, ExpertOutcome::kSolved);
  EXPECT_EQ(a.rating, b.rating);
  EXPECT_EQ(a.steps.size(), b.steps.size());
  ExpectSoundSolve(puzzle, a);
  ExpectSoundSolve(turned, b);
}

}  // namespace
}  // namespace korvani::testing
