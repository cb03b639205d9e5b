// Korvani Sudoku. Licensed under the MIT licence.
// Load from a grid file and paste of a grid's text.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "creator/grid_file.h"
#include "engine/exhaustive_solver.h"
#include "game_fixture.h"

namespace korvani::testing {
namespace {

// Rows of a small valid puzzle, in the three row shapes.
const std::string kRows[9] = {"530070000", "600195000", "098000060", "800060003", "400803001",
                              "700020006", "060000280", "000419005", "000080079"};

std::string RowsJoined(const std::string& separator, char empty, const std::string& line_end) {
  std::string text;
  for (const std::string& row : kRows) {
    for (std::size_t at = 0; at < row.size(); ++at) {
      if (at > 0) text += separator;
      text += row[at] == '0' ? empty : row[at];
    }
    text += line_end;
  }
  return text;
}

std::string RowsGrid() {
  std::string grid;
  for (const std::string& row : kRows) grid += row;
  return grid;
}

std::string DottedLine(char empty) {
  std::string line = RowsGrid();
  std::replace(line.begin(), line.end(), '0', empty);
  return line + "\n";
}

// The grid as forum posts draw it.
std::string Framed(const std::string& grid = RowsGrid()) {
  const std::string rule = "+-------+-------+-------+\n";
  std::string text = rule;
  for (int row = 0; row < 9; ++row) {
    text += "|";
    for (int column = 0; column < 9; ++column) {
      const char cell = grid[static_cast<std::size_t>(row * 9 + column)];
      text += ' ';
      text += cell == '0' ? '.' : cell;
      if (column % 3 == 2) text += " |";
    }
    text += "\n";
    if (row % 3 == 2) text += rule;
  }
  return text;
}

class LoadTest : public GameTest {
 protected:
  void SetUp() override {
    puzzle_ = CorpusGrids("se_bank_rated_9x9.txt", 1).front();
    // A game under way, which every load ends.
    ASSERT_TRUE(session_.EnterGridText(puzzle_));
    Type(EmptyCellAfter(), "1");
    played_ = game_.Grid();
    toolkit_.messages.clear();
  }
  std::string puzzle_;
  std::string played_;
};

// "é" standing for the first cell, a 5, of the grid of kRows.
std::string AccentedLine() { return "\xC3\xA9" + RowsGrid().substr(1) + "\r\n"; }

TEST_F(LoadTest, ALoadedGridBecomesThePlayersDigitsThroughTheChangeHandling) {
  std::string grid = RowsGrid();
  grid[1] = '5';  // clashes with the 5 before it
  grid[2] = 'x';
  const std::string path = folder_.Write("grid.kvn", grid + "\r\n");
  session_.LoadGridFile(path);

  EXPECT_EQ(MessageTexts(), std::vector<std::string>{std::string(kOopsStart) + "5" + kOopsEnd});
  EXPECT_EQ(game_.Grid().substr(0, 4), "5000");
  EXPECT_EQ(InkAt(1), Ink::kGiven);  // orange, as after a clear
  EXPECT_EQ(InkAt(2), Ink::kGiven);  // a refused digit keeps the ink
  EXPECT_EQ(InkAt(3), Ink::kPlain);  // a character that is no digit
  EXPECT_EQ(InkAt(4), Ink::kPlain);  // a "0"
  EXPECT_EQ(session_.CaptionText(), "Level : ");
  EXPECT_EQ(game_.FocusCell(), 1);
  // Loaded digits are not givens: Reset finds nothing to put back. The
  // game before the load is two Undos away (the Reset, then the load).
  EXPECT_EQ(game_.Givens(), std::string(81, '0'));
  const std::string loaded = game_.Grid();
  session_.Reset();
  EXPECT_EQ(game_.Grid(), std::string(81, '0'));
  session_.Undo();
  EXPECT_EQ(game_.Grid(), loaded);
  session_.Undo();
  EXPECT_EQ(game_.Grid(), played_);
}

TEST_F(LoadTest, AClashingDigitIsToldAndDroppedInEveryForm) {
  std::string grid = RowsGrid();
  grid[1] = '5';  // clashes with the 5 before it
  std::string rows;
  for (std::size_t at = 0; at < grid.size(); at += 9) rows += grid.substr(at, 9) + "\n";
  const std::pair<const char*, std::string> files[] = {{"clash.kvn", grid + "\r\n"},
                                                       {"clash.txt", grid + "\n"},
                                                       {"rows.txt", rows},
                                                       {"framed.txt", Framed(grid)}};
  for (const auto& [name, content] : files) {
    SCOPED_TRACE(name);
    toolkit_.messages.clear();
    session_.LoadGridFile(folder_.Write(name, content));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{std::string(kOopsStart) + "5" + kOopsEnd});
    EXPECT_EQ(game_.Grid(), grid.substr(0, 1) + "0" + grid.substr(2));
  }
}

struct LoadCase {
  const char* name;
  const char* file_name;
  std::string content;
  std::string expected;  // empty: the not-a-grid message and an empty grid
  // The reason under the not-a-grid message; empty: any reason.
  std::string reason = "";
};

class LoadShapeTest : public LoadTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadShapeTest, ReadsTheShapesItKnowsAndRefusesTheRest) {
  const LoadCase& param = GetParam();
  session_.LoadGridFile(folder_.Write(param.file_name, param.content));
  EXPECT_EQ(session_.CaptionText(), "Level : ");
  if (param.expected.empty()) {
    // The designed message, then what was wrong on a line of its own.
    ASSERT_EQ(toolkit_.messages.size(), 1u);
    const std::string& text = toolkit_.messages[0].text;
    const std::string first = std::string(kNotAGridFileMessage) + "\r\n";
    ASSERT_EQ(text.rfind(first, 0), 0u) << text;
    const std::string reason = text.substr(first.size());
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(reason.find('\n'), std::string::npos) << reason;
    if (!param.reason.empty()) {
      EXPECT_EQ(reason, param.reason);
    }
    EXPECT_EQ(game_.Grid(), std::string(81, '0'));
  } else {
    EXPECT_TRUE(toolkit_.messages.empty()) << toolkit_.messages.front().text;
    EXPECT_EQ(game_.Grid(), param.expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, LoadShapeTest,
    ::testing::Values(
        LoadCase{"Length80", "short.kvn", std::string(80, '0') + "\r\n", "",
                 "The file has 80 characters on its first line; a grid has 81 (9x9) or 256 "
                 "(16x16)."},
        LoadCase{"Length82", "long.kvn", std::string(82, '0') + "\r\n", ""},
        LoadCase{"SixteenBySixteenInANineByNineGame", "big.kvn", std::string(256, '0'), "",
                 "This file holds a 16x16 grid: choose View \u2192 16x16, then Load it again."},
        LoadCase{"SixteenRowsOfSixteen", "big.txt",
                 [] {
                   std::string rows;
                   for (int row = 0; row < 16; ++row) rows += std::string(16, '0') + "\n";
                   return rows;
                 }(),
                 "", "This file holds a 16x16 grid: choose View \u2192 16x16, then Load it again."},
        LoadCase{"ByteOrderMark", "marked.kvn", "\xEF\xBB\xBF" + RowsGrid() + "\r\n", RowsGrid()},
        LoadCase{"ByteOrderMarkBeforeRows", "marked.txt",
                 "\xEF\xBB\xBF" + RowsJoined("", '0', "\n"), RowsGrid()},
        LoadCase{"FirstFieldBeforeAComma", "field.kvn", RowsGrid() + ",extra\r\n", RowsGrid()},
        LoadCase{"RowsInARow", "rows.txt", RowsJoined("", '0', "\r\n"), RowsGrid()},
        LoadCase{"RowsWithSpacesAndDots", "spaced.txt", RowsJoined(" ", '.', "\n"), RowsGrid()},
        LoadCase{"RowsWithCommas", "commas", RowsJoined(",", '0', "\n"), RowsGrid()},
        LoadCase{"EightRows", "eight.txt", RowsJoined("", '0', "\n").substr(10), "",
                 "The file has 8 lines; a 9x9 grid is one line of 81 characters or 9 rows."},
        LoadCase{"RowOfTen", "ten.txt", "0" + RowsJoined("", '0', "\n"), ""},
        LoadCase{"DoubleSpaces", "double.txt", RowsJoined("  ", '0', "\n"), RowsGrid()},
        // Without ".kvn" in the name, the forms a paste takes are read too.
        LoadCase{"OneLineWithoutTheExtension", "line.txt", RowsGrid() + "\r\n", RowsGrid()},
        LoadCase{"OneLineDottedWithoutTheExtension", "dotted.txt", DottedLine('.'), RowsGrid()},
        LoadCase{"OneLineWithAnotherFiller", "stars", DottedLine('_'), RowsGrid()},
        LoadCase{"Framed", "framed.txt", Framed(), RowsGrid()},
        // A ".kvn" name keeps its one-line rule: the framed form is refused.
        LoadCase{"FramedUnderTheGridExtension", "framed.kvn", Framed(), ""},
        // A character is one, however many bytes it takes. In a ".kvn"
        // file a character that is no digit leaves its cell empty; in
        // any other, the grid is refused, naming it.
        LoadCase{"AccentedCharacterInAGridFile", "accent.kvn", AccentedLine(),
                 "0" + RowsGrid().substr(1)},
        LoadCase{"AccentedCharacterWithoutTheExtension", "accent.txt", AccentedLine(), "",
                 "Character '\xC3\xA9' (U+00E9) at position 1 is not a digit of a 9x9 grid."},
        LoadCase{"AccentedCharacterInRows", "accent_rows.txt",
                 "530070000\n\xC3\xA9"
                 "00195000\n" +
                     RowsJoined("", '0', "\n").substr(20),
                 "",
                 "Character '\xC3\xA9' (U+00E9) at line 2, position 1 is not a digit of a 9x9 "
                 "grid."},
        LoadCase{"LetterInAOneLineGrid", "letter.txt", "x" + DottedLine('.').substr(1), "",
                 "Character 'x' at position 1 is not a digit of a 9x9 grid."},
        // The forms the command line reads: a grid of either size on one
        // line, what follows it on the line ignored.
        LoadCase{"SixteenBySixteenOnOneLineWithoutTheExtension", "big.txt",
                 std::string(256, '0') + "\n", "",
                 "This file holds a 16x16 grid: choose View \u2192 16x16, then Load it again."},
        LoadCase{"OneLineWithARatingAfterIt", "rated.txt", RowsGrid() + " 1.2 from a forum\n",
                 RowsGrid()},
        LoadCase{"TwoFillersInOneLine", "mixed.txt", "_" + DottedLine('?').substr(1), ""},
        LoadCase{"TwoFillersInRows", "mixed_rows.txt", "_" + RowsJoined("", '?', "\n").substr(1),
                 "", "The file uses both '_' and '?' for empty cells (at row 1, column 3)."}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

struct RefusedCase {
  const char* name;
  const char* file_name;
  const char* says;
};

class LoadRefusedTest : public LoadTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(LoadRefusedTest, NamesThePathAndLeavesAnEmptyGrid) {
  const RefusedCase& param = GetParam();
  const std::string path = folder_.PathOf(param.file_name);
  const std::string_view name = param.name;
  if (name == "Folder") std::filesystem::create_directory(path);
  if (name == "Binary") {
    std::string bytes = puzzle_;
    bytes[10] = '\0';
    folder_.Write(param.file_name, bytes);
  }
  if (name == "Huge") folder_.Write(param.file_name, std::string(kMaxGridFileBytes + 1, '0'));
  session_.LoadGridFile(path);

  ASSERT_EQ(toolkit_.messages.size(), 1u);
  const std::string& text = toolkit_.messages[0].text;
  EXPECT_NE(text.find(path), std::string::npos) << text;
  EXPECT_NE(text.find(param.says), std::string::npos) << text;
  EXPECT_EQ(game_.Grid(), std::string(81, '0'));
  EXPECT_EQ(session_.CaptionText(), "Level : ");
  // The designed empty grid stays, but the game it replaced is one Undo
  // away.
  const std::string before = played_;
  session_.Undo();
  EXPECT_EQ(game_.Grid(), before);
}

INSTANTIATE_TEST_SUITE_P(Files, LoadRefusedTest,
                         ::testing::Values(RefusedCase{"Missing", "gone.kvn", "does not exist"},
                                           RefusedCase{"Folder", "folder.kvn", "is a folder"},
                                           RefusedCase{"Binary", "binary.kvn", "not a text file"},
                                           RefusedCase{"Huge", "huge.kvn", "too large"}),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

TEST_F(LoadTest, AFileThatCannotBeReadSaysSo) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not hold for root";
  const std::string path = folder_.Write("secret.kvn", puzzle_);
  ASSERT_EQ(chmod(path.c_str(), 0200), 0);
  session_.LoadGridFile(path);
  ASSERT_EQ(toolkit_.messages.size(), 1u);
  EXPECT_NE(toolkit_.messages[0].text.find("could not be opened"), std::string::npos);
  EXPECT_EQ(game_.Grid(), std::string(81, '0'));
}

TEST_F(LoadTest, ANineByNineFileInASixteenBySixteenGameSaysHowToSwitch) {
  session_.SetBoxSize(4);
  toolkit_.messages.clear();
  session_.LoadGridFile(folder_.Write("small.kvn", RowsGrid() + "\r\n"));
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{std::string(kNotAGridFileMessage) +
                                     "\r\nThis file holds a 9x9 grid: choose View \u2192 9x9, "
                                     "then Load it again."});
}

TEST_F(LoadTest, ALoadSaysWhenARefusedFileClearedAGameThatUndoBringsBack) {
  const std::string bad = folder_.Write("list.kvn", "eggs\r\nmilk\r\n");
  EXPECT_EQ(session_.LoadGridFile(bad), LoadOutcome::kRefusedGameCleared);
  EXPECT_EQ(game_.Grid(), std::string(81, '0'));
  session_.Undo();
  EXPECT_EQ(game_.Grid(), played_);
  EXPECT_EQ(session_.LoadGridFile(folder_.PathOf("gone.kvn")), LoadOutcome::kRefusedGameCleared);
  // An empty grid is nothing to bring back.
  EXPECT_EQ(session_.LoadGridFile(bad), LoadOutcome::kRefused);
  EXPECT_EQ(session_.LoadGridFile(folder_.Write("grid.kvn", puzzle_ + "\r\n")),
            LoadOutcome::kLoaded);
  EXPECT_EQ(session_.LoadGridFile(""), LoadOutcome::kNotTried);
}

TEST_F(LoadTest, AnEmptyPathDoesNothing) {
  const std::string before = game_.Grid();
  session_.LoadGridFile("");
  EXPECT_EQ(game_.Grid(), before);
  EXPECT_TRUE(game_.History().CanUndo());
}

// --- Paste ------------------------------------------------------------------

struct PasteCase {
  const char* name;
  std::string text;
  int box_size;
};

class PasteTest : public GameTest, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(PasteTest, EntersTheGridAsLoadDoes) {
  Type(1, "9");
  ASSERT_TRUE(session_.EnterGridText(GetParam().text));
  EXPECT_TRUE(toolkit_.messages.empty()) << toolkit_.messages.front().text;
  EXPECT_EQ(game_.Shape().BoxSize(), GetParam().box_size);
  EXPECT_EQ(services_.BoxSize(), GetParam().box_size);
  if (GetParam().box_size == 3) {
    EXPECT_EQ(game_.Grid(), RowsGrid());
  }
  if (GetParam().box_size == 3) {
    // A puzzle with one solution: its digits are its givens, graded.
    EXPECT_EQ(game_.Givens(), RowsGrid());
    EXPECT_EQ(session_.CaptionText().rfind("Level : ", 0), 0u);
    EXPECT_GT(session_.CaptionText().size(), std::string("Level : ").size());
  } else {
    // A grid of many solutions comes in free, as Load brings it.
    EXPECT_EQ(game_.Givens().find_first_not_of('0'), std::string::npos);
    EXPECT_EQ(session_.CaptionText(), "Level : ");
  }
  // The game before is one Undo away.
  session_.Undo();
  EXPECT_EQ(game_.Shape().BoxSize(), 3);
  EXPECT_EQ(DigitAt(1), '9');
}

std::string Big() { return std::string(256, '0').replace(0, 3, "1AG"); }

INSTANTIATE_TEST_SUITE_P(
    Forms, PasteTest,
    ::testing::Values(PasteCase{"OneLine", RowsGrid(), 3},
                      PasteCase{"OneLineDotted", DottedLine('.'), 3},
                      PasteCase{"RowPerLine", RowsJoined("", '0', "\r\n"), 3},
                      PasteCase{"RowsWithSpaces", RowsJoined(" ", '0', "\r\n"), 3},
                      PasteCase{"Framed", Framed(), 3}, PasteCase{"SixteenBySixteen", Big(), 4}),
    [](const ::testing::TestParamInfo<PasteCase>& param) { return std::string(param.param.name); });

// Paste reads what Load reads and says what is wrong as Load does, under
// the same first line.
TEST_F(GameTest, PastingSomethingElseSaysWhatIsWrongAndKeepsTheGame) {
  const std::string rule = "+-------+-------+-------+\n";
  const std::string wrong_length = "; a grid has 81 (9x9) or 256 (16x16).";
  const std::pair<std::string, std::string> cases[] = {
      {"", "The pasted text is empty."},
      {"hello", "The pasted text has 5 characters" + wrong_length},
      {"12345", "The pasted text has 5 characters" + wrong_length},
      {"53007000060019500009800006080006000340080300",
       "The pasted text has 44 characters" + wrong_length},
      {"x" + std::string(80, '.'), "Character 'x' at position 1 is not a digit of a 9x9 grid."},
      {rule + rule, "The pasted text holds no grid."},
      {RowsJoined("", '0', "\n").substr(10),
       "The pasted text has 8 lines; a 9x9 grid is one line of 81 characters or 9 rows."},
  };
  for (const auto& [text, reason] : cases) {
    SCOPED_TRACE(text);
    Type(1, "9");
    toolkit_.messages.clear();
    EXPECT_FALSE(session_.EnterGridText(text));
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{std::string(kNotAGridFileMessage) + "\r\n" + reason});
    EXPECT_EQ(DigitAt(1), '9');
    EXPECT_TRUE(game_.History().CanUndo());
  }
}

}  // namespace
}  // namespace korvani::testing
