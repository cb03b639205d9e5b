// Korvani Sudoku. Licensed under the MIT licence.
// The expert techniques in the game: Test level's rating, hints beyond the
// designed techniques, and New's levels beyond Hard.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "creator/expert_book.h"
#include "engine/exhaustive_solver.h"
#include "engine/expert/expert_solver.h"
#include "engine/grid_text.h"
#include "game/expert_hint.h"
#include "game/solve_replay.h"
#include "game_fixture.h"

namespace korvani::testing {
namespace {

// Rated 7.0 and 4.2 on the scale (the SE bank's ratings, which the expert
// solve matches for these two).
constexpr char kSevenZero[] =
    "004070900700020008000000000003902500450000029090107080040000030006304200900080001";
constexpr char kFourTwo[] =
    "060050030000306000007000400030000060014020790700000001000000000900147005051609870";

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class ExpertGameTest : public GameTest {
 protected:
  // The last line of the last message.
  std::string LastLine() const {
    const std::string& text = toolkit_.messages.back().text;
    const std::size_t end = text.rfind("\r\n");
    return end == std::string::npos ? text : text.substr(end + 2);
  }
  // Takes designed hints, answering Yes, until they run out.
  void HintUntilStuck() {
    for (;;) {
      toolkit_.answers.push_back(true);
      const std::size_t before = toolkit_.messages.size();
      session_.Hint();
      if (toolkit_.messages.size() == before ||
          toolkit_.messages.back().text.rfind("Oh dear", 0) == 0) {
        toolkit_.answers.clear();
        return;
      }
    }
  }
};

TEST_F(ExpertGameTest, TestLevelAddsTheRatingOnlyWhenTheExpertSetIsOn) {
  struct Case {
    const char* grid;
    ExpertTechniques expert;
    const char* last_line;
  };
  for (const Case& c : {Case{kSevenZero, ExpertTechniques::kOff,
                             "(level 6: beyond the techniques this program uses)"},
                        Case{kSevenZero, ExpertTechniques::kOn, "Expert rating: 7.0 (Diabolical)"},
                        Case{kFourTwo, ExpertTechniques::kOn, "Expert rating: 4.2 (Tough)"}}) {
    SCOPED_TRACE(c.last_line);
    ASSERT_TRUE(session_.EnterGridText(c.grid));
    session_.SetExpertTechniques(c.expert);
    toolkit_.events.clear();
    session_.TestLevel();
    EXPECT_EQ(LastLine(), c.last_line);
    // The designed level stays in the caption either way.
    EXPECT_EQ(session_.CaptionText(), "Level : ");
    const bool waited =
        std::ranges::find(toolkit_.events, "show frmRating") != toolkit_.events.end();
    EXPECT_EQ(waited, c.expert == ExpertTechniques::kOn);
  }
}

TEST_F(ExpertGameTest, TestLevelSaysWhyThereIsNoRating) {
  session_.SetExpertTechniques(ExpertTechniques::kOn);
  // The empty grid has many solutions: the techniques stop early.
  session_.TestLevel();
  EXPECT_EQ(LastLine(), "Expert rating: none, the expert techniques cannot finish this grid.");

  ASSERT_TRUE(session_.EnterGridText(kSevenZero));
  toolkit_.cancel_waiting = true;
  session_.TestLevel();
  EXPECT_EQ(LastLine(), "Expert rating: cancelled.");
  // A cancelled rating still grades.
  EXPECT_EQ(toolkit_.messages.back().text.rfind("Puzzle scaled as level ", 0), 0u);

  toolkit_.cancel_waiting = false;
  session_.SetBoxSize(4);
  session_.TestLevel();
  EXPECT_EQ(LastLine(), "Expert rating: for 9x9 grids only.");
}

TEST_F(ExpertGameTest, HintsGoOnWithTheExpertStepsWhereTheDesignedOnesStop) {
  ASSERT_TRUE(session_.EnterGridText(kSevenZero));
  const std::string solution = SolveExhaustive(kSevenZero, 3).solution;
  HintUntilStuck();
  const std::string stuck = game_.Grid();
  ASSERT_NE(stuck.find('0'), std::string::npos) << "the designed hints solved it";

  // Off: the designed answer, and no expert search.
  toolkit_.events.clear();
  session_.Hint();
  EXPECT_EQ(toolkit_.messages.back().text.rfind("Oh dear", 0), 0u);
  EXPECT_EQ(std::ranges::find(toolkit_.events, "show frmRating"), toolkit_.events.end());

  session_.SetExpertTechniques(ExpertTechniques::kOn);
  toolkit_.answers.push_back(true);
  toolkit_.events.clear();
  session_.Hint();
  EXPECT_NE(std::ranges::find(toolkit_.events, "show frmRating"), toolkit_.events.end());
  ASSERT_FALSE(toolkit_.details_shown.empty());
  EXPECT_NE(toolkit_.details_shown.back().find("Solving using "), std::string::npos);
  EXPECT_NE(toolkit_.messages.back().text.find(" could only be "), std::string::npos);
  // The hint's digit is the solution's, and it was entered on Yes.
  const std::string after = game_.Grid();
  int changed = 0;
  for (std::size_t at = 0; at < after.size(); ++at) {
    if (after[at] == stuck[at]) continue;
    ++changed;
    EXPECT_EQ(after[at], solution[at]);
  }
  EXPECT_EQ(changed, 1);

  // A cancelled search says nothing and changes nothing.
  ASSERT_TRUE(session_.EnterGridText(stuck));
  toolkit_.cancel_waiting = true;
  const std::size_t told = toolkit_.messages.size();
  session_.Hint();
  EXPECT_EQ(toolkit_.messages.size(), told);
  EXPECT_EQ(game_.Grid(), stuck);
}

// Walks the replay of an expert solve from its first position to its
// last: each position is one expert step, worded as the log words it, on
// the candidates the expert solve saw before it, striking what it removed.
void CheckExpertReplay(const ExplainedSolve& explained) {
  ASSERT_FALSE(explained.expert_steps.empty());
  SolveReplay replay(explained);
  std::optional<expert::CandidateGrid> grid = expert::CandidateGrid::FromGridString(explained.grid);
  ASSERT_TRUE(grid.has_value());
  const std::vector<std::string_view> log = SplitLines(explained.log);
  ASSERT_EQ(replay.PositionCount(), static_cast<int>(explained.expert_steps.size()));
  // A solve's steps are the rating's (taken in the grid's canonical form and
  // carried back); a hint's are those the grid as it stands gives.
  const bool solved = explained.ending != SolveEnding::kHintFound;
  const std::vector<expert::ExpertStep> rated =
      solved ? expert::ExpertSolver().Rate(explained.grid).steps
             : std::vector<expert::ExpertStep>{};
  for (int position = 0; position < replay.PositionCount(); ++position) {
    replay.GoTo(position);
    SCOPED_TRACE(replay.StepText());
    EXPECT_EQ(replay.ExpertTechnique(),
              explained.expert_steps[static_cast<std::size_t>(position)].technique_name);
    ASSERT_GE(replay.LogLine(), 0);
    EXPECT_EQ(log[static_cast<std::size_t>(replay.LogLine())], replay.StepText());
    const expert::CandidateGrid before = *grid;
    std::optional<expert::ExpertStep> step =
        solved ? std::optional(rated.at(static_cast<std::size_t>(position)))
               : expert::ExpertSolver::NextStep(before, true);
    ASSERT_TRUE(step.has_value());
    expert::ExpertSolver::Apply(*step, *grid);
    for (int cell = 1; cell <= 81; ++cell) {
      const int at = cell - 1;
      if (!before.IsOpen(at)) continue;
      EXPECT_EQ(replay.Candidates(cell), before.Candidates(at)) << "cell " << cell;
      const DigitMask taken = before.Candidates(at) & ~grid->Candidates(at);
      if (grid->IsOpen(at)) {
        EXPECT_EQ(replay.FocusOf(cell).struck, taken) << "cell " << cell;
      } else {
        EXPECT_EQ(replay.FocusOf(cell).role, FocusRole::kPlaced);
        EXPECT_TRUE(replay.ShowsDigit(cell));
      }
    }
  }
  EXPECT_EQ(replay.Note(), explained.ending == SolveEnding::kHintFound ? ReplayNote::kHint
                                                                       : ReplayNote::kFinished);
  if (replay.PositionCount() > 1) {
    replay.GoTo(replay.PositionCount() - 2);
    EXPECT_EQ(replay.Note(), ReplayNote::kNone);
  }
  // Moving technique by technique visits the first step of each, and the
  // last step at the end.
  std::vector<int> starts;
  for (std::size_t k = 0; k < explained.expert_steps.size(); ++k) {
    if (k == 0 || explained.expert_steps[k].technique != explained.expert_steps[k - 1].technique) {
      starts.push_back(static_cast<int>(k));
    }
  }
  if (starts.back() != replay.PositionCount() - 1) starts.push_back(replay.PositionCount() - 1);
  replay.First();
  std::vector<int> visited = {0};
  while (replay.Position() < replay.PositionCount() - 1) {
    replay.NextMethod();
    visited.push_back(replay.Position());
  }
  EXPECT_EQ(visited, starts);
}

TEST_F(ExpertGameTest, ShowMeHowReplaysTheExpertHintAndSolve) {
  ASSERT_TRUE(session_.EnterGridText(kSevenZero));
  HintUntilStuck();
  session_.SetExpertTechniques(ExpertTechniques::kOn);
  toolkit_.answers.push_back(false);
  session_.Hint();
  const ExplainedSolve& hinted = session_.LastExplained();
  EXPECT_EQ(hinted.ending, SolveEnding::kHintFound);
  EXPECT_TRUE(hinted.Fits(game_.Grid(), game_.Givens()));
  {
    SCOPED_TRACE("hint");
    CheckExpertReplay(hinted);
  }
  // The replay opens on the technique that found the hint.
  SolveReplay hint_replay(hinted);
  EXPECT_EQ(hint_replay.Position(), hint_replay.StartPosition());
  EXPECT_EQ(hinted.expert_steps[static_cast<std::size_t>(hint_replay.StartPosition())].technique,
            hinted.expert_steps.back().technique);

  // Solve goes by the expert techniques too, and says so.
  const std::string solution = SolveExhaustive(kSevenZero, 3).solution;
  ASSERT_TRUE(session_.EnterGridText(kSevenZero));
  std::optional<SolveOutcome> solved = session_.Solve();
  ASSERT_TRUE(solved.has_value());
  EXPECT_EQ(solved->expert_rating, "7.0");
  EXPECT_EQ(solved->solution, solution);
  EXPECT_EQ(game_.Grid(), solution);
  EXPECT_NE(solved->log.find("Solving using "), std::string::npos);
  {
    SCOPED_TRACE("solve");
    CheckExpertReplay(session_.LastExplained());
  }

  // A full grid has nothing for the expert steps to explain.
  solved = session_.Solve();
  ASSERT_TRUE(solved.has_value());
  EXPECT_TRUE(solved->expert_rating.empty());

  // Cancelled, nothing happens; off, the designed solve as before.
  ASSERT_TRUE(session_.EnterGridText(kSevenZero));
  toolkit_.cancel_waiting = true;
  EXPECT_FALSE(session_.Solve().has_value());
  EXPECT_EQ(game_.Grid(), std::string(kSevenZero));
  toolkit_.cancel_waiting = false;
  session_.SetExpertTechniques(ExpertTechniques::kOff);
  solved = session_.Solve();
  ASSERT_TRUE(solved.has_value());
  EXPECT_TRUE(solved->expert_rating.empty());
  EXPECT_TRUE(session_.LastExplained().expert_steps.empty());
}

TEST_F(ExpertGameTest, ExpertHintFindsNothingWhereThereIsNothingToFind) {
  const std::string full = SolveExhaustive(kFourTwo, 3).solution;
  std::string clash = kFourTwo;
  clash[0] = '6';  // beside the 6 in the same row
  // Solved, clashing, no grid, and many solutions with no step that every
  // solution shares.
  for (const std::string& grid : {full, clash, std::string("123"), std::string(81, '0')}) {
    SCOPED_TRACE(grid);
    EXPECT_FALSE(ExpertHint(grid).has_value());
  }
  std::stop_source stopped;
  stopped.request_stop();
  EXPECT_FALSE(ExpertHint(kFourTwo, stopped.get_token()).has_value());
}

TEST_F(ExpertGameTest, NewBeyondHardDealsARatedPuzzleAndFilesItUnderItsBand) {
  const std::string book_path = services_.book.ProfilePath();
  for (ExpertBand band : kExpertBands) {
    // Extreme is dealt from the book only (see the test below).
    if (!MadeWhenBookEmpty(band)) continue;
    SCOPED_TRACE(ExpertBandName(band));
    session_.NewPuzzle(band);
    EXPECT_EQ(session_.CaptionText(), "Current Skill Level: " + std::string(ExpertBandName(band)));
    EXPECT_EQ(game_.Caption(), (LevelCaption{LevelSource::kDealt, band}));
    EXPECT_EQ(texts::CaptionFromText(session_.CaptionText(), session_.Names()), game_.Caption());
    const expert::ExpertRating rating = expert::ExpertSolver{}.Rate(game_.Givens());
    EXPECT_EQ(rating.outcome, expert::ExpertOutcome::kSolved);
    EXPECT_TRUE(rating.unique_solution);
    EXPECT_GE(rating.rating, LeastRating(band));
    EXPECT_LE(rating.rating, MostRating(band));
    EXPECT_NE(ReadFile(book_path).find("[" + ExpertBook::Section(band) + "]\r\n1="),
              std::string::npos);
    // Print captions the band it was dealt at, also after an undone Clear.
    EXPECT_EQ(game_.DealtLevel(), BookLevel(band));
    session_.Clear();
    EXPECT_EQ(game_.DealtLevel(), std::nullopt);
    session_.Undo();
    EXPECT_EQ(game_.DealtLevel(), BookLevel(band));
  }
  // The designed levels' sections are untouched.
  EXPECT_EQ(ReadFile(book_path).find("[3Easy]"), std::string::npos);
}

TEST_F(ExpertGameTest, FinishingABandPuzzleNamesTheBandAndKeepsItsOwnBestTime) {
  session_.NewPuzzle(ExpertBand::kTough);
  const std::string solution = SolveExhaustive(game_.Givens(), 3).solution;
  toolkit_.messages.clear();
  now_ms_ += 300'000;
  for (int cell = 1; cell <= 81; ++cell) {
    if (game_.Grid()[static_cast<std::size_t>(cell - 1)] == '0') {
      session_.EnterCharacter(cell, solution[static_cast<std::size_t>(cell - 1)]);
    }
  }
  ASSERT_EQ(game_.Progress(), GameProgress::kFinished);
  ASSERT_FALSE(toolkit_.messages.empty());
  EXPECT_EQ(toolkit_.messages.back().text.rfind("Well done! You solved this Tough puzzle in ", 0),
            0u)
      << toolkit_.messages.back().text;
  EXPECT_NE(toolkit_.messages.back().text.find("time for a 9x9 Tough puzzle."), std::string::npos);
  EXPECT_TRUE(session_.Records().Best(3, "Tough").has_value());
  EXPECT_FALSE(session_.Records().Best(3, "Easy").has_value());
}

TEST_F(ExpertGameTest, NewBeyondHardOnABigGridOrCancelledLeavesNoPuzzle) {
  toolkit_.cancel_waiting = true;
  session_.NewPuzzle(ExpertBand::kDiabolical);
  EXPECT_EQ(game_.Grid(), std::string(81, '0'));
  EXPECT_EQ(session_.CaptionText(), "Level : ");
  EXPECT_TRUE(toolkit_.messages.empty());

  toolkit_.cancel_waiting = false;
  // Extreme is never made on the spot: with none in the book the game on
  // screen stays as it is, and the player is told how to fill the band.
  ASSERT_TRUE(session_.EnterGridText(kSevenZero));
  session_.NewPuzzle(ExpertBand::kExtreme);
  EXPECT_EQ(game_.Grid(), kSevenZero);
  EXPECT_EQ(MessageTexts().back(), FillBandText(ExpertBand::kExtreme));

  session_.SetBoxSize(4);
  session_.NewPuzzle(ExpertBand::kTough);
  EXPECT_EQ(MessageTexts().back(), "The levels beyond Hard are made for 9x9 grids only.");
  EXPECT_EQ(game_.Shape().BoxSize(), 4);
}

TEST_F(ExpertGameTest, SaveToBookFilesAPuzzleUnderItsBandWhenTheExpertSetIsOn) {
  const std::string book_path = services_.book.ProfilePath();
  ASSERT_TRUE(session_.EnterGridText(kSevenZero));
  // Off: the designed level, level 6's section "3".
  session_.SaveToBook();
  EXPECT_EQ(MessageTexts().back().rfind("Puzzle saved as \r\n", 0), 0u) << MessageTexts().back();
  EXPECT_NE(ReadFile(book_path).find("[3]\r\n"), std::string::npos);

  session_.SetExpertTechniques(ExpertTechniques::kOn);
  toolkit_.cancel_waiting = true;
  session_.SaveToBook();
  EXPECT_EQ(MessageTexts().back(), "The rating was cancelled, so the puzzle was not saved.");
  EXPECT_EQ(ReadFile(book_path).find("[3Diabolical]"), std::string::npos);

  toolkit_.cancel_waiting = false;
  session_.SaveToBook();
  EXPECT_EQ(MessageTexts().back(), "Puzzle saved as Diabolical");
  session_.SaveToBook();
  EXPECT_EQ(MessageTexts().back(), "This puzzle is already in the book");
  EXPECT_NE(ReadFile(book_path).find("[3Diabolical]\r\n1="), std::string::npos);

  // A grid with several solutions is refused as before, without a rating.
  ASSERT_TRUE(session_.EnterGridText("1" + std::string(80, '0')));
  toolkit_.events.clear();
  session_.SaveToBook();
  EXPECT_EQ(MessageTexts().back(),
            "This puzzle has more than one solution, so it was not saved to the book.");
  EXPECT_EQ(std::ranges::find(toolkit_.events, "show frmRating"), toolkit_.events.end());
}

}  // namespace
}  // namespace korvani::testing
