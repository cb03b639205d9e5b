// Korvani Sudoku. Licensed under the MIT licence.
// Every technique of the expert set, on a position where it is the step the
// solve takes: the step it finds, its value, and that the step agrees with
// the puzzle's solution.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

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

// A nested chain names each inner deduction it leans on, and each is a
// step of its own.
void ExpectInnerStepsNamed(const ExpertStep& step) {
  std::set<int> named;
  for (const auto& branch : step.branches) {
    for (const expert::ChainNode& node : branch) {
      if (node.via < 0) continue;
      ASSERT_LT(node.via, static_cast<int>(step.inner.size()));
      EXPECT_FALSE(node.on) << "an inner deduction only ever turns a candidate off";
      named.insert(node.via);
    }
  }
  EXPECT_EQ(named.size(), step.inner.size()) << "every inner step is used by a link";
  for (const ExpertStep& inner : step.inner) EXPECT_FALSE(inner.removed.empty());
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
    EXPECT_EQ(c.name.starts_with(expert::StepName(*step)), true) << expert::StepName(*step);
    EXPECT_EQ(expert::FormatRating(step->value), c.value);
    EXPECT_EQ(DecisionText(*step), c.decides);
    EXPECT_EQ(RemovalText(*step), c.removes);
    ExpectAgreesWithSolution(*step, c.solution);
    if (step->nesting >= 2) {
      EXPECT_FALSE(step->inner.empty());
      ExpectInnerStepsNamed(*step);
    }
  }
}

// Patterns where the rule has a choice, on positions set up by hand: the
// rule must take the step the scale takes.
struct HandCase {
  std::string_view name;
  std::vector<std::string_view> setup;
  expert::StepFound (*find)(const CandidateGrid&);
  std::string_view technique;
  std::string_view value;
  std::string_view removes;
  std::string_view decides = "-";
};

void PrintTo(const HandCase& c, std::ostream* out) { *out << c.name; }

class HandTable : public ::testing::TestWithParam<HandCase> {};

TEST_P(HandTable, FindsItsStep) {
  const HandCase& c = GetParam();
  const expert::StepFound step = c.find(HandPosition(c.setup));
  ASSERT_TRUE(step.has_value());
  EXPECT_EQ(expert::TechniqueName(step->technique), c.technique);
  EXPECT_EQ(expert::FormatRating(step->value), c.value);
  EXPECT_EQ(RemovalText(*step), c.removes);
  EXPECT_EQ(DecisionText(*step), c.decides);
}

expert::StepFound TwoStrongLinks(const CandidateGrid& grid) {
  return expert::FindStrongLinks(grid, 2);
}
expert::StepFound ThreeStrongLinks(const CandidateGrid& grid) {
  return expert::FindStrongLinks(grid, 3);
}
expert::StepFound XYWing(const CandidateGrid& grid) { return expert::FindXYWing(grid, false); }
expert::StepFound DirectIntersection(const CandidateGrid& grid) {
  return expert::FindIntersection(grid, true);
}

INSTANTIATE_TEST_SUITE_P(
    Expert, HandTable,
    ::testing::Values(
        // Columns 1 and 4 hold 4 twice each, with E1 and E4 in one row: one
        // of A1 and C4 is 4.
        HandCase{"Skyscraper",
                 {"4@c1:A1 E1", "4@c4:C4 E4"},
                 TwoStrongLinks,
                 "Skyscraper",
                 "4.0",
                 "A5:4 A6:4 C2:4 C3:4"},
        // Row A holds 5 only in box 1, so box 1 loses it elsewhere, which
        // leaves B5 the only 5 of row B: the step places it. Row C's 5s
        // all stand in box 3, so that no pointing comes first.
        HandCase{"DirectClaiming",
                 {"5@rA:A1 A2", "5@rB:B1 B5", "5@rC:C7 C8 C9"},
                 DirectIntersection,
                 "Direct Claiming",
                 "1.9",
                 "-",
                 "B5=5"},
        // Column 2, row C and column 8 each hold 6 twice, B2 and C3 in box
        // 1, C7 and B8 in box 3: E2 or F8 is 6, so no cell outside the
        // links' units that sees both (E7, E9, F1, F3).
        HandCase{"ThreeLinks",
                 {"6@c2:B2 E2", "6@rC:C3 C7", "6@c8:B8 F8"},
                 ThreeStrongLinks,
                 "Three Strong Links",
                 "5.6",
                 "E7:6 E9:6 F1:6 F3:6"},
        // Pivot A1 (12), pincers A5 (13) and D1 (23): D5 sees both pincers.
        HandCase{"XYWing", {"A1:12", "A5:13", "D1:23"}, XYWing, "XY-Wing", "4.2", "D5:3"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// The table covers the whole expert set.
TEST(TechniqueTable, CoversEveryTechnique) {
  std::set<std::string> covered{"Direct Claiming", "Skyscraper", "Three Strong Links", "XY-Wing"};
  for (const PositionCase& c : ReadCases()) covered.insert(c.technique);
  for (int t = 0; t < expert::kTechniqueCount; ++t) {
    const std::string name(expert::TechniqueName(static_cast<expert::Technique>(t)));
    EXPECT_TRUE(covered.contains(name)) << name;
  }
}

}  // namespace
}  // namespace korvani::testing
