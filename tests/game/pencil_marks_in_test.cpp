// Korvani Sudoku. Licensed under the MIT licence.
// A pencil-mark grid loaded or pasted: its digits come in as givens and its
// candidates as the player's pencil marks; the other forms' errors on paste.
#include <functional>

#include "creator/grid_file.h"
#include "engine/grid_forms.h"
#include "engine/grid_writing.h"
#include "game_fixture.h"
#include "support/test_data.h"

namespace korvani::testing {
namespace {

std::string FormatsFile(const char* name) {
  return ReadFileBytes(TestDataPath(std::string("formats/") + name));
}

// The Sudopedia candidate grid as the 729-character line.
std::string NineByNineLine() {
  const GridReading read = ReadGridText(FormatsFile("simple_sudoku_clipboard_candidates.txt"));
  return WritePencilMarks(read.grid, read.candidates, 3, PencilMarkFormat::kLine) + "\n";
}

// A 16x16 pencil-mark line: three digits, and "2BG" in every other cell,
// G being the highest mark a cell can hold.
std::string SixteenBySixteenLine() {
  const std::string grid = std::string(256, '0').replace(0, 3, "1AG");
  std::vector<std::string> candidates(256, "2BG");
  for (std::size_t cell = 0; cell < 3; ++cell) candidates[cell].clear();
  return WritePencilMarks(grid, candidates, 4, PencilMarkFormat::kLine);
}

struct MarksCase {
  const char* name;
  std::function<std::string()> text;
  int box_size;  // of the grid in the text
};

void PrintTo(const MarksCase& c, std::ostream* os) { *os << c.name; }

const MarksCase kMarksCases[] = {
    {"SimpleSudokuCandidateGrid",
     [] { return FormatsFile("simple_sudoku_clipboard_candidates.txt"); }, 3},
    {"SudoCueGridWithoutDigits", [] { return FormatsFile("sudocue_forum_pencilmarks.txt"); }, 3},
    {"LineOf729", NineByNineLine, 3},
    {"LineOf4096", SixteenBySixteenLine, 4},
};

class PencilMarksInTest : public GameTest, public ::testing::WithParamInterface<MarksCase> {
 protected:
  void SetUp() override {
    if (GetParam().box_size != game_.Shape().BoxSize()) session_.SetBoxSize(GetParam().box_size);
    expected_ = ReadGridText(GetParam().text());
    ASSERT_TRUE(expected_.error.empty()) << expected_.error;
    ASSERT_FALSE(expected_.candidates.empty());
    Type(EmptyCellAfter(), "1");  // a game under way, which the grid replaces
    before_ = game_.Grid();
  }

  // The cells hold the text's digits as givens and its candidates as marks.
  void ExpectTheTextsGridAndMarks() {
    EXPECT_TRUE(toolkit_.messages.empty()) << toolkit_.messages.front().text;
    const GridShape& shape = game_.Shape();
    ASSERT_EQ(shape.BoxSize(), GetParam().box_size);
    EXPECT_EQ(game_.Grid(), expected_.grid);
    const bool any_digit = expected_.grid.find_first_not_of('0') != std::string::npos;
    // These forms tell no given from a digit placed since: every digit is
    // one.
    EXPECT_EQ(game_.Givens(), expected_.grid);
    for (int cell = 1; cell <= shape.CellCount(); ++cell) {
      const std::string& candidates = expected_.candidates[static_cast<std::size_t>(cell - 1)];
      MarkMask marks = 0;
      for (char digit : candidates) marks |= MarkBit(shape.DigitNumber(digit));
      ASSERT_EQ(game_.Cell(cell).marks, marks) << "cell " << cell << " " << candidates;
      if (!game_.Cell(cell).Empty()) {
        EXPECT_TRUE(game_.IsGiven(cell)) << cell;
        EXPECT_EQ(InkAt(cell), Ink::kGiven) << cell;
      }
    }
    // A .kvn keeps the digits and the givens; the marks are notes.
    EXPECT_EQ(game_.GridFileLine(),
              any_digit ? expected_.grid + "," + expected_.grid : expected_.grid);
    // The game before is one Undo away, and Redo brings the marks back.
    const SavedGame loaded = game_.Snapshot();
    session_.Undo();
    EXPECT_EQ(game_.Grid(), before_);
    session_.Redo();
    EXPECT_EQ(game_.Snapshot().cells, loaded.cells);
  }

