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

TEST_F(EngineTest, ReasoningOfNoStepsIsEmpty) { EXPECT_EQ(HintReasoning({}, engine.board()), ""); }

}  // namespace
}  // namespace korvani::testing
