// Korvani Sudoku. Licensed under the MIT licence.
// Nudges: the hint a step at a time, what ends them, and the replay they
// open.
#include <algorithm>
#include <functional>

#include "engine/exhaustive_solver.h"
#include "game/solve_replay.h"
#include "game_fixture.h"

namespace korvani::testing {
namespace {

// Positions the designed techniques cannot go on from (the expert ones
// can), reached by taking the designed hints of two puzzles the expert
// scale rates 7.0 and 4.2.
constexpr char kStuckAtSevenZero[] =
    "004070900709020008008009000183942567457000129692157080241795836876314295935286001";
constexpr char kStuckAtFourTwo[] =
    "060050030040306080307000456030000060614020790700060041470080010980147025251639874";
// Its first designed hint is a naked single in block D4.
constexpr char kEasy[] =
    "020900000048000031000063020009407003003080200400105600030570000250000180000006050";

struct NudgeCase {
  const char* name;
  std::string grid;
  ExpertTechniques expert;
  const char* where;
  std::vector<UnitRef> units;
  std::vector<int> cells;
  const char* cell_text;
  int cell;
};

UnitRef Row(int row) { return {UnitKind::kRow, row}; }
UnitRef Column(int column) { return {UnitKind::kColumn, column}; }
UnitRef Box(int box) { return {UnitKind::kBox, box}; }

std::vector<NudgeCase> NudgeCases() {
  const ExpertTechniques off = ExpertTechniques::kOff;
  const ExpertTechniques on = ExpertTechniques::kOn;
  return {
      {"naked single",
       kEasy,
       off,
       "Look at block D4: a naked single.",
       {Box(4)},
       {},
       "Look at cell D5: a naked single.",
       32},
      {"hidden single",
       "002000800005020100460000029130060052009080400000302000006070200700000008020519070",
       off,
       "Look at block D1: a hidden single.",
       {Box(3)},
       {},
       "Look at cell E1: a hidden single in block D1.",
       37},
      {"box-line reduction",
       "120400000000080003700006000000000008000002045005900060010004090070000800960010020",
       off,
       "Look at column 3 and block A1: box-line reduction.",
       {Column(2), Box(0)},
       {},
       "Look at cell B1: box-line reduction in column 3 and block A1.",
       10},
      {"pointing",
       "802000004090000007005001390080017000000502001000008036007100000400070000320005000",
       off,
       "Look at block D4 and row F: pointing candidates.",
       {Box(4), Row(5)},
       {},
       "Look at cell F3: pointing candidates in block D4 and row F.",
       48},
      {"naked pair",
       "008090100060500020000006000030107050000000009004000300050000200070003080200700004",
       off,
       "Look at row A: a naked pair.",
       {Row(0)},
       {},
       "Look at cell A4: a naked pair in row A.",
       4},
      // Boxes of a 16x16 grid go by their top-left cell too.
      {"16x16 hidden single",
       CorpusGrids("gecode_janko_16x16.txt", 5).back(),
       off,
       "Look at block A5: a hidden single.",
       {Box(1)},
       {},
       "Look at cell D6: a hidden single in block A5.",
       54},
      // A pattern without a unit is named cell by cell; the cell comes
      // with the step that decides it, after the pattern.
      {"expert XY-Wing",
       kStuckAtSevenZero,
       on,
       "Look at cells B6, B2 and C5: XY-Wing.",
       {},
       {15, 11, 23},
       "Look at cell A1: Hidden Single in block A1, after XY-Wing.",
       1},
      {"expert direct hidden triple",
       kStuckAtFourTwo,
       on,
       "Look at block D4: Direct Hidden Triple.",
       {Box(4)},
       {},
       "Look at cell F4: Direct Hidden Triple in block D4.",
       49},
  };
}

TEST_F(GameTest, NudgesNameWhereToLookThenTheCellThenOfferTheHint) {
  for (const NudgeCase& c : NudgeCases()) {
    SCOPED_TRACE(c.name);
    const int box_size = c.grid.size() == 256 ? 4 : 3;
    session_.SetBoxSize(box_size);
    ASSERT_TRUE(session_.EnterGridText(c.grid));
    session_.SetExpertTechniques(c.expert);
    toolkit_.messages.clear();
    toolkit_.questions.clear();

    session_.Nudge();
    EXPECT_EQ(session_.NudgeText(), c.where);
    const NudgeOutline where = game_.Nudge();
    EXPECT_EQ(where.stage, NudgeStage::kWhere);
    EXPECT_EQ(where.units, c.units);
    EXPECT_EQ(where.cells, c.cells);
    EXPECT_EQ(where.cell, 0);

    session_.Nudge();
    EXPECT_EQ(session_.NudgeText(), c.cell_text);
    EXPECT_EQ(game_.Nudge().stage, NudgeStage::kCell);
    EXPECT_EQ(game_.Nudge().cell, c.cell);
    // The outline of the first nudge stays.
    const std::vector<UnitRef>& units = game_.Nudge().units;
    ASSERT_GE(units.size(), where.units.size());
    EXPECT_TRUE(std::equal(where.units.begin(), where.units.end(), units.begin()));
    EXPECT_EQ(game_.Nudge().cells, where.cells);
    // Until now nothing stood in the player's way.
    EXPECT_TRUE(toolkit_.messages.empty());
    EXPECT_TRUE(toolkit_.questions.empty());
    EXPECT_EQ(game_.Grid(), c.grid);

    // The third is Hint's designed offer for the same cell.
    toolkit_.answers = {true};
    session_.Nudge();
    ASSERT_EQ(toolkit_.messages.size(), 1u);
    const std::string& offer = toolkit_.messages[0].text;
    const std::string cell_text = c.cell_text;
    const std::string name = cell_text.substr(13, cell_text.find(':') - 13);
    EXPECT_NE(offer.find(" could only be "), std::string::npos) << offer;
    EXPECT_TRUE(offer.ends_with("\r\n\r\nThat is cell " + name + ".")) << offer;
    EXPECT_EQ(toolkit_.questions, std::vector<std::string>{"Put number in place ?"});
    const std::string solution = SolveExhaustive(c.grid, box_size).solution;
    EXPECT_EQ(DigitAt(c.cell), solution[static_cast<std::size_t>(c.cell - 1)]);
    EXPECT_FALSE(game_.Nudge().Shown());
    EXPECT_EQ(session_.NudgeText(), "");
  }
}

TEST_F(GameTest, ANudgeAnsweredNoEndsAndTheNextStartsOver) {
  ASSERT_TRUE(session_.EnterGridText(kEasy));
  for (int press = 0; press < 3; ++press) session_.Nudge();
  EXPECT_EQ(game_.Grid(), kEasy);
  EXPECT_FALSE(game_.Nudge().Shown());
  session_.Nudge();
  EXPECT_EQ(session_.NudgeText(), "Look at block D4: a naked single.");

  // Where the techniques find nothing, the designed apology, as for Hint.
  ASSERT_TRUE(session_.EnterGridText(kStuckAtSevenZero));
  toolkit_.messages.clear();
  session_.Nudge();
  ASSERT_EQ(MessageTexts(),
            std::vector<std::string>{
                "Oh dear, doesn't look like I can offer any hints, sorry about that..."});
  EXPECT_FALSE(game_.Nudge().Shown());
}

// What the player does between two nudges: whatever changes the digits or
// goes back in the game ends the nudge; notes and looking around do not.
TEST_F(GameTest, ANudgeLastsUntilTheDigitsChangeOrThePlayerGoesBack) {
  const std::string solution = SolveExhaustive(kEasy, 3).solution;
  const auto right = [&solution](int cell) {
    return std::string(1, solution[static_cast<std::size_t>(cell - 1)]);
  };
  // The player's digit goes in the middle; A1 stays open, and 2 is refused
  // there (A2 shows it).
  const int mine = static_cast<int>(std::string(kEasy).find('0', 40)) + 1;
  const int open = 1;
  const std::string path = folder_.Write("easy.kvn", std::string(kEasy) + "\r\n");
  struct Action {
    const char* name;
    std::function<void()> act;
    bool ends;
  };
  const std::vector<Action> actions = {
      {"a digit", [&] { Type(open, right(open)); }, true},
      {"a digit emptied", [&] { session_.EmptyCell(mine); }, true},
      {"Undo", [&] { session_.Undo(); }, true},
      {"Redo", [&] { session_.Redo(); }, true},
      {"Reset", [&] { session_.Reset(); }, true},
      {"Clear", [&] { session_.Clear(); }, true},
      {"New", [&] { session_.NewPuzzle(Level::kEasy); }, true},
      {"Load of the same grid", [&] { session_.LoadGridFile(path); }, true},
      {"another grid size", [&] { session_.SetBoxSize(4); }, true},
      {"Hint answered No", [&] { session_.Hint(); }, true},
      {"a pencil mark", [&] { game_.ToggleMark(open, 1); }, false},
      {"every candidate", [&] { game_.FillCandidates(); }, false},
      {"a refused digit", [&] { Type(open, "2"); }, false},
      {"the focus moved", [&] { game_.MoveFocus(1, 1); }, false},
      {"Check", [&] { session_.Check(); }, false},
      {"pause and resume",
       [&] {
         game_.SetPaused(true);
         game_.SetPaused(false);
       },
       false},
  };
  for (const Action& action : actions) {
    SCOPED_TRACE(action.name);
    session_.SetBoxSize(3);
    ASSERT_TRUE(session_.EnterGridText(kEasy));
    Type(mine, right(mine));
    // Something for Redo to do again.
    Type(open, right(open));
    session_.Undo();
    session_.Nudge();
    session_.Nudge();
    ASSERT_EQ(game_.Nudge().stage, NudgeStage::kCell);
    action.act();
    EXPECT_EQ(game_.Nudge().Shown(), !action.ends);
    EXPECT_EQ(session_.NudgeText().empty(), action.ends);
  }

  // Paused, a nudge does nothing.
  ASSERT_TRUE(session_.EnterGridText(kEasy));
  game_.SetPaused(true);
  session_.Nudge();
  EXPECT_FALSE(game_.Nudge().Shown());
}

// "Show me how" opens at the step the first nudge names, and plays on to
// the hint.
TEST_F(GameTest, TheReplayOfANudgeOpensAtItsFinding) {
  struct Case {
    const char* grid;
    ExpertTechniques expert;
    const char* opening;
  };
  for (const Case& c :
       {Case{"802000004090000007005001390080017000000502001000008036007100000400070000320005000",
             ExpertTechniques::kOff, "in block [D4] number "},
        Case{kStuckAtSevenZero, ExpertTechniques::kOn, "XY-Wing"}}) {
    SCOPED_TRACE(c.opening);
    ASSERT_TRUE(session_.EnterGridText(c.grid));
    session_.SetExpertTechniques(c.expert);
    session_.Nudge();
    SolveReplay replay(session_.LastExplained());
    EXPECT_TRUE(replay.StepText().starts_with(c.opening) || replay.ExpertTechnique() == c.opening)
        << replay.StepText();
    EXPECT_NE(replay.Note(), ReplayNote::kHint);
    replay.Last();
    EXPECT_EQ(replay.Note(), ReplayNote::kHint);
    EXPECT_GT(replay.Position(), replay.StartPosition());

    // A Hint's own replay opens where it always has.
    session_.Hint();
    EXPECT_EQ(session_.LastExplained().replay_from, -1);
  }
}

}  // namespace
}  // namespace korvani::testing
