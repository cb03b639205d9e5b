// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/step_text.h"
#include "engine_fixture.h"

namespace korvani::testing {
namespace {

TEST_F(EngineTest, FirstPlacementOpensTheLogWithItsHeader) {
  engine.SetCandidates(1, "5");
  engine.solver().SetCurrentMethod(Method::kGivens);
  engine.solver().PlaceCell(1);
  EXPECT_TRUE(engine.SolveLog().starts_with(
      "\r\nSolving using method 1\r\n"
      "Set cell [A1] to 5: Removing 5 from related row, column & block (80 to go)\r\n"));
  EXPECT_EQ(engine.OpenCellCount(), 80);
}

TEST_F(EngineTest, PeersLeftWithOneCandidateAreLoggedThenPlacedLastInFirstOut) {
  engine.SetCandidates(1, "5");
  engine.SetCandidates(Cell("B2"), "35");  // met in the box pass
  engine.SetCandidates(Cell("A9"), "59");  // met in the row pass
  engine.solver().SetCurrentMethod(Method::kGivens);
  engine.solver().PlaceCell(1);
  const std::string& log = engine.SolveLog();
  const auto b2 = log.find("Removing 5 from [B2] leaves only 3\r\n");
  const auto a9 = log.find("Removing 5 from [A9] leaves only 9\r\n");
  const auto set_a9 = log.find("Set cell [A9] to 9");
  const auto set_b2 = log.find("Set cell [B2] to 3");
  ASSERT_NE(b2, std::string::npos);
  ASSERT_NE(a9, std::string::npos);
  EXPECT_LT(b2, a9);
  EXPECT_LT(a9, set_a9);
  EXPECT_LT(set_a9, set_b2);
  EXPECT_EQ(engine.DifficultyScore(), 2);
}

constexpr DigitMask Digits(std::string_view text) {
  DigitMask mask = 0;
  for (char ch : text) mask |= DigitBit(ch - '0');
  return mask;
}

struct LineCase {
  std::string_view name;
  Step step;
  std::string_view line;
  int points;
};

class StepLineTest : public EngineTest, public ::testing::WithParamInterface<LineCase> {};

// Each step written under its method's header, with its points from the
// method table.
TEST_P(StepLineTest, WritesItsLineAndPoints) {
  const LineCase& c = GetParam();
  engine.log().Record(c.step, engine.board());
  const std::string header = "\r\n" + std::string(InfoOf(c.step.method).header) + "\r\n";
  EXPECT_EQ(engine.SolveLog(), header + std::string(c.line) + "\r\n");
  EXPECT_EQ(engine.DifficultyScore(), c.points);
  EXPECT_EQ(StepLine(c.step, engine.board()), c.line);
}

using K = StepKind;
using M = Method;
using U = UnitKind;
constexpr std::int16_t kB3 = 12;

INSTANTIATE_TEST_SUITE_P(
    Kinds, StepLineTest,
    ::testing::Values(
        LineCase{"Placement",
                 {K::kPlacement, M::kGivens, U::kNone, -1, kB3, 80, Digits("7"), Digits("7")},
                 "Set cell [B3] to 7: Removing 7 from related row, column & block (80 to go)",
                 0},
        LineCase{"PeerSingle",
                 {K::kPeerSingle, M::kGivens, U::kColumn, 2, kB3, 0, Digits("5"), Digits("7")},
                 "Removing 5 from [B3] leaves only 7",
                 1},
        LineCase{"HiddenSingleRow",
                 {K::kHiddenSingle, M::kHiddenSingles, U::kRow, 1, kB3, 0, Digits("4")},
                 "Number 4 appearce only once at [B3] in row B",
                 30},
        LineCase{"HiddenSingleColumn",
                 {K::kHiddenSingle, M::kHiddenSingles, U::kColumn, 2, kB3, 0, Digits("4")},
                 "Number 4 appearce only once at [B3] in column 3",
                 30},
        LineCase{"HiddenSingleBox",
                 {K::kHiddenSingle, M::kHiddenSingles, U::kBox, 0, kB3, 0, Digits("4")},
                 "Number 4 appearce only once at [B3] in block [A1]",
                 30},
        LineCase{"BoxLineRow",
                 {K::kBoxLineClaim, M::kBoxLine, U::kRow, 1, kB3, 0, Digits("4")},
                 "Number 4 could only exist in block [B3] in row B",
                 100},
        LineCase{"BoxLineColumn",
                 {K::kBoxLineClaim, M::kBoxLine, U::kColumn, 2, kB3, 0, Digits("4")},
                 "Number 4 could only exist in block [B3] in column 3",
                 100},
        LineCase{"BoxLineRemoval",
                 {K::kRemoval, M::kBoxLine, U::kBox, 0, kB3, 0, Digits("4"), Digits("7")},
                 "Removing 4 from [B3] leaves only 7",
                 0},
        LineCase{"PointingRow",
                 {K::kPointingClaim, M::kPointing, U::kRow, 1, kB3, 0, Digits("4")},
                 "in block [B3] number 4 could only be in row B",
                 200},
        LineCase{"PointingRemoval",
                 {K::kRemoval, M::kPointing, U::kRow, 1, kB3, 0, Digits("9"), Digits("47")},
                 "removing 9 from [B3] leaves 47",
                 100},
        LineCase{"HiddenSubset",
                 {K::kHiddenSubset,
                  M::kHiddenSubsets,
                  U::kRow,
                  0,
                  1,
                  0,
                  Digits("27"),
                  Digits("27"),
                  {1, 5}},
                 "The values 2 and 7 are set to field [A1] and [A5]",
                 80},
        LineCase{"DeadlyRectangle",
                 {K::kDeadlyRectangle,
                  M::kDeadlyRectangles,
                  U::kNone,
                  -1,
                  1,
                  0,
                  Digits("27"),
                  Digits("2"),
                  {1, 5, 10, 14}},
                 "Found square from [A1] to [B5]",
                 50},
        LineCase{"NakedPairRow",
                 {K::kNakedPair, M::kNakedPairs, U::kRow, 0, 0, 0, Digits("27"), 0, {1, 5}},
                 "found 27 in cell [A1] and [A5] in row A",
                 50},
        LineCase{"NakedPairColumn",
                 {K::kNakedPair, M::kNakedPairs, U::kColumn, 4, 0, 0, Digits("27"), 0, {5, 41}},
                 "found 27 in cell [A5] and [E5] in column 5",
                 50},
        LineCase{"NakedPairBox",
                 {K::kNakedPair, M::kNakedPairs, U::kBox, 1, 0, 0, Digits("27"), 0, {4, 14}},
                 "found 27 in cell [A4] and [B5] in Block A4",
                 50},
        LineCase{"NakedPairRemoval",
                 {K::kRemoval, M::kNakedPairs, U::kRow, 1, kB3, 0, Digits("2"), Digits("47")},
                 "removing 2 from [B3] leaves 47",
                 0},
        LineCase{"Guess",
                 {K::kGuess, M::kGuessing, U::kNone, -1, kB3, 0, Digits("4"), Digits("4")},
                 "Guessing 4 at position [B3]",
                 0}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(EngineTest, QuietRemovalsWriteNothingAndScoreNothing) {
  const Step quiet{K::kQuietRemoval, M::kBoxLine, U::kBox, 0, kB3, 0, Digits("4"), Digits("79")};
  engine.log().Record(quiet, engine.board());
  EXPECT_EQ(engine.SolveLog(), "");
  EXPECT_EQ(engine.DifficultyScore(), 0);
  EXPECT_EQ(engine.Steps().size(), 1u);
}

TEST_F(EngineTest, EachRectangleDoublesTheSolutionCount) {
  engine.solver().SetOptions({});
  const Step rectangle{K::kDeadlyRectangle, M::kDeadlyRectangles, U::kNone,      -1, 1, 0,
                       Digits("27"),        Digits("2"),          {1, 5, 10, 14}};
  engine.log().Record(rectangle, engine.board());
  engine.log().Record(rectangle, engine.board());
  EXPECT_EQ(engine.SolutionCount(), 4u);
  engine.log().Finish(engine.board(), false);
  EXPECT_NE(engine.SolveLog().find("\r\nminimum possible solution is 4\r\nLast status\r\n"),
            std::string::npos);
}

TEST_F(EngineTest, GridDumpCentresEachCellInColumnsOfSix) {
  const std::string solved =
      "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
  for (int cell = 1; cell <= 81; ++cell) {
    engine.SetCandidates(cell, solved.substr(static_cast<std::size_t>(cell - 1), 1));
  }
  std::string picture;
  AppendCandidatePicture(picture, engine.board());
  std::string header = "\r\n |";
  for (int k = 1; k <= 9; ++k) header += "   " + std::to_string(k) + "  ";
  std::string expected = header + "\r\n" + std::string(54, '-') + "\r\n";
  for (int row = 0; row < 9; ++row) {
    std::string line(56, ' ');
    line[0] = static_cast<char>('A' + row);
    line[1] = '|';
    for (int k = 0; k < 9; ++k) line[static_cast<std::size_t>(5 + 6 * k)] = solved[row * 9 + k];
    expected += line + "\r\n";
  }
  EXPECT_EQ(picture, expected);
}

TEST_F(EngineTest, GridDumpWidensToTheLongestCandidateText) {
  SetUpSize(4);  // every cell still holds all sixteen digits
  std::string picture;
  AppendCandidatePicture(picture, engine.board());
  EXPECT_TRUE(
      picture.starts_with("\r\n |        1       "
                          "        2       "));
  const std::string row_a = "A|123456789ABCDEFG123456789ABCDEFG";
  EXPECT_NE(picture.find("\r\n" + row_a), std::string::npos);
}

// A box-line removal of 4 from B5 (cell 14) that leaves 7.
constexpr Step kRemovalAtB5{K::kRemoval, M::kBoxLine, U::kBox, 1, 14, 0, Digits("4"), Digits("7")};

TEST_F(EngineTest, HintIsCapturedOnlyForCellsTheUserLeftEmpty) {
  engine.SetCandidates(14, "7");
  engine.solver().SetOptions({.hint = HintCapture::kStopAtFirst});
  engine.SetGiven(14, '7');
  engine.log().Record(kRemovalAtB5, engine.board());
  EXPECT_FALSE(engine.HintStop());

  engine.ClearBoard();
  engine.SetCandidates(14, "7");
  engine.solver().SetOptions({.hint = HintCapture::kStopAtFirst});
  engine.log().Record(kRemovalAtB5, engine.board());
  EXPECT_TRUE(engine.HintStop());
  EXPECT_EQ(engine.HintRow(), 2);
  EXPECT_EQ(engine.HintColumn(), 5);
  EXPECT_EQ(engine.HintDigit(), "7");
  EXPECT_EQ(engine.HintText(), "Row 2 column 5 could only be 7");
  EXPECT_EQ(engine.log().Hint().step, 0);
  EXPECT_NE(engine.SolveLog().find("Removing 4 from [B5] leaves only 7\r\n"), std::string::npos);
}

TEST_F(EngineTest, RemovalsLeavingSeveralCandidatesGiveNoHint) {
  engine.solver().SetOptions({.hint = HintCapture::kStopAtFirst});
  const Step pointing{K::kRemoval, M::kPointing, U::kRow, 1, 14, 0, Digits("9"), Digits("47")};
  Step pair = pointing;
  pair.method = M::kNakedPairs;
  engine.log().Record(pointing, engine.board());
  engine.log().Record(pair, engine.board());
  EXPECT_FALSE(engine.HintStop());

  pair.digits = Digits("4");
  pair.left = Digits("7");
  engine.log().Record(pair, engine.board());
  EXPECT_TRUE(engine.HintStop());
  EXPECT_EQ(engine.HintText(), "By ruling out possibilities, row 2 column 5 could only be 7");
}

TEST_F(EngineTest, ClearBoardEndsAnEarlierHint) {
  engine.solver().SetOptions({.hint = HintCapture::kStopAtFirst});
  engine.SetCandidates(14, "7");
  engine.log().Record(kRemovalAtB5, engine.board());
  ASSERT_TRUE(engine.HintStop());
  engine.ClearBoard();
  EXPECT_FALSE(engine.HintStop());
}

TEST_F(EngineTest, QuietLogKeepsScoreCountersAndHints) {
  EnterGivens("000000000000001002034000050000000306100007000700050000000008000000430000960000005");
  engine.SolveGrid({.hint = HintCapture::kStopAtFirst, .text = StepText::kScoreOnly});
  EXPECT_TRUE(engine.SolveLog().empty());
  EXPECT_TRUE(engine.HintStop());
  EXPECT_EQ(engine.HintText(), "Row 9 column 6 could only be 2");
  EXPECT_EQ(engine.DifficultyScore(), 1);
  EXPECT_EQ(engine.OpenCellCount(), 64);
}

}  // namespace
}  // namespace korvani::testing
