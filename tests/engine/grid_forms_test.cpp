// Korvani Sudoku. Licensed under the MIT licence.
// The grid reader on the published examples of other programs' forms, on
// the faults it must name, and the writers whose files read back.
#include "engine/grid_forms.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/grid_writing.h"
#include "support/temp_folder.h"
#include "support/test_data.h"

namespace korvani::testing {
namespace {

// The puzzle of Sudopedia's Simple Sudoku examples, and with r8c2 placed,
// the grid its candidate grid shows.
const std::string kSudopediaPuzzle =
    "030400000902806301000000020800060700060205090003040008070000000408902506000008030";
const std::string kSudopediaCandidatesGrid =
    "030400000902806301000000020800060700060205090003040008070000000418902506000008030";
// The puzzle of SadMan Software's paste examples, as its "0" line has it.
const std::string kSadManPuzzle =
    "023400800600007000000530620005000000840000036000000100052096000000100007008005210";
// The SudoCue .sdk example.
const std::string kSudoCuePuzzle =
    "200105003054000710010203080602807304000000000105309806020701060081000240700402001";

struct Example {
  const char* file;
  std::string grid;
};

void PrintTo(const Example& e, std::ostream* os) { *os << e.file; }

class PublishedExampleTest : public ::testing::TestWithParam<Example> {};

TEST_P(PublishedExampleTest, ReadsToThePagesGrid) {
  const std::string text = ReadFileBytes(TestDataPath(std::string("formats/") + GetParam().file));
  ASSERT_FALSE(text.empty()) << "missing tests/data/formats/" << GetParam().file;
  const GridReading reading = ReadGridText(text);
  EXPECT_EQ(reading.error, "");
  EXPECT_EQ(reading.grid, GetParam().grid);
  EXPECT_EQ(reading.grid_size, 9);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PublishedExampleTest,
    ::testing::Values(Example{"sudocue_example.sdk", kSudoCuePuzzle},
                      Example{"simple_sudoku_clipboard_puzzle.txt", kSudopediaPuzzle},
                      Example{"simple_sudoku_clipboard_candidates.txt", kSudopediaCandidatesGrid},
                      Example{"simple_sudoku_layout.ss", kSudopediaPuzzle},
                      Example{"sadman_rows.txt", kSadManPuzzle},
                      Example{"sadman_comma_rows.txt", kSadManPuzzle},
                      Example{"sadman_tab_rows.txt", kSadManPuzzle},
                      Example{"sadman_grid_lines.txt", kSadManPuzzle},
                      Example{"sudocue_forum_pencilmarks.txt", std::string(81, '0')}));

TEST(PublishedExampleTest, EveryPasteLineOfSadManReadsAlike) {
  const std::vector<std::string> lines =
      ReadTextLines(TestDataPath("formats/sadman_paste_forms.txt"));
  ASSERT_EQ(lines.size(), 4u);
  for (const std::string& line : lines) {
    EXPECT_EQ(ReadGridText(line).grid, kSadManPuzzle) << line;
  }
}

// The candidates come through cell by cell: a cell's group is its
// candidates, and the solution the post gives lies among them everywhere.
TEST(PublishedExampleTest, PencilMarksKeepTheirCandidates) {
  const GridReading simple =
      ReadGridText(ReadFileBytes(TestDataPath("formats/simple_sudoku_clipboard_candidates.txt")));
  ASSERT_EQ(simple.candidates.size(), 81u);
  EXPECT_EQ(simple.candidates[0], "1567");
  EXPECT_EQ(simple.candidates[1], "");  // r1c2 holds 3
  EXPECT_EQ(simple.candidates[80], "2479");

  const GridReading ruud =
      ReadGridText(ReadFileBytes(TestDataPath("formats/sudocue_forum_pencilmarks.txt")));
  const std::string solution =
      "729461538614835927358297641965328714143679285287514369472153896896742153531986472";
  ASSERT_EQ(ruud.candidates.size(), 81u);
  EXPECT_EQ(ruud.candidates[0], "1257");
  EXPECT_EQ(ruud.candidates[66], "123456789");
  for (std::size_t cell = 0; cell < 81; ++cell) {
    EXPECT_NE(ruud.candidates[cell].find(solution[cell]), std::string::npos) << cell;
  }

  std::string broken =
      ReadFileBytes(TestDataPath("formats/simple_sudoku_clipboard_candidates.txt"));
  broken.replace(broken.find("| 9      45"), 11, "| 9      4q");
  EXPECT_EQ(ReadGridText(broken).error,
            "the candidates '4q' at row 2, column 2 hold 'q', which is not a digit of a 9x9 grid");
}

struct FormCase {
  const char* name;
  std::string text;
  std::string grid;   // "" when refused
  std::string error;  // the whole phrase when refused
};

void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }

class ReadGridTextTest : public ::testing::TestWithParam<FormCase> {};

TEST_P(ReadGridTextTest, ReadsOrNamesTheFault) {
  const GridReading reading = ReadGridText(GetParam().text);
  EXPECT_EQ(reading.grid, GetParam().grid);
  EXPECT_EQ(reading.error, GetParam().error);
}

std::string Dotted(std::string grid) {
  for (char& ch : grid) {
    if (ch == '0') ch = '.';
  }
  return grid;
}

std::string Filled(std::string grid, char filler) {
  for (char& ch : grid) {
    if (ch == '0') ch = filler;
  }
  return grid;
}

std::string Rows(const std::string& grid, int size, std::string_view separator) {
  std::string text;
  for (int r = 0; r < size; ++r) {
    for (int c = 0; c < size; ++c) {
      if (c > 0) text += separator;
      text += grid[static_cast<std::size_t>(r * size + c)];
    }
    text += "\n";
  }
  return text;
}

const std::string k16 =
    "7F3D9B51C8A426EGEBC9F4362DG1578AA6182CGDF75E439B5G4278AE63B9F1CDGA5E83D9B6F2C471D39C4F2B7A18E5"
    "G"
    "621B4C6E7593G8ADF876F5A1G4EDC9B3215A6G7C23F9DBE483D27BEF8G4CA691598FG3564E12B7DAC4CEBD19A8576G"
    "2"
    "F3BE8A197CD26F3G54C475A2BF1GE3D86962D1EG839C45AFB7F9G36D45AB871C2E";
const std::string k16Puzzle = std::string(k16).replace(0, 40, std::string(40, '0'));

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadGridTextTest,
    ::testing::Values(
        FormCase{"OneLineWithARating", Dotted(kSudoCuePuzzle) + " 1.2\nnext line", kSudoCuePuzzle,
                 ""},
        FormCase{"SectionHeaderAndState",
                 "[Puzzle]\n" + Rows(kSudoCuePuzzle, 9, "") + "[State]\n1 2 3\n", kSudoCuePuzzle,
                 ""},
        FormCase{"SixteenRowsLowerCase", Rows(std::string(255, '0') + "g", 16, ","),
                 std::string(255, '0') + "G", ""},
        FormCase{"XForEveryEmptyCell", Filled(kSadManPuzzle, 'x'), kSadManPuzzle, ""},
        FormCase{"Empty", " \n\n", "", "is empty"},
        FormCase{"OnlyAFrame", "+---+---+\n", "", "holds a frame but no grid"},
        FormCase{"OnlyBars", "| |\n", "", "holds no grid"},
        FormCase{"ShortLine", kSudoCuePuzzle.substr(1), "",
                 "has 80 characters; a grid has 81 (9x9) or 256 (16x16)"},
        FormCase{"LetterAmongZeros", std::string(kSudoCuePuzzle).replace(11, 1, "x"), "",
                 "character 'x' at position 12 is not a digit of a 9x9 grid"},
        FormCase{"TwoFillers", "*-" + Dotted(kSudoCuePuzzle).substr(2), "",
                 "uses both '*' and '-' for empty cells (at position 2)"},
        FormCase{"AccentInARow",
                 std::string(Rows(kSudoCuePuzzle, 9, "")).replace(12, 1, "\xC3\xA9"), "",
                 "character '\xC3\xA9' (U+00E9) at row 2, column 3 is not a digit of a 9x9 grid"},
        FormCase{"ShortRow", std::string(Rows(kSudoCuePuzzle, 9, "")).replace(20, 1, ""), "",
                 "row 3 has 8 cells; a row of a 9x9 grid has 9"},
        FormCase{"TooFewRows", Rows(kSudoCuePuzzle, 9, "").substr(20), "",
                 "has 7 rows; a 9x9 grid has 9"},
        FormCase{"OddFirstRow", "12345\n6789\n", "",
                 "has 5 cells in its first row; a row has 9 (9x9) or 16 (16x16)"},
        FormCase{"CandidateRowShort", "| 1567 3 1567 | 4 12579 179 | 689 5678 |\n", "",
                 "has 8 groups of candidates; a grid of candidates has 81 (9x9) or 256 "
                 "(16x16)"},
        FormCase{"CandidateRowsShort",
                 "| 1567 3 1567 | 4 12579 179 | 689 5678 |\n| 1 2 3 | 4 5 6 | 7 8 9 |\n", "",
                 "has 8 groups of candidates in its first row; a row has 9 (9x9) or 16 "
                 "(16x16)"},
        FormCase{"GridAndRatingTooShort", "530070 1.2", "",
                 "has 6 characters; a grid has 81 (9x9) or 256 (16x16)"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(ReadGridTextTest, PencilMarkLines) {
  std::string line;
  for (std::size_t cell = 0; cell < 81; ++cell) line += cell == 0 ? "1...5...." : "123456789";
  line.replace(9 + 2, 1, ".");  // cell 2 loses 3
  line.replace(18, 9, "....5....");
  const GridReading reading = ReadGridText(line);
  ASSERT_EQ(reading.error, "");
  EXPECT_EQ(reading.grid.substr(0, 3), "005");
  EXPECT_EQ(reading.candidates[0], "15");
  EXPECT_EQ(reading.candidates[1], "12456789");

  EXPECT_EQ(ReadGridText(std::string(line).replace(4, 1, "4")).error,
            "character '4' at position 5 is neither 5 (the digit of its place) nor '.' or '0'");
  EXPECT_EQ(ReadGridText(std::string(line).replace(0, 9, ".........")).error,
            "the cell at row 1, column 1 has no candidates");
}

// What each writer writes reads back to the grid, and reading and writing
// again gives the same text: our own files survive a round trip byte for
// byte, in both sizes.
TEST(GridWritingTest, EveryFormatReadsBackByteForByte) {
  for (const auto& [grid, box_size] :
       {std::pair{kSudoCuePuzzle, 3}, std::pair{kSadManPuzzle, 3}, std::pair{k16Puzzle, 4}}) {
    for (const GridFormat format :
         {GridFormat::kLine, GridFormat::kSdk, GridFormat::kSs, GridFormat::kGrid}) {
      SCOPED_TRACE(std::string(GridFormatName(format)) + " " + std::to_string(box_size));
      const std::string text = WriteGrid(grid, box_size, format);
      const GridReading reading = ReadGridText(text);
      ASSERT_EQ(reading.error, "");
      EXPECT_EQ(reading.grid, grid);
      EXPECT_EQ(WriteGrid(reading.grid, box_size, format), text);
      EXPECT_EQ(GridFormatFromName(GridFormatName(format)), format);
    }
  }
  EXPECT_EQ(GridFormatFromName("SDK"), GridFormat::kSdk);
  EXPECT_EQ(GridFormatFromName("json"), std::nullopt);
}

TEST(GridWritingTest, FormsAsTheirProgramsWriteThem) {
  EXPECT_EQ(WriteGrid(kSudopediaPuzzle, 3, GridFormat::kSs),
            ReadFileBytes(TestDataPath("formats/simple_sudoku_layout.ss")));
  EXPECT_EQ(WriteGrid(kSudoCuePuzzle, 3, GridFormat::kSdk).substr(0, 22),
            "2..1.5..3\r\n.54...71.\r\n");
  EXPECT_EQ(WriteGrid(kSudoCuePuzzle, 3, GridFormat::kGrid).substr(0, 52),
            "+-------+-------+-------+\n| 2 . . | 1 . 5 | . . 3 |\n");
}

TEST(GridWritingTest, PencilMarksReadBackWithTheirCandidates) {
  const GridReading simple =
      ReadGridText(ReadFileBytes(TestDataPath("formats/simple_sudoku_clipboard_candidates.txt")));
  ASSERT_EQ(simple.error, "");
  const std::string framed =
      WritePencilMarks(simple.grid, simple.candidates, 3, PencilMarkFormat::kFramed);
  // Simple Sudoku's own frame, without its signature lines.
  const std::string original =
      ReadFileBytes(TestDataPath("formats/simple_sudoku_clipboard_candidates.txt"));
  EXPECT_EQ(framed, original.substr(0, original.rfind("*\n") + 2));
  for (const PencilMarkFormat format : {PencilMarkFormat::kLine, PencilMarkFormat::kFramed}) {
    const std::string text = WritePencilMarks(simple.grid, simple.candidates, 3, format);
    const GridReading back = ReadGridText(text);
    ASSERT_EQ(back.error, "");
    EXPECT_EQ(back.grid, simple.grid);
    EXPECT_EQ(back.candidates, simple.candidates);
    EXPECT_EQ(WritePencilMarks(back.grid, back.candidates, 3, format), text);
  }
  const std::vector<std::string> sixteen(256, "1AG");
  const std::string text = WritePencilMarks(k16Puzzle, sixteen, 4, PencilMarkFormat::kFramed);
  const GridReading back = ReadGridText(text);
  ASSERT_EQ(back.error, "");
  EXPECT_EQ(back.grid, k16Puzzle);
  EXPECT_EQ(back.candidates[0], "1AG");
}

}  // namespace
}  // namespace korvani::testing
