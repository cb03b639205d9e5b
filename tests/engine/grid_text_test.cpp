// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/grid_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace korvani {
namespace {

const std::string kPuzzle =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";

std::string Rows(const std::string& grid, int size, std::string_view separator,
                 std::string_view line_end) {
  std::string text;
  for (int r = 0; r < size; ++r) {
    for (int c = 0; c < size; ++c) {
      if (c > 0) text += separator;
      text += grid[r * size + c];
    }
    text += line_end;
  }
  return text;
}

std::string Dotted(std::string grid) {
  for (char& ch : grid) {
    if (ch == '0') ch = '.';
  }
  return grid;
}

std::string WithAt(std::string grid, std::size_t index, char ch) {
  grid[index] = ch;
  return grid;
}

TEST(KvnFirstFieldTest, StopsAtCommaOrLineEnd) {
  EXPECT_EQ(KvnFirstField("123,456"), "123");
  EXPECT_EQ(KvnFirstField("123\r\n456"), "123");
  EXPECT_EQ(KvnFirstField("123\n456"), "123");
  EXPECT_EQ(KvnFirstField("123\r456"), "123");
  EXPECT_EQ(KvnFirstField("123"), "123");
  EXPECT_EQ(KvnFirstField(",123"), "");
  EXPECT_EQ(KvnFirstField(""), "");
  EXPECT_EQ(KvnFirstField(kPuzzle + "\r\n").size(), 81u);
}

struct RowsCase {
  const char* name;
  std::string text;
  int size;
  std::optional<std::string> grid;
  std::string error_part;  // a part of the message when rejected
};

void PrintTo(const RowsCase& c, std::ostream* os) { *os << c.name; }

std::string WithRow(std::string text, int row, std::string_view replacement) {
  std::size_t begin = 0;
  for (int r = 0; r < row; ++r) begin = text.find('\n', begin) + 1;
  const std::size_t end = text.find('\n', begin);
  return text.replace(begin, end - begin, replacement);
}

const std::string k16Rows = std::string(256, '0').replace(17, 1, "G");

class ParseGridTextTest : public ::testing::TestWithParam<RowsCase> {};

TEST_P(ParseGridTextTest, ReadsPastedGrids) {
  const RowsCase& c = GetParam();
  std::string error;
  EXPECT_EQ(ParseGridText(c.text, c.size, &error), c.grid);
  if (c.grid) {
    EXPECT_EQ(error, "");
  } else {
    EXPECT_NE(error.find(c.error_part), std::string::npos) << error;
  }
}

const std::string kFramed =
    "+-------+-------+-------+\n"
    "| 5 3 . | . 7 . | . . . |\n"
    "| 6 . . | 1 9 5 | . . . |\n"
    "| . 9 8 | . . . | . 6 . |\n"
    "+-------+-------+-------+\n"
    "| 8 . . | . 6 . | . . 3 |\n"
    "| 4 . . | 8 . 3 | . . 1 |\n"
    "| 7 . . | . 2 . | . . 6 |\n"
    "+-------+-------+-------+\n"
    "| . 6 . | . . . | 2 8 . |\n"
    "| . . . | 4 1 9 | . . 5 |\n"
    "| . . . | . 8 . | . 7 9 |\n"
    "+-------+-------+-------+\n";

std::string Filled(std::string grid, char filler) {
  for (char& ch : grid) {
    if (ch == '0') ch = filler;
  }
  return grid;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseGridTextTest,
    ::testing::Values(
        RowsCase{"OneLine", kPuzzle, 9, kPuzzle, ""},
        RowsCase{"OneLineWithSpacesAround", "  " + Dotted(kPuzzle) + " \r\n", 9, kPuzzle, ""},
        RowsCase{"OneLineUnderscores", Filled(kPuzzle, '_'), 9, kPuzzle, ""},
        RowsCase{"OneLineStars", Filled(kPuzzle, '*'), 9, kPuzzle, ""},
        RowsCase{"TwoFillers", WithAt(Filled(kPuzzle, '_'), 2, '-'), 9, std::nullopt,
                 "uses both '-' and '_' for empty cells (at row 1, column 4)"},
        RowsCase{"LetterIsNoFiller", WithAt(kPuzzle, 10, 'x'), 9, std::nullopt,
                 "character 'x' at row 2, column 2 is not a digit of a 9x9 grid"},
        RowsCase{"LowerCaseSixteen", std::string(255, '0') + "g", 16, std::nullopt,
                 "character 'g' at row 16, column 16"},
        RowsCase{"Rows", Rows(Filled(kPuzzle, '-'), 9, " ", "\r\n"), 9, kPuzzle, ""},
        RowsCase{"RowsPacked", Rows(kPuzzle, 9, "", "\r\n"), 9, kPuzzle, ""},
        RowsCase{"RowsWithCommas", Rows(kPuzzle, 9, ",", "\r"), 9, kPuzzle, ""},
        RowsCase{"RowsDottedAmongBlankLines", "\n" + Rows(Dotted(kPuzzle), 9, "", "\n\n") + " \n",
                 9, kPuzzle, ""},
        RowsCase{"RowWithTrailingSpaces",
                 WithRow(Rows(kPuzzle, 9, " ", "\n"), 0, "5 3 0 0 7 0 0 0 0  "), 9, kPuzzle, ""},
        RowsCase{"SixteenRows", Rows(k16Rows, 16, ",", "\r\n"), 16, k16Rows, ""},
        RowsCase{"EightRows", Rows(kPuzzle, 9, "", "\n").substr(10), 9, std::nullopt,
                 "has 8 lines; a 9x9 grid is one line of 81 characters or 9 rows"},
        RowsCase{"ShortRow", WithRow(Rows(kPuzzle, 9, "", "\n"), 3, "80006000"), 9, std::nullopt,
                 "row 4 has 8 characters"},
        RowsCase{"RowWithDoubleSpaces",
                 WithRow(Rows(kPuzzle, 9, " ", "\n"), 1, "6  0 0 1 9 5 0 0 0"), 9, std::nullopt,
                 "row 2"},
        RowsCase{"RowWithMixedSeparators",
                 WithRow(Rows(kPuzzle, 9, " ", "\n"), 2, "0,9 8 0 0 0 0 6 0"), 9, std::nullopt,
                 "row 3"},
        RowsCase{"BadSize", Rows(kPuzzle, 9, "", "\n"), 4, std::nullopt, "size 4"},
        RowsCase{"Framed", kFramed, 9, kPuzzle, ""},
        RowsCase{"FramedCrLf", Rows(kPuzzle, 9, "|", "\r\n"), 9, kPuzzle, ""},
        RowsCase{"FramedShortRow", WithRow(kFramed, 5, "| 4 . . | 8 . 3 | . . |"), 9, std::nullopt,
                 "row 4 has 8 cells"},
        RowsCase{"WrongLength", kPuzzle.substr(1), 9, std::nullopt, "has 80 characters"},
        RowsCase{"WrongSize", kPuzzle, 16, std::nullopt, "a 16x16 grid on one line has 256"},
        RowsCase{"ThreeLines", "1\n2\n3\n", 9, std::nullopt, "has 3 lines"},
        RowsCase{"Blank", " \r\n\n", 9, std::nullopt, "holds no grid"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(GridHasPuzzleTest, NeedsBothAFilledAndAnEmptyCell) {
  EXPECT_TRUE(GridHasPuzzle(kPuzzle));
  EXPECT_FALSE(GridHasPuzzle(std::string(81, '0')));
  EXPECT_FALSE(GridHasPuzzle(std::string(81, '5')));
  EXPECT_FALSE(GridHasPuzzle(""));
  EXPECT_TRUE(GridHasPuzzle(std::string(255, '0') + "G"));
}

}  // namespace
}  // namespace korvani
