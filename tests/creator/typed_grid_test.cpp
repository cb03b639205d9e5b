// Korvani Sudoku. Licensed under the MIT licence.
#include "creator/typed_grid.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "creator/generator.h"

namespace korvani {
namespace {

const std::string kPuzzle =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
const std::string kSeed16(SeedGrids(4)[0]);

std::string Dotted(std::string grid) {
  for (char& ch : grid) {
    if (ch == '0') ch = '.';
  }
  return grid;
}

std::string Lower(std::string grid) {
  for (char& ch : grid) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return grid;
}

// `grid` with the character at `index` (a byte index) replaced by `text`.
std::string WithAt(std::string grid, std::size_t index, std::string_view text) {
  return grid.replace(index, 1, text);
}

struct TypedCase {
  const char* name;
  std::string text;
  std::string grid;   // "" when refused
  std::string error;  // the whole phrase when refused
};

void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

class ParseTypedGridTest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(ParseTypedGridTest, ReadsOrNamesTheFault) {
  const TypedCase& c = GetParam();
  const ParsedGrid parsed = ParseTypedGrid(c.text);
  EXPECT_EQ(parsed.grid, c.grid);
  EXPECT_EQ(parsed.error, c.error);
  EXPECT_EQ(parsed.box_size, c.grid.empty() ? 0 : c.grid.size() == 81 ? 3 : 4);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseTypedGridTest,
    ::testing::Values(
        TypedCase{"Plain", kPuzzle, kPuzzle, ""},
        TypedCase{"DotsAreEmpty", Dotted(kPuzzle), kPuzzle, ""},
        TypedCase{"LineEnds", kPuzzle + "\r\n", kPuzzle, ""},
        TypedCase{"ByteOrderMark", "\xEF\xBB\xBF" + kPuzzle, kPuzzle, ""},
        TypedCase{"RatingAfterTheGrid", kPuzzle + " 1.2", kPuzzle, ""},
        TypedCase{"CommentAfterATab", "  " + kPuzzle + "\t# from the paper", kPuzzle, ""},
        TypedCase{"Sixteen", kSeed16, kSeed16, ""},
        TypedCase{"SixteenInLowerCase", Lower(kSeed16), kSeed16, ""},
        TypedCase{"Empty", "", "", "is empty"},
        TypedCase{"OnlyWhiteSpace", " \t\r\n", "", "is empty"},
        TypedCase{"Short", kPuzzle.substr(0, 80), "",
                  "has 80 characters; a grid has 81 (9x9) or 256 (16x16)"},
        TypedCase{"OneCharacter", "5", "", "has 1 character; a grid has 81 (9x9) or 256 (16x16)"},
        // Characters, not bytes: "é" is two bytes and one character.
        TypedCase{"AccentCountsOnce", WithAt(kPuzzle, 11, "\xC3\xA9"), "",
                  "character '\xC3\xA9' (U+00E9) at position 12 is not a digit of a 9x9 grid"},
        TypedCase{"AccentMakesItLonger", kPuzzle + "\xC3\xA9", "",
                  "has 82 characters; a grid has 81 (9x9) or 256 (16x16)"},
        TypedCase{"LetterAsTyped", WithAt(kPuzzle, 11, "x"), "",
                  "character 'x' at position 12 is not a digit of a 9x9 grid"},
        TypedCase{"LowerCaseInNine", WithAt(kPuzzle, 0, "a"), "",
                  "character 'a' at position 1 is not a digit of a 9x9 grid"},
        TypedCase{"SixteenDigitInNine", WithAt(kPuzzle, 0, "A"), "",
                  "character 'A' at position 1 is not a digit of a 9x9 grid"},
        TypedCase{"BeyondGInSixteen", WithAt(kSeed16, 9, "h"), "",
                  "character 'h' at position 10 is not a digit of a 16x16 grid"},
        TypedCase{"ControlCharacter", WithAt(kPuzzle, 2, "\x01"), "",
                  "character U+0001 at position 3 is not a digit of a 9x9 grid"},
        TypedCase{"NotUtf8", WithAt(kPuzzle, 2, "\xFF"), "",
                  "character byte 0xFF (not UTF-8) at position 3 is not a digit of a 9x9 grid"},
        TypedCase{"Clash", "11" + kPuzzle.substr(2), "", "has 1 twice in row A (A1 and A2)"},
        TypedCase{"ClashInLowerCase", WithAt(WithAt(kSeed16, 0, "a"), 1, "a"), "",
                  "has A twice in row A (A1 and A2)"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(ParseTypedGridTest, KeepsTheWordAsTyped) {
  EXPECT_EQ(ParseTypedGrid("\xEF\xBB\xBF " + Dotted(kPuzzle) + " 1.2").typed, Dotted(kPuzzle));
  EXPECT_EQ(ParseTypedGrid("12 3").typed, "12");
  // Other forms have no word: the GridString stands for them.
  std::string rows;
  for (int r = 0; r < 9; ++r)
    rows += Dotted(kPuzzle).substr(static_cast<std::size_t>(r * 9), 9) + "\n";
  EXPECT_EQ(ParseTypedGrid("[Puzzle]\n" + rows).typed, kPuzzle);
}

TEST(GridLineReaderTest, SkipsBlankLinesButCountsThemAndStopsAtOverlongLines) {
  const std::string overlong(GridLineReader::kMaxGridLineBytes + 1, '1');
  std::istringstream in("\xEF\xBB\xBF" + kPuzzle + "\r\n\r\n  \n" + overlong + "\n" + kPuzzle +
                        " rated\n\n");
  GridLineReader reader(in);
  std::vector<GridLine> lines;
  while (auto line = reader.Next()) lines.push_back(*line);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].number, 1);
  EXPECT_EQ(lines[0].text, kPuzzle);
  EXPECT_EQ(lines[1].number, 4);
  EXPECT_EQ(lines[1].text, "");
  EXPECT_EQ(lines[1].error, "is longer than 64 KB; a line holds one grid of 81 or 256 characters");
  EXPECT_EQ(lines[2].number, 5);
  EXPECT_EQ(lines[2].text, kPuzzle + " rated");
  EXPECT_EQ(lines[2].error, "");
}

// Lines at the size limit and past it, with and without a line end at the
// end of the input: what is returned, and which line number the next has.
TEST(GridLineReaderTest, ReadsUpToTheLimitAndSkipsWhatGoesBeyond) {
  const std::size_t limit = GridLineReader::kMaxGridLineBytes;
  const std::string at_limit(limit, '1');
  const std::string over = "is longer than 64 KB; a line holds one grid of 81 or 256 characters";
  struct Case {
    const char* name;
    std::string input;
    std::vector<std::pair<std::string, std::string>> lines;  // text, error
  } cases[] = {
      {"at the limit", at_limit + "\nA\n", {{at_limit, ""}, {"A", ""}}},
      {"one byte over", at_limit + "1\nA\n", {{"", over}, {"A", ""}}},
      {"far over", at_limit + std::string(1000, '2') + "\nA", {{"", over}, {"A", ""}}},
      {"over at the end", "A\r\n" + at_limit + "12", {{"A", ""}, {"", over}}},
      {"at the limit at the end", at_limit, {{at_limit, ""}}},
      {"no line end", "A\n\nB", {{"A", ""}, {"B", ""}}},
      {"blank at the end", "A\n  ", {{"A", ""}}},
      {"nothing", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::istringstream in(c.input);
    GridLineReader reader(in);
    std::vector<std::pair<std::string, std::string>> lines;
    while (auto line = reader.Next()) lines.emplace_back(line->text, line->error);
    EXPECT_EQ(lines, c.lines);
  }
}

}  // namespace
}  // namespace korvani