  GridReading expected_;
  std::string before_;
};

TEST_P(PencilMarksInTest, LoadPutsTheDigitsAsGivensAndTheCandidatesAsMarks) {
  const std::string path = folder_.Write("marks.txt", GetParam().text());
  EXPECT_EQ(session_.LoadGridFile(path), LoadOutcome::kLoaded);
  EXPECT_EQ(game_.FilePath(), path);
  ExpectTheTextsGridAndMarks();
}

TEST_P(PencilMarksInTest, PasteDoesAsLoadDoesFromEitherSize) {
  // From a game of the other size, which the paste switches over.
  session_.SetBoxSize(GetParam().box_size == 3 ? 4 : 3);
  before_ = game_.Grid();
  ASSERT_TRUE(session_.EnterGridText(GetParam().text()));
  EXPECT_EQ(services_.BoxSize(), GetParam().box_size);
  const GridShape& shape = game_.Shape();
  ASSERT_EQ(shape.BoxSize(), GetParam().box_size);
  EXPECT_EQ(game_.Grid(), expected_.grid);
  EXPECT_EQ(game_.Givens(), expected_.grid);
  for (int cell = 1; cell <= shape.CellCount(); ++cell) {
    if (!game_.Cell(cell).Empty()) continue;
    EXPECT_NE(game_.Cell(cell).marks, 0u) << cell;
  }
  EXPECT_TRUE(toolkit_.messages.empty()) << toolkit_.messages.front().text;
  session_.Undo();
  EXPECT_EQ(game_.Grid(), before_);
}

INSTANTIATE_TEST_SUITE_P(Forms, PencilMarksInTest, ::testing::ValuesIn(kMarksCases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

TEST_F(GameTest, APastedCandidateGridWithOneSolutionIsPlayedWithItsMarks) {
  // Sudopedia's candidate grid: its digits have one solution, so the paste
  // is graded and played as "Play this grid" plays it (the puzzle is beyond
  // the designed techniques: level 6).
  const std::string text = FormatsFile("simple_sudoku_clipboard_candidates.txt");
  ASSERT_TRUE(session_.EnterGridText(text));
  EXPECT_EQ(game_.Progress(), GameProgress::kPlaying);
  EXPECT_EQ(game_.Caption().source, LevelSource::kTested);
  EXPECT_FALSE(game_.SolutionOfGivens().empty());
  EXPECT_EQ(game_.Cell(1).marks, MarkBit(1) | MarkBit(5) | MarkBit(6) | MarkBit(7));
  // Placing a digit takes its mark off the peers, as for the player's own.
  Type(1, "7");
  EXPECT_EQ(game_.Cell(3).marks, MarkBit(1) | MarkBit(5) | MarkBit(6));
}

TEST_F(GameTest, PasteTakesTheFormsOfOtherProgramsAsLoadDoes) {
  const std::string sdk = FormatsFile("sudocue_example.sdk");
  ASSERT_TRUE(session_.EnterGridText(sdk));
  EXPECT_EQ(game_.Grid(),
            "200105003054000710010203080602807304000000000105309806020701060081000240700402001");
  ASSERT_TRUE(session_.EnterGridText(FormatsFile("simple_sudoku_layout.ss")));
  EXPECT_EQ(game_.Grid(),
            "030400000902806301000000020800060700060205090003040008070000000408902506000008030");
}

}  // namespace
}  // namespace korvani::testing
