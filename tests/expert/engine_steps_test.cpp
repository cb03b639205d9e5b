// Korvani Sudoku. Licensed under the MIT licence.
// Expert steps as the engine's step records: replayed on the engine's own
// board they change the candidates exactly as the expert solve did.
#include "engine/expert/engine_steps.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/board.h"
#include "engine/expert/expert_solver.h"

namespace korvani::testing {
namespace {

// The engine board's candidates for the expert grid: a decided cell
// holds its digit alone.
DigitMask MaskOf(const expert::CandidateGrid& grid, int cell) {
  return grid.IsOpen(cell) ? grid.Candidates(cell) : korvani::DigitBit(grid.Value(cell));
}

TEST(EngineSteps, ReplayOnTheEngineBoardFollowsTheExpertSolve) {
  // Rated 8.8 in the SE bank: singles, subsets, chains and forcing chains.
  const std::string puzzle =
      "000004060905001200060820030490000800002000400006000093080065040003400609040900000";
  auto grid = expert::CandidateGrid::FromGridString(puzzle);
  ASSERT_TRUE(grid.has_value());
  Board board;
  board.SetBoxSize(3);
  board.Init();
  board.Clear();
  for (int cell = 0; cell < expert::kCellCount; ++cell)
    board.SetMask(cell + 1, MaskOf(*grid, cell));
  const expert::ExpertRating rating = expert::ExpertSolver().Rate(puzzle);
  ASSERT_EQ(rating.outcome, expert::ExpertOutcome::kSolved);
  bool met_a_finding = false;
  for (const expert::ExpertStep& step : rating.steps) {
    const std::vector<Step> records = expert::EngineSteps(step, *grid);
    for (const Step& record : records) {
      met_a_finding |=
          record.kind == StepKind::kPointingClaim || record.kind == StepKind::kHiddenSubset;
      ApplyStep(board, record);
    }
    expert::ExpertSolver::Apply(step, *grid);
    for (int cell = 0; cell < expert::kCellCount; ++cell) {
      ASSERT_EQ(board.Mask(cell + 1), MaskOf(*grid, cell))
          << expert::TechniqueName(step.technique) << " at " << expert::CellName(cell);
    }
  }
  EXPECT_TRUE(met_a_finding);
}

TEST(EngineSteps, FindingsTheEngineKnowsKeepTheirOwnKind) {
  expert::ExpertStep pointing;
  pointing.technique = expert::Technique::kPointing;
  pointing.unit = expert::BoxUnit(1);     // the box whose top-left cell is A4
  pointing.units = {expert::RowUnit(2)};  // confined to row C
  pointing.digits = expert::DigitBit(5);
  pointing.removed = {{19, 5}};  // C1
  const expert::CandidateGrid open;
  const std::vector<Step> records = expert::EngineSteps(pointing, open);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].kind, StepKind::kPointingClaim);
  EXPECT_EQ(records[0].cell, 4);
  EXPECT_EQ(records[0].unit_kind, UnitKind::kRow);
  EXPECT_EQ(records[0].unit, 2);
  EXPECT_EQ(records[1].kind, StepKind::kRemoval);
  EXPECT_EQ(records[1].cell, 19);
  EXPECT_EQ(records[1].left, expert::kAllNine & ~expert::DigitBit(5));
}

}  // namespace
}  // namespace korvani::testing
