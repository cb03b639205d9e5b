// Korvani Sudoku. Licensed under the MIT licence.
#include "engine_fixture.h"

namespace korvani::testing {
namespace {

using Technique = bool (Solver::*)();

struct NothingCase {
  std::string_view name;
  Technique technique;
  Method method;
};

class NoFindTest : public EngineTest, public ::testing::WithParamInterface<NothingCase> {};

// On an open board no technique finds anything: nothing written, nothing
// noted, but the method is current all the same.
TEST_P(NoFindTest, OpenBoardGivesNothing) {
  EXPECT_FALSE((engine.solver().*GetParam().technique)());
  EXPECT_EQ(engine.SolveLog(), "");
  EXPECT_EQ(engine.MethodTrail(), "");
  EXPECT_EQ(engine.solver().CurrentMethod(), GetParam().method);
}

INSTANTIATE_TEST_SUITE_P(
    Techniques, NoFindTest,
    ::testing::Values(NothingCase{"BoxLine", &Solver::ReduceBoxLine, Method::kBoxLine},
                      NothingCase{"Pointing", &Solver::ReducePointing, Method::kPointing},
                      NothingCase{"HiddenSubsets", &Solver::FindHiddenSubsets,
                                  Method::kHiddenSubsets},
                      NothingCase{"DeadlyRectangles", &Solver::ResolveDeadlyRectangles,
                                  Method::kDeadlyRectangles},
                      NothingCase{"NakedPairs", &Solver::FindNakedPairs, Method::kNakedPairs}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// --- Box-line reduction ---------------------------------------------------

TEST_F(EngineTest, ClaimRemovesTheDigitFromTheRestOfTheBox) {
  Remove("5", {"A1", "A2", "A3", "A7", "A8", "A9"});  // row A: 5 only in the middle box
  Remove("5", {"B4", "B5", "C4", "C5"});
  EXPECT_TRUE(engine.solver().ReduceBoxLine());
  EXPECT_TRUE(LogHasLine("Number 5 could only exist in block [A4] in row A"));
  EXPECT_EQ(engine.Candidates(Cell("B6")), "12346789");
  EXPECT_EQ(engine.Candidates(Cell("C6")), "12346789");
  EXPECT_EQ(engine.DifficultyScore(), 100);
  EXPECT_EQ(engine.MethodTrail(), "3");
}

TEST_F(EngineTest, ClaimThatLeavesASingleLogsItAndPlacesTheCell) {
  Remove("5", {"A1", "A2", "A3", "A7", "A8", "A9", "B4", "B5", "C4", "C5"});
  engine.SetCandidates(Cell("C6"), "56");
  EXPECT_TRUE(engine.solver().ReduceBoxLine());
  const std::string& log = engine.SolveLog();
  const auto claim = log.find("Number 5 could only exist in block [A4] in row A\r\n");
  const auto removal = log.find("Removing 5 from [C6] leaves only 6\r\n");
  const auto placement = log.find("Set cell [C6] to 6");
  ASSERT_NE(claim, std::string::npos);
  EXPECT_LT(claim, removal);
  EXPECT_LT(removal, placement);
}

TEST_F(EngineTest, ClaimThatRemovesNothingWritesNothing) {
  Remove("5", {"A1", "A2", "A3", "A7", "A8", "A9", "B4", "B5", "B6", "C4", "C5", "C6"});
  EXPECT_FALSE(engine.solver().ReduceBoxLine());
  EXPECT_EQ(engine.SolveLog(), "");
}

TEST_F(EngineTest, ClaimNamesSixteenBySixteenBoxesAndRows) {
  SetUpSize(4);
  for (int column = 1; column <= 12; ++column) Remove("G", {"M" + std::to_string(column)});
  EXPECT_TRUE(engine.solver().ReduceBoxLine());
  EXPECT_TRUE(LogHasLine("Number G could only exist in block [M13] in row M"));
  EXPECT_EQ(engine.Candidates(Cell("P16")), "123456789ABCDEF");
}

// --- Pointing ---------------------------------------------------------------

TEST_F(EngineTest, PointerRemovesAlongItsRowAndCostsPerRemoval) {
  Remove("7", {"B1", "B2", "B3", "C1", "C2", "C3"});  // box A1: 7 only in row A
  Remove("7", {"A4", "A6", "A8"});
  EXPECT_TRUE(engine.solver().ReducePointing());
  const std::string& log = engine.SolveLog();
  const auto pointer = log.find("in block [A1] number 7 could only be in row A\r\n");
  const auto a5 = log.find("removing 7 from [A5] leaves 12345689\r\n");
  const auto a7 = log.find("removing 7 from [A7] leaves 12345689\r\n");
  const auto a9 = log.find("removing 7 from [A9] leaves 12345689\r\n");
  ASSERT_NE(pointer, std::string::npos);
  EXPECT_LT(pointer, a5);
  EXPECT_LT(a5, a7);
  EXPECT_LT(a7, a9);
  EXPECT_EQ(engine.DifficultyScore(), 500);
}

TEST_F(EngineTest, PointerInTheLastSixteenBySixteenBoxNamesRowAndColumn) {
  SetUpSize(4);
  // Bottom-right box: digit A only in its second row (N), digit B only in
  // its third column (15).
  for (std::string_view row : {"M", "O", "P"}) {
    for (int column = 13; column <= 16; ++column)
      Remove("A", {std::string(row) + std::to_string(column)});
  }
  for (std::string_view row : {"M", "N", "O", "P"}) {
    for (int column : {13, 14, 16}) Remove("B", {std::string(row) + std::to_string(column)});
  }
  EXPECT_TRUE(engine.solver().ReducePointing());
  EXPECT_TRUE(LogHasLine("in block [M13] number A could only be in row N"));
  EXPECT_TRUE(LogHasLine("in block [M13] number B could only be in column 15"));
}

// --- Hidden subsets ---------------------------------------------------------

TEST_F(EngineTest, HiddenPairIsNarrowedOnceAndThenPassedOver) {
  Remove("27", {"A2", "A3", "A4", "A6", "A7", "A8", "A9"});
  EXPECT_TRUE(engine.solver().FindHiddenSubsets());
  EXPECT_TRUE(LogHasLine("The values 2 and 7 are set to field [A1] and [A5]"));
  EXPECT_EQ(engine.Candidates(Cell("A1")), "27");
  EXPECT_EQ(engine.Candidates(Cell("A5")), "27");
  EXPECT_EQ(engine.DifficultyScore(), 80);
  EXPECT_EQ(engine.MethodTrail(), "5");

  const std::string log = engine.SolveLog();
  EXPECT_FALSE(engine.solver().FindHiddenSubsets());
  EXPECT_EQ(engine.SolveLog(), log);
}

TEST_F(EngineTest, TripleWhoseDigitsDoNotShareAllCellsIsNotASubset) {
  // In row A: 1 only in A1 and A2, 4 only in A2 and A3, 9 only in A1 and A3.
  Remove("149", {"A4", "A5", "A6", "A7", "A8", "A9"});
  Remove("1", {"A3"});
  Remove("4", {"A1"});
  Remove("9", {"A2"});
  EXPECT_FALSE(engine.solver().FindHiddenSubsets());
}

TEST_F(EngineTest, HiddenTripleNamesItsDigitsAndCells) {
  Remove("149", {"C1", "C3", "C4", "C6", "C7", "C9"});
  EXPECT_TRUE(engine.solver().FindHiddenSubsets());
  EXPECT_TRUE(LogHasLine("The values 1 and 4 and 9 are set to field [C2] and [C5] and [C8]"));
  EXPECT_EQ(engine.Candidates(Cell("C5")), "149");
}

// --- Deadly rectangles ------------------------------------------------------

struct RectangleCase {
  std::string_view name;
  std::vector<std::string_view> corners;
  std::string_view line;  // empty: no rectangle
};

class RectangleTest : public EngineTest, public ::testing::WithParamInterface<RectangleCase> {};

TEST_P(RectangleTest, FindsOnlyRectanglesWithinOneBandOrStack) {
  for (std::string_view corner : GetParam().corners) engine.SetCandidates(Cell(corner), "38");
  const bool found = engine.solver().ResolveDeadlyRectangles();
  if (GetParam().line.empty()) {
    EXPECT_FALSE(found);
    EXPECT_EQ(engine.SolveLog(), "");
    return;
  }
  EXPECT_TRUE(found);
  EXPECT_TRUE(LogHasLine(GetParam().line)) << engine.SolveLog();
  EXPECT_EQ(engine.Candidates(Cell("A1")), "3");
  EXPECT_TRUE(
      LogHasLine("Set cell [A1] to 3: Removing 3 from related row, column & block (80 to go)"));
}

INSTANTIATE_TEST_SUITE_P(
    Corners, RectangleTest,
    ::testing::Values(
        RectangleCase{"TwoRowsOfABand", {"A1", "A5", "B1", "B5"}, "Found square from [A1] to [B5]"},
        RectangleCase{"TwoBands", {"A1", "A5", "D1", "D5"}, ""},
        RectangleCase{
            "TwoColumnsOfAStack", {"A1", "E1", "A2", "E2"}, "Found square from [A1] to [E2]"},
        RectangleCase{"BandsLastRowStartsNone", {"C1", "C5", "D1", "D5"}, ""}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// --- Naked pairs ------------------------------------------------------------

TEST_F(EngineTest, NakedPairInARowClearsItsDigitsFromTheRow) {
  engine.SetCandidates(Cell("A1"), "27");
  engine.SetCandidates(Cell("A5"), "27");
  engine.SetCandidates(Cell("A8"), "247");
  Remove("27", {"A2", "A3", "A4", "A6", "A7", "A9"});
  EXPECT_TRUE(engine.solver().FindNakedPairs());
  const std::string& log = engine.SolveLog();
  const auto pair = log.find("found 27 in cell [A1] and [A5] in row A\r\n");
  const auto two = log.find("removing 2 from [A8] leaves 47\r\n");
  const auto seven = log.find("removing 7 from [A8] leaves only 4\r\n");
  const auto placed = log.find("Set cell [A8] to 4");
  ASSERT_NE(pair, std::string::npos);
  EXPECT_LT(pair, two);
  EXPECT_LT(two, seven);
  EXPECT_LT(seven, placed);
  EXPECT_EQ(engine.MethodTrail(), "7");
}

TEST_F(EngineTest, NakedPairInABoxNamesTheBoxByItsTopLeftCell) {
  engine.SetCandidates(Cell("B4"), "27");
  engine.SetCandidates(Cell("C5"), "27");
  Remove("27", {"A4", "A5", "B5", "B6", "C4", "C6"});
  EXPECT_TRUE(engine.solver().FindNakedPairs());
  EXPECT_TRUE(LogHasLine("found 27 in cell [B4] and [C5] in Block A4"));
  EXPECT_TRUE(LogHasLine("removing 2 from [A6] leaves 13456789"));
}

TEST_F(EngineTest, NakedPairStopsForAHintBeforePlacing) {
  engine.SetCandidates(Cell("A1"), "27");
  engine.SetCandidates(Cell("A5"), "27");
  engine.SetCandidates(Cell("A8"), "247");
  Remove("27", {"A2", "A3", "A4", "A6", "A7", "A9"});
  engine.solver().SetOptions({.hint = HintCapture::kStopAtFirst});
  EXPECT_TRUE(engine.solver().FindNakedPairs());
  EXPECT_TRUE(engine.HintStop());
  EXPECT_EQ(engine.HintText(), "By ruling out possibilities, row 1 column 8 could only be 4");
  EXPECT_EQ(engine.SolveLog().find("Set cell [A8]"), std::string::npos);
}

}  // namespace
}  // namespace korvani::testing
