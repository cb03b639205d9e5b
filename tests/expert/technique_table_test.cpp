// Korvani Sudoku. Licensed under the MIT licence.
// Every technique of the expert set, on a position where it is the step the
// solve takes: the step it finds, its value, and that the step agrees with
// the puzzle's solution.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/expert/chains.h"
#include "engine/expert/expert_solver.h"
#include "engine/expert/techniques.h"
#include "positions.h"
#include "support/corpus.h"

namespace korvani::testing {
namespace {

using expert::CandidateGrid;
using expert::ExpertStep;

struct PositionCase {
  std::string technique;
  std::string name;
  std::string value;
  std::string position;
  std::string solution;
  std::string decides;
  std::string removes;
};

std::vector<PositionCase> ReadCases() {
  std::vector<PositionCase> cases;
  for (const std::string& line : DataLines("expert/technique_positions.txt")) {
    if (line.empty() || line[0] == '#') continue;
    const auto colon = line.find(": ");
    const std::string key = line.substr(0, colon);
    const std::string value = line.substr(colon + 2);
    if (key == "technique") cases.emplace_back().technique = value;
    if (cases.empty()) continue;
    PositionCase& c = cases.back();
    if (key == "case") c.name = value;
    if (key == "value") c.value = value;
    if (key == "position") c.position = value;
    if (key == "solution") c.solution = value;
    if (key == "decides") c.decides = value;
    if (key == "removes") c.removes = value;
  }
  return cases;
}

// The step keeps every digit of the solution and decides cells as it does.
void ExpectAgreesWithSolution(const ExpertStep& step, const std::string& solution) {
  for (const expert::Candidate& c : step.removed) {
    EXPECT_NE(solution[static_cast<std::size_t>(c.cell - 1)], '0' + c.digit)
        << "removes the solution's " << c.digit << " from " << expert::CellName(c.cell - 1);
  }
  if (step.cell != 0) {
    EXPECT_EQ(solution[static_cast<std::size_t>(step.cell - 1)], '0' + step.digit);
  }
}

TEST(TechniqueTable, EachTechniqueFindsItsStepOnItsPosition) {
  const std::vector<PositionCase> cases = ReadCases();
  ASSERT_FALSE(cases.empty());
  for (const PositionCase& c : cases) {
    SCOPED_TRACE(c.name);
    const CandidateGrid grid = ParsePosition(c.position);
    // The position itself must be true to the solution.
    for (int cell = 0; cell < expert::kCellCount; ++cell) {
      const int digit = c.solution[static_cast<std::size_t>(cell)] - '0';
      if (grid.IsOpen(cell)) {
        ASSERT_TRUE(grid.Has(cell, digit)) << expert::CellName(cell);
      } else {
        ASSERT_EQ(grid.Value(cell), digit) << expert::CellName(cell);
      }
    }
    const std::optional<ExpertStep> step = expert::ExpertSolver::NextStep(grid, true);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(expert::TechniqueName(step->technique), c.technique);
    EXPECT_EQ(expert::FormatRating(step->value), c.value);
    EXPECT_EQ(DecisionText(*step), c.decides);
    EXPECT_EQ(RemovalText(*step), c.removes);
    ExpectAgreesWithSolution(*step, c.solution);
  }
}

// Techniques the bank never makes the easiest step, on positions set up by
// hand.
struct HandCase {
  std::string_view name;
  std::vector<std::string_view> setup;
  void (*find)(const CandidateGrid&, expert::HintCollector&);
  std::string_view technique;
  std::string_view value;
  std::string_view decides;
  std::string_view removes;
};

void PrintTo(const HandCase& c, std::ostream* out) { *out << c.name; }

class HandTable : public ::testing::TestWithParam<HandCase> {};

TEST_P(HandTable, FindsItsStep) {
  const HandCase& c = GetParam();
  const CandidateGrid grid = HandPosition(c.setup);
  const expert::SearchContext context{true, {}};
  expert::HintCollector hints(context);
  c.find(grid, hints);
  ASSERT_TRUE(hints.HasStep());
  const ExpertStep& step = hints.Best();
  EXPECT_EQ(expert::TechniqueName(step.technique), c.technique);
  EXPECT_EQ(expert::FormatRating(step.value), c.value);
  EXPECT_EQ(DecisionText(step), c.decides);
  EXPECT_EQ(RemovalText(step), c.removes);
}

INSTANTIATE_TEST_SUITE_P(Expert, HandTable,
                         ::testing::Values(
                             // Row A holds 5 only in box 1, so box 1 loses it elsewhere, which
                             // leaves B5 the only 5 of row B.
                             HandCase{"DirectClaiming",
                                      {"5@rA:A1 A2", "5@rB:B1 B5"},
                                      expert::FindDirectClaiming,
                                      "Direct Claiming",
                                      "1.9",
                                      "B5=5",
                                      "B1:5 C1:5 C2:5 C3:5"},
                             // Conjugate pairs A1-B3 (box), B3-B7 (row) and B7-H7 (column) colour
                             // A1 and H7 apart: H1 sees both colours.
                             HandCase{"SimpleColouring",
                                      {"5@b1:A1 B3", "5@rB:B3 B7", "5@c7:B7 H7"},
                                      expert::FindStaticChains,
                                      "Simple Colouring",
                                      "6.6",
                                      "-",
                                      "H1:5"},
                             // Column 1 and column 4 hold 4 twice each, with E1 and E4 in one
                             // row: one of A1 and C4 is 4.
                             HandCase{"Skyscraper",
                                      {"4@c1:A1 E1", "4@c4:C4 E4"},
                                      [](const CandidateGrid& g, expert::HintCollector& h) {
                                        expert::FindStrongLinkChains(g, 2, h);
                                      },
                                      "Skyscraper",
                                      "4.0",
                                      "-",
                                      "A5:4 A6:4 C2:4 C3:4"},
                             // Pivot A1 (12), pincers A5 (13) and D1 (23): D5 sees both pincers.
                             HandCase{"XYWing",
                                      {"A1:12", "A5:13", "D1:23"},
                                      expert::FindXYWings,
                                      "XY-Wing",
                                      "4.2",
                                      "-",
                                      "D5:3"}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(TechniqueTable, DynamicChainsWithPatternsFindTheirStepToo) {
  for (const PositionCase& c : ReadCases()) {
    if (c.technique != "Dynamic Forcing Chain") continue;
    const CandidateGrid grid = ParsePosition(c.position);
    const expert::SearchContext context{true, {}};
    expert::HintCollector hints(context);
    expert::FindDynamicForcingChainsPlus(grid, hints);
    ASSERT_TRUE(hints.HasStep());
    EXPECT_EQ(hints.Best().technique, expert::Technique::kDynamicForcingChainPlus);
    EXPECT_GE(hints.Best().value, 90);
    ExpectAgreesWithSolution(hints.Best(), c.solution);
    return;
  }
  FAIL() << "no dynamic forcing chain position in the table";
}

// The table covers the whole expert set.
TEST(TechniqueTable, CoversEveryTechnique) {
  std::set<std::string> covered{"Direct Claiming", "Simple Colouring", "Dynamic Forcing Chain (+)"};
  for (const PositionCase& c : ReadCases()) covered.insert(c.technique);
  for (int t = 0; t < expert::kTechniqueCount; ++t) {
    const std::string name(expert::TechniqueName(static_cast<expert::Technique>(t)));
    EXPECT_TRUE(covered.contains(name)) << name;
  }
}

}  // namespace
}  // namespace korvani::testing
