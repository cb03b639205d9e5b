// Korvani Sudoku. Licensed under the MIT licence.
#include "print/print_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creator/random_source.h"
#include "engine/engine.h"
#include "support/recording_printer.h"
#include "support/recording_toolkit.h"

namespace korvani {
namespace {

constexpr std::string_view kPuzzle =
    "000000008003000400090020060000079000000061200060502070008000500010000020405000003";
constexpr std::string_view kSolved =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

class PrintGridTest : public ::testing::Test {
 protected:
  PrintGridTest() {
    engine_.SetBoxSize(3);
    engine_.InitBoard();
    settings_.ResetPrintSettings();
  }

  testing::RecordingToolkit toolkit_;
  Engine engine_{toolkit_};
  RandomSource random_{7};
  LevelNames names_;
  Grader grader_{engine_, random_, toolkit_, names_};
  testing::RecordingPrinter recorder_{20, 28};
  PuzzlePrinter printer_{recorder_, names_, "Korvani Sudoku"};
  PrintSettings settings_;
};

TEST_F(PrintGridTest, EmptyOrFullGridHasNothingToPrint) {
  const std::string empty(81, '0');
  for (std::string_view grid : {std::string_view(empty), kSolved}) {
    SCOPED_TRACE(std::string(grid));
    toolkit_.events.clear();
    PrintGrid(grid, settings_, grader_, toolkit_, printer_);
    EXPECT_EQ(toolkit_.events, (std::vector<std::string>{"message Oops! Nothing to print..."}));
    EXPECT_TRUE(recorder_.calls.empty());
    // The settings of the last reset stay as they were.
    EXPECT_EQ(settings_.PrintCaption, 0);
    EXPECT_TRUE(settings_.PrintGrids.empty());
  }
}

TEST_F(PrintGridTest, PrintsTheGridWithItsGradedLevelWhileTheWaitWindowShows) {
  PrintGrid(kPuzzle, settings_, grader_, toolkit_, printer_);

  // The grade may let events run too; the printing itself sits between
  // showing and unloading the wait window.
  EXPECT_TRUE(toolkit_.messages.empty());
  ASSERT_GE(toolkit_.events.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(toolkit_.events.end() - 3, toolkit_.events.end()),
            (std::vector<std::string>{"show frmPrinting", "events", "unload frmPrinting"}));
  EXPECT_EQ(settings_.PuzzlesPerPage, 1);
  EXPECT_EQ(settings_.PrintCount, 1);
  EXPECT_EQ(settings_.PrintCaption, 1);
  EXPECT_EQ(settings_.PrintGrids, (std::vector<std::string>{std::string(kPuzzle)}));
  ASSERT_EQ(settings_.PrintLevels.size(), 1u);
  const int level = settings_.PrintLevels[0] - '0';
  ASSERT_GE(level, 0);
  ASSERT_LE(level, 6);

  ASSERT_EQ(recorder_.pages.size(), 1u);
  EXPECT_EQ(recorder_.documents_ended, 1);
  EXPECT_EQ(recorder_.pages[0].texts.front().text, "Korvani Sudoku - Level: " + names_[level]);
  EXPECT_EQ(recorder_.pages[0].texts.back().text, "Page 1");
}

}  // namespace
}  // namespace korvani
