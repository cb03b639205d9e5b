// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/hint_reasoning.h"

#include "engine_fixture.h"

namespace korvani::testing {
namespace {

TEST_F(EngineTest, ReasoningIsTheBlockOfTheMethodThatFoundTheHint) {
  Remove("7", {"A1", "A2", "B1", "B2", "B3", "C1", "C2", "C3"});
  engine.SetCandidates(Cell("I9"), "19");
  engine.solver().SetCurrentMethod(Method::kGivens);
  engine.solver().PlaceCell(Cell("I9"));  // an earlier block, with a picture after it
  engine.solver().SetOptions({.hint = HintCapture::kStopAtFirst});
  ASSERT_TRUE(engine.solver().FindHiddenSingles());
  EXPECT_EQ(HintReasoning(engine.Steps(), engine.board()),
            "Solving using method 2\nNumber 7 appearce only once at [A3] in block [A1]\n");
}

TEST_F(EngineTest, LongReasoningKeepsTheHeaderAndTheLatestSteps) {
  EnterGivens("000000000000001002034000050000000306100007000700050000000008000000430000960000005");
  engine.SolveGrid({.hint = HintCapture::kStopAtFirst});
  ASSERT_TRUE(engine.HintStop());
  const std::string reasoning = HintReasoning(engine.Steps(), engine.board(), 5);
  EXPECT_EQ(reasoning,
            "Solving using method 1\n...\n"
            "Set cell [I1] to 9: Removing 9 from related row, column & block (66 to go)\n"
            "Set cell [I2] to 6: Removing 6 from related row, column & block (65 to go)\n"
            "Set cell [I9] to 5: Removing 5 from related row, column & block (64 to go)\n"
            "Removing 5 from [I6] leaves only 2\n");
}

// The steps of a solve stopped for a hint, up to the hint's own.
std::span<const Step> UpToTheHint(const Engine& engine) {
  return std::span<const Step>(engine.Steps())
      .first(static_cast<std::size_t>(engine.HintStep()) + 1);
}

TEST_F(EngineTest, ReasoningNamesEveryStepThatTookACandidateFromTheHintedCell) {
  EnterGivens("000000000000001002034000050000000306100007000700050000000008000000430000960000005");
  engine.SolveGrid({.hint = HintCapture::kStopAtFirst});
  ASSERT_TRUE(engine.HintStop());
  // I6 could only be 2: each of the other eight digits was placed in its
  // row, column or box, and nothing else is told.
  EXPECT_EQ(HintReasoning(UpToTheHint(engine), engine.board()),
            "Solving using method 1\n"
            "Set cell [B6] to 1: Removing 1 from related row, column & block (80 to go)\n"
            "Set cell [E6] to 7: Removing 7 from related row, column & block (72 to go)\n"
            "Set cell [G6] to 8: Removing 8 from related row, column & block (69 to go)\n"
            "Set cell [H4] to 4: Removing 4 from related row, column & block (68 to go)\n"
            "Set cell [H5] to 3: Removing 3 from related row, column & block (67 to go)\n"
            "Set cell [I1] to 9: Removing 9 from related row, column & block (66 to go)\n"
            "Set cell [I2] to 6: Removing 6 from related row, column & block (65 to go)\n"
            "Set cell [I9] to 5: Removing 5 from related row, column & block (64 to go)\n"
            "Removing 5 from [I6] leaves only 2\n");
}

TEST_F(EngineTest, ReasoningOfAHiddenSingleNamesWhatTookItsDigitFromTheUnit) {
  EnterGivens("000823001003000400070000052300960010000102000010038006830000040002000900600789000");
  engine.SolveGrid({.hint = HintCapture::kStopAtFirst});
  ASSERT_TRUE(engine.HintStop());
  // The 3 of rows A and B leaves the box of A7 one place for its 3; C8 and
  // C9 are taken. What else C7 lost does not matter here.
  EXPECT_EQ(HintReasoning(UpToTheHint(engine), engine.board()),
            "Solving using method 1\n"
            "Set cell [A6] to 3: Removing 3 from related row, column & block (78 to go)\n"
            "Set cell [B3] to 3: Removing 3 from related row, column & block (76 to go)\n"
            "Set cell [C8] to 5: Removing 5 from related row, column & block (73 to go)\n"
            "Set cell [C9] to 2: Removing 2 from related row, column & block (72 to go)\n"
            "Solving using method 2\n"
            "Number 3 appearce only once at [C7] in block [A7]\n");
}

TEST_F(EngineTest, ReasoningOfNoStepsIsEmpty) { EXPECT_EQ(HintReasoning({}, engine.board()), ""); }

}  // namespace
}  // namespace korvani::testing
