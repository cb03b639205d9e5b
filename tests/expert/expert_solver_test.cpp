// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/expert/expert_solver.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stop_token>
#include <string>

#include "engine/exhaustive_solver.h"
#include "engine/expert/potential.h"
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
  // Puzzles of the bank on which the expert rating agrees with it, one for
  // each family of techniques.
  const Known known[] = {
      {"050703060007000800000816000000030000005000100730040086906000204840572093000409000", 12},
      {"000080000002000500000702000500000003036000740900000002300801007008040900095030680", 66},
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
  // uniqueness patterns and without guessing.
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

// Chains gain a tenth each time their length passes 4, 6, 8, 12, 16, 24,
// 32, 48, ...
TEST(ExpertSolver, LengthBonusGrowsByHalfAndThirdSteps) {
  const std::pair<int, int> table[] = {
      {0, 0},  {4, 0},  {5, 1},  {6, 1},  {7, 2},  {8, 2},  {9, 3},  {12, 3}, {13, 4}, {16, 4},
      {17, 5}, {24, 5}, {25, 6}, {32, 6}, {33, 7}, {48, 7}, {49, 8}, {64, 8}, {65, 9}};
  for (const auto& [length, bonus] : table) {
    EXPECT_EQ(expert::LengthBonus(length), bonus) << "length " << length;
  }
}

}  // namespace
}  // namespace korvani::testing
