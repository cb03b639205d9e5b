// Korvani Sudoku. Licensed under the MIT licence.
#include "engine_fixture.h"

namespace korvani::testing {
namespace {

struct SingleCase {
  std::string_view name;
  std::vector<std::string_view> cells_without_7;
  std::string_view line;
};

class HiddenSingleTest : public EngineTest, public ::testing::WithParamInterface<SingleCase> {};

TEST_P(HiddenSingleTest, FindsTheDigitAndPlacesIt) {
  Remove("7", GetParam().cells_without_7);
  EXPECT_TRUE(engine.solver().FindHiddenSingles());
  EXPECT_TRUE(LogHasLine(GetParam().line)) << engine.SolveLog();
  EXPECT_EQ(engine.Candidates(3), "7");
  EXPECT_TRUE(
      LogHasLine("Set cell [A3] to 7: Removing 7 from related row, column & block (80 to go)"));
  EXPECT_EQ(engine.DifficultyScore(), 30);
  EXPECT_EQ(engine.MethodTrail(), "2");
}

INSTANTIATE_TEST_SUITE_P(
    Units, HiddenSingleTest,
    ::testing::Values(SingleCase{"Box",
                                 {"A1", "A2", "B1", "B2", "B3", "C1", "C2", "C3"},
                                 "Number 7 appearce only once at [A3] in block [A1]"},
                      SingleCase{"Row",
                                 {"A1", "A2", "A4", "A5", "A6", "A7", "A8", "A9"},
                                 "Number 7 appearce only once at [A3] in row A"},
                      SingleCase{"Column",
                                 {"B3", "C3", "D3", "E3", "F3", "G3", "H3", "I3"},
                                 "Number 7 appearce only once at [A3] in column 3"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(EngineTest, NoHiddenSingleWritesNothing) {
  EXPECT_FALSE(engine.solver().FindHiddenSingles());
  EXPECT_EQ(engine.SolveLog(), "");
  EXPECT_EQ(engine.MethodTrail(), "");
  EXPECT_EQ(engine.solver().CurrentMethod(), Method::kHiddenSingles);
}

TEST_F(EngineTest, SinglesOfOneScanArePlacedInDigitOrder) {
  Remove("6", {"A1", "A2", "A3", "B1", "B2", "B3", "C1", "C2"});  // 6 only at C3
  Remove("2", {"A2", "A3", "B1", "B2", "B3", "C1", "C2", "C3"});  // 2 only at A1
  EXPECT_TRUE(engine.solver().FindHiddenSingles());
  const auto two = engine.SolveLog().find("Number 2 appearce only once at [A1]");
  const auto six = engine.SolveLog().find("Number 6 appearce only once at [C3]");
  ASSERT_NE(two, std::string::npos);
  ASSERT_NE(six, std::string::npos);
  EXPECT_LT(two, six);
}

TEST_F(EngineTest, HintStopsBeforeTheCellChanges) {
  Remove("7", {"A1", "A2", "B1", "B2", "B3", "C1", "C2", "C3"});
  engine.solver().SetOptions({.hint = HintCapture::kStopAtFirst});
  EXPECT_TRUE(engine.solver().FindHiddenSingles());
  EXPECT_TRUE(engine.HintStop());
  EXPECT_EQ(engine.HintText(), "Row 1 column 3 could only be 7");
  EXPECT_EQ(engine.Candidates(3), "123456789");
  EXPECT_TRUE(LogHasLine("Number 7 appearce only once at [A3] in block [A1]"));
}

}  // namespace
}  // namespace korvani::testing
