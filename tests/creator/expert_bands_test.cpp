// Korvani Sudoku. Licensed under the MIT licence.
// The expert bands, the puzzles made for them and their book sections.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "creator/expert_book.h"
#include "creator/expert_generator.h"
#include "creator/generator.h"
#include "creator/grid_check.h"
#include "creator/puzzle_book.h"
#include "engine/expert/expert_solver.h"
#include "support/recording_toolkit.h"
#include "support/temp_folder.h"

namespace korvani::testing {
namespace {

TEST(ExpertBandsTest, RatingsFallInTheirBandsAtBothEnds) {
  struct Case {
    int tenths;
    std::optional<ExpertBand> band;
  };
  for (const Case& c : {Case{12, std::nullopt}, Case{34, std::nullopt},
                        Case{35, ExpertBand::kTough}, Case{49, ExpertBand::kTough},
                        Case{50, ExpertBand::kFiendish}, Case{69, ExpertBand::kFiendish},
                        Case{70, ExpertBand::kDiabolical}, Case{89, ExpertBand::kDiabolical},
                        Case{90, ExpertBand::kExtreme}, Case{119, ExpertBand::kExtreme}}) {
    EXPECT_EQ(BandOfRating(c.tenths), c.band) << c.tenths;
  }
  EXPECT_EQ(ExpertBandMenuText(ExpertBand::kTough), "Tough (3.5 to 4.9)");
  EXPECT_EQ(ExpertBandMenuText(ExpertBand::kDiabolical), "Diabolical (7.0 to 8.9)");
  EXPECT_EQ(ExpertBandMenuText(ExpertBand::kExtreme), "Extreme (9.0 and up)");
  EXPECT_EQ(ExpertBandFromName("fIENDISH"), ExpertBand::kFiendish);
  EXPECT_EQ(ExpertBandFromName("Fiend"), std::nullopt);
  EXPECT_EQ(ExpertBandFromName(""), std::nullopt);
}

TEST(ExpertBandsTest, AMinimalPuzzleHasOneSolutionAndNoClueToSpare) {
  const std::string solution(SeedGrids(3)[0]);
  std::array<int, 81> order{};
  std::iota(order.begin(), order.end(), 0);
  const std::string puzzle = MinimalPuzzle(solution, order);
  ASSERT_EQ(CheckUniqueness(puzzle, 3), Uniqueness::kUnique);
  for (std::size_t at = 0; at < puzzle.size(); ++at) {
    if (puzzle[at] == '0') continue;
    EXPECT_EQ(puzzle[at], solution[at]);
    std::string fewer = puzzle;
    fewer[at] = '0';
    EXPECT_EQ(CheckUniqueness(fewer, 3), Uniqueness::kSeveralSolutions) << at;
  }
}

TEST(ExpertBandsTest, TheGeneratorStopsWhenAskedOrOutOfAttempts) {
  ExpertGenerator generator(7);
  std::stop_source stop;
  stop.request_stop();
  EXPECT_FALSE(generator.Generate(ExpertBand::kTough, 100, stop.get_token()).has_value());
  EXPECT_TRUE(generator.LastStats().cancelled);
  EXPECT_EQ(generator.LastStats().attempts, 0);

  EXPECT_FALSE(generator.Generate(ExpertBand::kDiabolical, 0).has_value());
  EXPECT_FALSE(generator.LastStats().cancelled);
}

TEST(ExpertBandsTest, TheBookDealsStoredPuzzlesAndPassesOverBrokenOnes) {
  TempFolder folder("korvani_expert_book");
  RecordingToolkit toolkit;
  ProfileStore profile(toolkit);
  RandomSource random(11);
  const std::string puzzle =
      "060050030000306000007000400030000060014020790700000001000000000900147005051609870";
  const std::string path = folder.Write(
      "book.ini", "[3Easy]\r\n1=" + std::string(81, 'x') +
                      "\r\n[3Tough]\r\n1=HHH\r\n2=" + EncodeBookForm(puzzle, "123456789") + "\r\n");
  ExpertBook book(profile, path, random, toolkit);
  EXPECT_EQ(book.GetPuzzle(ExpertBand::kTough), puzzle);
  EXPECT_TRUE(toolkit.events.empty()) << "a stored puzzle needs no wait";

  // Filing it again adds nothing; after it the same pick is not repeated,
  // and with no attempts allowed the user hears why there is nothing.
  EXPECT_EQ(book.File(puzzle, ExpertBand::kTough), StoreOutcome::kAlreadyInBook);
  EXPECT_EQ(book.GetPuzzle(ExpertBand::kTough, 0), "");
  ASSERT_EQ(toolkit.messages.size(), 1u);
  EXPECT_EQ(toolkit.messages[0].text,
            "No Tough puzzle turned up in 0 tries. Puzzles of this level are rare; please try "
            "again.");
  EXPECT_EQ(profile.CountSectionKeys(path, "3Tough"), 2);
  EXPECT_EQ(profile.CountSectionKeys(path, "3Easy"), 1);
}

// A dealt puzzle is a shuffle of the stored one, rated the same however it
// is turned and relabelled.
TEST(ExpertBandsTest, ADealtPuzzleIsAShuffleWithTheSameRating) {
  TempFolder folder("korvani_expert_book");
  RecordingToolkit toolkit;
  ProfileStore profile(toolkit);
  RandomSource random(35);
  const std::string puzzle =
      "004070900700020008000000000003902500450000029090107080040000030006304200900080001";
  ASSERT_EQ(expert::ExpertSolver{}.Rate(puzzle).rating, 70);
  const std::string path = folder.Write(
      "book.ini", "[3Diabolical]\r\n1=" + EncodeBookForm(puzzle, "123456789") + "\r\n");
  for (int deal = 0; deal < 6; ++deal) {
    // A book of its own each time: one book makes a new puzzle rather than
    // deal its only one twice in a row.
    ExpertBook book(profile, path, random, toolkit);
    const std::string dealt = book.DealPuzzle(ExpertBand::kDiabolical);
    SCOPED_TRACE(dealt);
    ASSERT_EQ(dealt.size(), 81u);
    EXPECT_NE(dealt, puzzle);
    EXPECT_EQ(std::ranges::count(dealt, '0'), std::ranges::count(puzzle, '0'));
    EXPECT_EQ(CheckUniqueness(dealt, 3), Uniqueness::kUnique);
    EXPECT_EQ(expert::ExpertSolver{}.Rate(dealt).rating, 70);
  }
}

// Extreme is dealt from the book only: its own section, and the puzzles of
// Diabolical's section (which once spanned 7.0 and up) rated 9.0 or more,
// which Diabolical no longer deals. An empty band says how to fill it.
TEST(ExpertBandsTest, ExtremeIsDealtFromTheBookAndFromDiabolicalsOlderPuzzles) {
  TempFolder folder("korvani_expert_book");
  RecordingToolkit toolkit;
  ProfileStore profile(toolkit);
  RandomSource random(5);
  const std::string seven =
      "004070900700020008000000000003902500450000029090107080040000030006304200900080001";
  const std::string nine =
      "030010040000597000001804600020000010100050006003000400087000590002060800000209000";
  ASSERT_EQ(expert::ExpertSolver{}.Rate(nine).rating, 90);
  const std::string empty_path = folder.Write("empty.ini", "[3Easy]\r\n");
  {
    ExpertBook book(profile, empty_path, random, toolkit);
    EXPECT_EQ(book.DealPuzzle(ExpertBand::kExtreme), "");
    ASSERT_EQ(toolkit.messages.size(), 1u);
    EXPECT_EQ(toolkit.messages[0].text, FillBandText(ExpertBand::kExtreme));
    EXPECT_NE(toolkit.messages[0].text.find("korvani-cli --expert book store < FILE"),
              std::string::npos);
    EXPECT_EQ(std::ranges::find(toolkit.events, "show frmRating"), toolkit.events.end())
        << "nothing is made for Extreme";
  }
  const std::string path =
      folder.Write("book.ini", "[3Diabolical]\r\n1=" + EncodeBookForm(seven, "123456789") +
                                   "\r\n2=" + EncodeBookForm(nine, "123456789") + "\r\n");
  const std::string before = ReadFileBytes(path);
  ExpertBook book(profile, path, random, toolkit);
  for (int deal = 0; deal < 4; ++deal) {
    // The only Extreme puzzle is dealt again rather than none.
    EXPECT_EQ(book.GetPuzzle(ExpertBand::kExtreme), nine);
    EXPECT_EQ(book.GetPuzzle(ExpertBand::kDiabolical, 0), seven);
  }
  EXPECT_EQ(ReadFileBytes(path), before) << "the book is not rewritten";
  // Saved to the book, a puzzle rated 9.0 goes to Extreme's own section.
  EXPECT_EQ(book.File(nine, ExpertBand::kExtreme), StoreOutcome::kSaved);
  EXPECT_EQ(profile.CountSectionKeys(path, "3Extreme"), 1);
  // Cancel while the old section's puzzles are rated deals nothing.
  toolkit.cancel_waiting = true;
  ExpertBook cancelled(profile, path, random, toolkit);
  EXPECT_EQ(cancelled.GetPuzzle(ExpertBand::kDiabolical), "");
}

// `book store` files under a band's plain section whatever the givens; a
// symmetric deal takes such a puzzle when its givens keep the kind chosen.
TEST(ExpertBandsTest, ASymmetricDealTakesThePlainSectionsPuzzlesThatKeepTheKind) {
  TempFolder folder("korvani_expert_book");
  RecordingToolkit toolkit;
  ProfileStore profile(toolkit);
  RandomSource random(5);
  // Rated 9.0; its givens keep left and right, not top and bottom.
  const std::string mirrored =
      "030010040000597000001804600020000010100050006003000400087000590002060800000209000";
  const std::string path =
      folder.Write("book.ini", "[3Extreme]\r\n1=" + EncodeBookForm(mirrored, "123456789") + "\r\n");
  ExpertBook book(profile, path, random, toolkit);
  EXPECT_EQ(book.GetPuzzle(ExpertBand::kExtreme, kExpertAttempts, Symmetry::kMirror), mirrored);
  const std::string dealt =
      book.DealPuzzle(ExpertBand::kExtreme, kExpertAttempts, Symmetry::kMirror);
  EXPECT_TRUE(HasSymmetry(dealt, Symmetry::kMirror, 3)) << dealt;
  EXPECT_TRUE(toolkit.messages.empty());
  EXPECT_EQ(book.GetPuzzle(ExpertBand::kExtreme, kExpertAttempts, Symmetry::kFlip), "");
  ASSERT_EQ(toolkit.messages.size(), 1u);
  EXPECT_EQ(toolkit.messages[0].text, FillBandText(ExpertBand::kExtreme));
}

TEST(ExpertBandsTest, ABookThatIsNoTextIsToldOnceAndLeftAlone) {
  TempFolder folder("korvani_expert_book");
  RecordingToolkit toolkit;
  ProfileStore profile(toolkit);
  RandomSource random(3);
  const std::string content("[3Tough]\r\n1=\0\r\n", 14);
  const std::string path = folder.Write("book.ini", content);
  ExpertBook book(profile, path, random, toolkit);
  // Its band counts as empty: a puzzle is made and dealt, but not filed.
  EXPECT_EQ(book.GetPuzzle(ExpertBand::kTough).size(), 81u);
  EXPECT_EQ(toolkit.messages.size(), 1u);
  EXPECT_EQ(ReadFileBytes(path), content);
}

TEST(ExpertBandsTest, BookFormDecodesOnlyWholeNineByNineValues) {
  const std::string grid =
      "004070900700020008000000000003902500450000029090107080040000030006304200900080001";
  EXPECT_EQ(DecodeNineByNineBookForm(EncodeBookForm(grid, "123456789")), grid);
  EXPECT_EQ(DecodeNineByNineBookForm("HHH"), "");
  EXPECT_EQ(DecodeNineByNineBookForm(std::string(80, 'x') + "1"), "");
}

}  // namespace
}  // namespace korvani::testing
