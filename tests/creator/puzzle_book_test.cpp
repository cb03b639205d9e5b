// Korvani Sudoku. Licensed under the MIT licence.
#include "creator/puzzle_book.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "creator/grid_check.h"
#include "creator/shuffle.h"
#include "creator/symmetry.h"
#include "creator_fixture.h"

namespace korvani::testing {
namespace {

using PuzzleBookTest = CreatorTest;

// Rated 1.2 in the public bank: singles only.
constexpr std::string_view kSinglesPuzzle =
    "050703060007000800000816000000030000005000100730040086906000204840572093000409000";

std::string BookForm(std::string_view grid) { return EncodeBookForm(grid, kAllDigits); }

// `puzzle` is `book_form` with every letter replaced by one digit, different
// letters by different digits, and every "x" by "0".
::testing::AssertionResult IsRelabelling(std::string_view puzzle, std::string_view book_form) {
  if (puzzle.size() != book_form.size()) return ::testing::AssertionFailure() << "length";
  std::map<char, char> digit_of;
  std::map<char, char> letter_of;
  for (std::size_t i = 0; i < puzzle.size(); ++i) {
    if ((book_form[i] == 'x') != (puzzle[i] == '0')) {
      return ::testing::AssertionFailure() << "empty cells differ at " << i + 1;
    }
    if (puzzle[i] == '0') continue;
    const char digit = digit_of.emplace(book_form[i], puzzle[i]).first->second;
    const char letter = letter_of.emplace(puzzle[i], book_form[i]).first->second;
    if (digit != puzzle[i] || letter != book_form[i]) {
      return ::testing::AssertionFailure() << "not one digit per letter at " << i + 1;
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(EncodeBookFormTest, DigitsBecomeLettersFromHAndEmptyCellsX) {
  struct Case {
    std::string grid, book_form;
  } cases[] = {
      {"190", "HPx"},
      {"123456789ABCDEFG0", "HIJKLMNOPQRSTUVWx"},
      {"", ""},
  };
  for (const Case& c : cases) {
    const std::string text = EncodeBookForm(c.grid, kAllDigits);
    EXPECT_EQ(text, c.book_form);
    // Already in book form: nothing changes.
    EXPECT_EQ(EncodeBookForm(text, kAllDigits), c.book_form);
  }
}

TEST_F(PuzzleBookTest, SectionsAreNamedBySizeAndLevel) {
  EXPECT_EQ(book_.BookSection(Level::kEasy), "3Easy");
  EXPECT_EQ(book_.BookSection(Level::kHarder), "3Harder");
  EXPECT_EQ(book_.BookSection(Level::kBeyondTechniques), "3");
  EXPECT_EQ(book_.BookSection(Level::kEasy, Symmetry::kRotate180), "3EasyRotate180");
  EXPECT_EQ(book_.BookSection(Level::kHard, Symmetry::kRandom), "3Hard");
  UseBoxSize(4);
  EXPECT_EQ(book_.BookSection(Level::kModerate), "4Moderate");
  EXPECT_EQ(book_.BookSection(Level::kModerate, Symmetry::kAntidiagonal), "4ModerateAntidiagonal");
}

// A symmetric request deals from its own section, passes over a stored
// value whose givens do not keep the kind, and files what it makes there.
TEST_F(PuzzleBookTest, ASymmetryDealsFromItsOwnSectionAndFilesThere) {
  // kSinglesPuzzle is mirror-symmetric, not flip-symmetric; it stands in both sections.
  ASSERT_FALSE(HasSymmetry(kSinglesPuzzle, Symmetry::kFlip, 3));
  WriteFile("[3Easy]\r\n1=" + BookForm(kSinglesPuzzle) +
            "\r\n[3EasyFlip]\r\n1=" + BookForm(kSinglesPuzzle) + "\r\n");
  const std::string puzzle = book_.TakeOrMakePuzzle(Level::kEasy, Symmetry::kFlip);
  ASSERT_EQ(puzzle.size(), 81u);
  EXPECT_TRUE(HasSymmetry(puzzle, Symmetry::kFlip, 3)) << puzzle;
  EXPECT_EQ(book_.LastBookPick(), (BookPick{Level::kEasy, 0, Symmetry::kFlip}));
  const Level filed = grader_.LastReport().level;
  const std::string stored = profile_.ReadProfileValue(
      ProfileFile(), book_.BookSection(filed, Symmetry::kFlip), filed == Level::kEasy ? "2" : "1");
  EXPECT_TRUE(IsRelabelling(puzzle, stored)) << stored;
  // The level's own section is left alone.
  EXPECT_EQ(profile_.CountSectionKeys(ProfileFile(), "3Easy"), 1);
}

TEST_F(PuzzleBookTest, FirstRequestWithNoFileGeneratesAndFilesUnderItsOwnGrade) {
  const std::string puzzle = book_.TakeOrMakePuzzle(Level::kMild);
  ASSERT_EQ(puzzle.size(), 81u);
  EXPECT_TRUE(HasNoConflicts(puzzle, 3));
  // Told once for the whole request, though both the pick and the filing
  // read the book.
  EXPECT_EQ(CountMessages(ProfileFile() + " not found."), 1);
  for (const auto& m : toolkit_.messages) {
    EXPECT_EQ(m.title, "File Not Found");
    EXPECT_EQ(m.icon, MessageIcon::kCritical);
  }
  EXPECT_EQ(book_.LastBookPick(), (BookPick{Level::kMild, 0}));
  // StoreInBook's interactive grade was the last one made.
  const Level filed_level = grader_.LastReport().level;
  const std::string stored =
      profile_.ReadProfileValue(ProfileFile(), book_.BookSection(filed_level), "1");
  EXPECT_TRUE(IsRelabelling(puzzle, stored)) << stored;
  EXPECT_EQ(profile_.CountSectionKeys(ProfileFile(), book_.BookSection(filed_level)), 1);
  // The filing is quiet: no success message.
  EXPECT_EQ(CountMessages("Puzzle saved"), 0);
}

TEST_F(PuzzleBookTest, OneStoredPuzzleIsNotHandedOutTwiceInARow) {
  const std::string stored = BookForm(kSinglesPuzzle);
  WriteFile("[3Easy]\r\n1=" + stored + "\r\n");
  const std::string first = book_.TakeOrMakePuzzle(Level::kEasy);
  EXPECT_TRUE(IsRelabelling(first, stored));
  EXPECT_EQ(book_.LastBookPick(), (BookPick{Level::kEasy, 1}));
  EXPECT_TRUE(std::find(toolkit_.events.begin(), toolkit_.events.end(), "show frmNew") ==
              toolkit_.events.end());

  const std::string second = book_.TakeOrMakePuzzle(Level::kEasy);
  EXPECT_EQ(book_.LastBookPick(), (BookPick{Level::kEasy, 0}));
  EXPECT_FALSE(IsRelabelling(second, stored));
  EXPECT_NE(std::find(toolkit_.events.begin(), toolkit_.events.end(), "show frmNew"),
            toolkit_.events.end());
  // The first puzzle is still there, under its key.
  EXPECT_EQ(profile_.ReadProfileValue(ProfileFile(), "3Easy", "1"), stored);
  EXPECT_TRUE(toolkit_.messages.empty());
}

TEST_F(PuzzleBookTest, RelabellingKeepsAValidGridValidAndEmptyCellsEmpty) {
  // Seed 0 with the digits 4 and 9 exchanged starts 1, 9; its third cell
  // is emptied: H, P, x in the book.
  std::string grid(SeedGrids(3)[0]);
  for (char& ch : grid) ch = ch == '4' ? '9' : ch == '9' ? '4' : ch;
  grid[2] = '0';
  const std::string stored = BookForm(grid);
  ASSERT_EQ(stored.substr(0, 3), "HPx");
  // Alternating levels never repeats the last pick, so nothing is generated.
  WriteFile("[3Easy]\r\n1=" + stored + "\r\n[3Mild]\r\n1=" + stored + "\r\n");
  std::set<std::string> seen;
  for (int request = 0; request < 8; ++request) {
    const std::string puzzle = book_.TakeOrMakePuzzle(kLevels[request % 2]);
    EXPECT_TRUE(IsRelabelling(puzzle, stored)) << puzzle;
    EXPECT_NE(puzzle[0], puzzle[1]);
    EXPECT_EQ(puzzle[2], '0');
    EXPECT_TRUE(HasNoConflicts(puzzle, 3)) << puzzle;
    seen.insert(puzzle);
  }
  EXPECT_GT(seen.size(), 1u);
  EXPECT_EQ(toolkit_.events, std::vector<std::string>{});
}

TEST_F(PuzzleBookTest, SixteenBySixteenValuesUseLettersUpToW) {
  UseBoxSize(4);
  std::string grid(SeedGrids(4)[3]);
  grid[100] = '0';
  const std::string stored = BookForm(grid);
  ASSERT_EQ(stored.find_first_not_of("HIJKLMNOPQRSTUVWx"), std::string::npos);
  WriteFile("[4Hard]\r\n1=" + stored + "\r\n");
  const std::string puzzle = book_.TakeOrMakePuzzle(Level::kHard);
  EXPECT_TRUE(IsRelabelling(puzzle, stored));
  EXPECT_TRUE(HasNoConflicts(puzzle, 4));
}

TEST_F(PuzzleBookTest, AnEmptyValueGivesNothing) {
  WriteFile("[3Mild]\r\n1=\r\n");
  EXPECT_EQ(book_.TakeOrMakePuzzle(Level::kMild), "");
  EXPECT_TRUE(toolkit_.messages.empty());
}

TEST_F(PuzzleBookTest, AStoredValueThatIsNoProperPuzzleIsPassedOverForANewOne) {
  std::string no_solution(81, '0');
  no_solution.replace(0, 8, "12345678");
  no_solution[17] = '9';
  const std::string cases[] = {
      "HIJx",                          // the wrong length
      BookForm(std::string(81, '0')),  // every grid is a solution
      // From the generator of old: two solutions.
      BookForm("000000906900300500200018000000084000001000007060070295009000054634090000500700000"),
      BookForm(no_solution), BookForm("11" + std::string(79, '0')),  // clashing givens
      "?" + BookForm(kSinglesPuzzle).substr(1),                      // a foreign character
  };
  for (const std::string& stored : cases) {
    SCOPED_TRACE(stored);
    const std::string file = "[3Easy]\r\n1=" + stored + "\r\n";
    WriteFile(file);
    const std::string puzzle = book_.TakeOrMakePuzzle(Level::kEasy);
    EXPECT_EQ(CheckUniqueness(puzzle, 3), Uniqueness::kUnique) << puzzle;
    EXPECT_EQ(book_.LastBookPick(), (BookPick{Level::kEasy, 0}));
    // The stored line stays; the new puzzle is filed after it.
    EXPECT_EQ(ReadFile().rfind(file, 0), 0u);
    EXPECT_EQ(profile_.ReadProfileValue(ProfileFile(), "3Easy", "1"), stored);
    EXPECT_TRUE(toolkit_.messages.empty());
  }
}

TEST_F(PuzzleBookTest, StoringTwiceReportsTheDuplicateUnlessQuiet) {
  WriteFile("");
  std::string text(kSinglesPuzzle);
  EXPECT_EQ(book_.StoreInBook(text), StoreOutcome::kSaved);
  text = BookForm(kSinglesPuzzle);
  const Level level = grader_.LastReport().level;
  ASSERT_EQ(toolkit_.messages.size(), 1u);
  EXPECT_EQ(toolkit_.messages[0].text, "Puzzle saved as " + names_[level]);
  EXPECT_EQ(toolkit_.messages[0].title, "");
  EXPECT_EQ(toolkit_.messages[0].icon, MessageIcon::kNone);
  EXPECT_TRUE(book_.IsInBook(text, level));
  EXPECT_FALSE(book_.IsInBook(text, level == Level::kEasy ? Level::kMild : Level::kEasy));
  const std::string after_first = ReadFile();

  for (BookMessages messages : {BookMessages::kShow, BookMessages::kQuiet}) {
    const bool quiet = messages == BookMessages::kQuiet;
    SCOPED_TRACE(quiet);
    toolkit_.messages.clear();
    EXPECT_EQ(book_.StoreInBook(kSinglesPuzzle, messages), StoreOutcome::kAlreadyInBook);
    ASSERT_EQ(grader_.LastReport().level, level) << "the puzzle graded differently this time";
    EXPECT_EQ(ReadFile(), after_first);
    if (!quiet) {
      ASSERT_EQ(toolkit_.messages.size(), 1u);
      EXPECT_EQ(toolkit_.messages[0].text, "This puzzle is already in the book");
    } else {
      EXPECT_TRUE(toolkit_.messages.empty());
    }
  }
  // The same puzzle shuffled is a different puzzle to the book.
  toolkit_.messages.clear();
  text = ShufflePuzzle(kSinglesPuzzle, 3, random_);
  book_.StoreInBook(text);
  if (grader_.LastReport().level == level) {
    EXPECT_EQ(toolkit_.messages.back().text, "Puzzle saved as " + names_[level]);
  }
  // frmChecking is shown for every filing, quiet or not.
  EXPECT_EQ(std::count(toolkit_.events.begin(), toolkit_.events.end(), "show frmChecking"), 4);
}

TEST_F(PuzzleBookTest, AGridWithoutExactlyOneSolutionIsRefusedAndNothingWritten) {
  std::string no_solution(81, '0');
  no_solution.replace(0, 8, "12345678");
  no_solution[17] = '9';
  struct Case {
    std::string grid;
    std::string message;
  } cases[] = {
      {std::string(81, '0'),
       "This puzzle has more than one solution, so it was not saved to the book."},
      {"1" + std::string(80, '0'),
       "This puzzle has more than one solution, so it was not saved to the book."},
      {no_solution, "This puzzle has no solution, so it was not saved to the book."},
  };
  WriteFile("[3Easy]\r\n1=" + BookForm(kSinglesPuzzle) + "\r\n");
  const std::string before = ReadFile();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grid);
    for (BookMessages messages : {BookMessages::kShow, BookMessages::kQuiet}) {
      const bool quiet = messages == BookMessages::kQuiet;
      toolkit_.messages.clear();
      toolkit_.events.clear();
      EXPECT_EQ(book_.StoreInBook(c.grid, messages), StoreOutcome::kRefused);
      EXPECT_EQ(ReadFile(), before);
      // Refused before the wait for a grade.
      EXPECT_TRUE(std::find(toolkit_.events.begin(), toolkit_.events.end(), "show frmChecking") ==
                  toolkit_.events.end());
      if (!quiet) {
        ASSERT_EQ(toolkit_.messages.size(), 1u);
        EXPECT_EQ(toolkit_.messages[0].text, c.message);
      } else {
        EXPECT_TRUE(toolkit_.messages.empty());
      }
    }
  }
}

TEST_F(PuzzleBookTest, APuzzleBeyondTheTechniquesIsSavedUnderTheBareDigitWithANote) {
  WriteFile("");
  // From the forum's list of the hardest puzzles: one solution.
  std::string text =
      "000000008003000400090020060000079000000061200060502070008000500010000020405000003";
  EXPECT_EQ(book_.StoreInBook(text), StoreOutcome::kSaved);
  ASSERT_EQ(grader_.LastReport().level, Level::kBeyondTechniques);
  EXPECT_EQ(profile_.ReadProfileValue(ProfileFile(), "3", "1"), BookForm(text));
  ASSERT_EQ(toolkit_.messages.size(), 1u);
  EXPECT_EQ(toolkit_.messages[0].text,
            "Puzzle saved as \r\n(level 6: beyond the techniques this program uses)");
}

TEST_F(PuzzleBookTest, NewKeysNeverReplaceAStoredPuzzle) {
  // Every section set up the same way, so whatever the grade, the filing
  // meets these keys.
  struct Case {
    std::vector<int> keys;
    std::string expected_key;
  } cases[] = {
      {{1, 2, 3, 4}, "5"},  // count plus one
      {{1, 3}, "4"},        // count plus one (3) is taken: next free
      {{2, 3}, "4"},        // 3 taken; 1 is free but new keys only grow
      {{5}, "2"},           // count plus one is free
      {{}, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected_key);
    std::string file;
    for (Level level : kLevels) {
      file += "[" + book_.BookSection(level) + "]\r\n";
      for (int key : c.keys) file += std::to_string(key) + "=stored" + std::to_string(key) + "\r\n";
    }
    WriteFile(file);
    toolkit_.messages.clear();
    std::string text(kSinglesPuzzle);
    book_.StoreInBook(text);
    const Level level = grader_.LastReport().level;
    const std::string section = book_.BookSection(level);
    EXPECT_EQ(profile_.ReadProfileValue(ProfileFile(), section, c.expected_key),
              BookForm(kSinglesPuzzle));
    for (int key : c.keys) {
      EXPECT_EQ(profile_.ReadProfileValue(ProfileFile(), section, std::to_string(key)),
                "stored" + std::to_string(key));
    }
    EXPECT_EQ(profile_.CountSectionKeys(ProfileFile(), section),
              static_cast<int>(c.keys.size()) + 1);
    ASSERT_FALSE(toolkit_.messages.empty());
    EXPECT_EQ(toolkit_.messages.back().text, "Puzzle saved as " + names_[level]);
  }
}

// A batch is filed the way single puzzles are: the next free keys of each
// section, nothing the book holds twice, nothing the batch holds twice.
TEST_F(PuzzleBookTest, ABatchIsFiledInOneGoSkippingWhatIsThereAlready) {
  WriteFile("[3Easy]\r\n1=stored1\r\n3=stored3\r\n[3Mild]\r\n1=HIJ\r\n");
  const std::vector<PuzzleToFile> batch = {
      {"HHH", Level::kEasy}, {"HIJ", Level::kMild}, {"III", Level::kEasy},
      {"HHH", Level::kEasy}, {"JJJ", Level::kMild}, {"KKK", Level::kDifficult},
  };
  const std::vector<StoreOutcome> outcomes = book_.FileBatch(batch);
  EXPECT_EQ(outcomes, (std::vector<StoreOutcome>{StoreOutcome::kSaved, StoreOutcome::kAlreadyInBook,
                                                 StoreOutcome::kSaved, StoreOutcome::kAlreadyInBook,
                                                 StoreOutcome::kSaved, StoreOutcome::kSaved}));
  EXPECT_FALSE(book_.FileProblem());
  // 3Easy: count plus one (3) is taken, so 4, then 5.
  EXPECT_EQ(ReadFile(),
            "[3Easy]\r\n1=stored1\r\n3=stored3\r\n4=HHH\r\n5=III\r\n"
            "[3Mild]\r\n1=HIJ\r\n2=JJJ\r\n[3Difficult]\r\n1=KKK\r\n");
  EXPECT_TRUE(toolkit_.messages.empty());
}

TEST_F(PuzzleBookTest, ABatchForABookThatCannotBeReadWritesNothing) {
  std::filesystem::create_directory(ProfileFile());
  const std::vector<StoreOutcome> outcomes =
      book_.FileBatch({{"HHH", Level::kEasy}, {"III", Level::kMild}});
  EXPECT_EQ(outcomes, std::vector<StoreOutcome>(2, StoreOutcome::kNotWritten));
  EXPECT_TRUE(book_.FileProblem());
  EXPECT_EQ(toolkit_.messages.size(), 1u);
}

// A section header edited by hand is not the section to the counters, so
// it is not the section to the writer either: the filing adds the header
// the counters know, and every byte that was there stays where it was.
TEST_F(PuzzleBookTest, AHeaderEditedByHandIsNeverWrittenInto) {
  using Spelling = std::string (*)(const std::string&);
  const Spelling spellings[] = {
      [](const std::string& name) {
        std::string lower = name;
        for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return "[" + lower + "]";
      },
      [](const std::string& name) { return "[ " + name + " ]"; },
      [](const std::string& name) { return "[" + name + "] ; my favourites"; },
      [](const std::string& name) { return " [" + name + "]"; },
  };
  for (const Spelling spelling : spellings) {
    std::string file;
    for (Level level : kLevels) {
      file += spelling(book_.BookSection(level)) + "\r\n1=stored1\r\n2=stored2\r\n";
    }
    SCOPED_TRACE(file.substr(0, file.find('\r')));
    WriteFile(file);
    toolkit_.messages.clear();
    std::string text(kSinglesPuzzle);
    ASSERT_EQ(book_.StoreInBook(text), StoreOutcome::kSaved);
    const Level level = grader_.LastReport().level;
    const std::string section = book_.BookSection(level);
    const std::string stored = BookForm(kSinglesPuzzle);
    EXPECT_EQ(ReadFile(), file + "[" + section + "]\r\n1=" + stored + "\r\n");
    EXPECT_EQ(profile_.CountSectionKeys(ProfileFile(), section), 1);
    EXPECT_EQ(profile_.ReadProfileValue(ProfileFile(), section, "1"), stored);
    EXPECT_EQ(toolkit_.messages.back().text, "Puzzle saved as " + names_[level]);
  }
}

// A header written twice (two books joined, a hand edit) is one section
// of every line under every copy: each is counted, dealt and held against
// duplicates, and no new key takes a name a copy uses. New lines go under
// the first copy, and every byte that was there stays where it was.
TEST_F(PuzzleBookTest, AHeaderWrittenTwiceIsOneSectionOfEveryLineUnderIt) {
  const std::string first = BookForm(kSinglesPuzzle);
  const std::string second =
      BookForm("530070000600195000098000060800060003400803001700020006060000280000419005000080079");
  const std::string file = "[3Easy]\r\n1=" + first + "\r\n2=BBB\r\n[3Mild]\r\n1=HIJ\r\n" +
                           "[3Easy]\r\n1=" + second + "\r\n3=DDD\r\n";
  WriteFile(file);
  EXPECT_EQ(profile_.CountSectionKeys(ProfileFile(), "3Easy"), 4);
  EXPECT_EQ(profile_.KeyNameAt(ProfileFile(), "3Easy", 3), "3");

  const std::vector<StoreOutcome> outcomes =
      book_.FileBatch({{"DDD", Level::kEasy}, {"EEE", Level::kEasy}});
  EXPECT_EQ(outcomes,
            (std::vector<StoreOutcome>{StoreOutcome::kAlreadyInBook, StoreOutcome::kSaved}));
  // Count plus one (5), a name no copy uses.
  EXPECT_EQ(ReadFile(), "[3Easy]\r\n1=" + first + "\r\n2=BBB\r\n5=EEE\r\n[3Mild]\r\n1=HIJ\r\n" +
                            "[3Easy]\r\n1=" + second + "\r\n3=DDD\r\n");

  // The puzzle under the second header, though its key name is the first
  // one's too, is dealt in its turn.
  bool dealt_second = false;
  for (int request = 0; request < 40 && !dealt_second; ++request) {
    dealt_second = IsRelabelling(book_.TakeOrMakePuzzle(Level::kEasy), second);
  }
  EXPECT_TRUE(dealt_second);
}

TEST_F(PuzzleBookTest, CancelledGenerationGivesNothingAndFilesNothing) {
  WriteFile("");
  toolkit_.cancel_after = 3;
  EXPECT_EQ(book_.TakeOrMakePuzzle(Level::kModerate), "");
  EXPECT_EQ(toolkit_.events.back(), "unload frmNew");
  EXPECT_EQ(ReadFile(), "");
  EXPECT_TRUE(toolkit_.messages.empty());
}

}  // namespace
}  // namespace korvani::testing
