// Korvani Sudoku. Licensed under the MIT licence.
// Whole corpus files through the solver: whatever the solver calls solved
// must be a valid grid that keeps the givens, with or without guessing.
#include <fstream>

#include "engine_fixture.h"

namespace korvani::testing {
namespace {

bool ValidSolution(const Engine& engine, const std::string& givens) {
  const int n = engine.GridSize();
  for (int cell = 1; cell <= engine.CellCount(); ++cell) {
    const std::string c = engine.Candidates(cell);
    if (c.size() != 1) return false;
    const char given = givens[static_cast<std::size_t>(cell - 1)];
    if (given != '0' && given != c[0]) return false;
  }
  for (int unit = 0; unit < n; ++unit) {
    std::string row, column, box;
    for (int i = 0; i < n; ++i) {
      row += engine.Candidates(engine.UnitTable(unit, i, 0));
      column += engine.Candidates(engine.UnitTable(i, unit, 0));
      box += engine.Candidates(engine.UnitTable(unit, i, 1));
    }
    for (std::string* s : {&row, &column, &box}) {
      std::sort(s->begin(), s->end());
      if (*s != engine.DigitSet()) return false;
    }
  }
  return true;
}

struct CorpusFile {
  std::string name;
  int box_size;
  std::size_t limit;  // lines to take
  bool some_need_one_guess;
};

class CorpusTest : public ::testing::TestWithParam<CorpusFile> {};

TEST_P(CorpusTest, SolvedMeansValidWithAndWithoutGuessing) {
  std::ifstream in(std::string(KORVANI_SHARED_DIR) + "/corpus/" + GetParam().name);
  ASSERT_TRUE(in) << GetParam().name;
  RecordingToolkit toolkit;
  std::size_t count = 0;
  int solved_with_guessing = 0;
  for (std::string line; count < GetParam().limit && std::getline(in, line); ++count) {
    const std::string grid = line.substr(0, line.find(' '));
    for (bool guess : {false, true}) {
      Engine engine(toolkit);
      engine.SetBoxSize(GetParam().box_size);
      engine.InitBoard();
      engine.ClearBoard();
      engine.SetLogTextEnabled(false);
      for (int cell = 1; cell <= engine.CellCount(); ++cell) {
        if (grid[static_cast<std::size_t>(cell - 1)] != '0') {
          engine.SetGiven(cell, grid[static_cast<std::size_t>(cell - 1)]);
        }
      }
      engine.SetGuessingAllowed(guess);
      if (engine.SolveGrid(1)) {
        EXPECT_TRUE(ValidSolution(engine, grid)) << grid;
        solved_with_guessing += guess;
      }
    }
  }
  EXPECT_GT(count, 0u);
  if (GetParam().some_need_one_guess) {
    EXPECT_GT(solved_with_guessing, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, CorpusTest,
    ::testing::Values(CorpusFile{"norvig_top95_9x9.txt", 3, 100, true},
                      CorpusFile{"magictour_top1465_9x9.txt", 3, 400, true},
                      CorpusFile{"forum_hardest_1106_9x9.txt", 3, 100, false},
                      CorpusFile{"se_bank_rated_9x9.txt", 3, 600, true},
                      CorpusFile{"gecode_janko_16x16.txt", 4, 55, true},
                      CorpusFile{"sudoklify_presets_16x16_labelled.txt", 4, 14, false}),
    [](const auto& param_info) {
      const std::string& file = param_info.param.name;
      std::string name = file.substr(0, file.find('.'));
      std::erase_if(name, [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); });
      return name;
    });

}  // namespace
}  // namespace korvani::testing
