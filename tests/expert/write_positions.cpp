// Korvani Sudoku. Licensed under the MIT licence.
// Writes tests/data/expert/technique_positions.txt: for each technique of
// the expert set, the position of the first puzzle of the SE bank (or, for
// what the bank lacks, of the forum's hardest list or the 17-clue list)
// where the solve takes it, with the step it takes there. Run again when
// the rules change:
//
//   expert_positions_writer tests/data/expert/technique_positions.txt
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/exhaustive_solver.h"
#include "engine/expert/expert_solver.h"
#include "positions.h"
#include "support/test_data.h"

namespace {

using korvani::expert::CandidateGrid;
using korvani::expert::ExpertSolver;
using korvani::expert::ExpertStep;

std::string PositionText(const CandidateGrid& grid) {
  std::string text;
  for (int cell = 0; cell < korvani::expert::kCellCount; ++cell) {
    if (cell > 0) text += cell % 9 == 0 ? " / " : " ";
    if (!grid.IsOpen(cell)) {
      text += "=" + std::to_string(grid.Value(cell));
    } else {
      for (int digit = 1; digit <= 9; ++digit) {
        if (grid.Has(cell, digit)) text += std::to_string(digit);
      }
    }
  }
  return text;
}

// One case per technique, nesting and variant; hidden singles in lines
// apart.
std::string CaseName(const ExpertStep& step) {
  std::string name = korvani::expert::StepName(step);
  if (!step.variant.empty()) name += " " + step.variant;
  if (step.technique == korvani::expert::Technique::kHiddenSingleLine) name += " line";
  return name;
}

void Collect(const std::string& puzzle, std::map<std::string, std::string>& cases) {
  const auto rating = ExpertSolver(korvani::expert::RatingForm::kAsGiven).Rate(puzzle);
  if (rating.outcome != korvani::expert::ExpertOutcome::kSolved) return;
  const std::string solution = korvani::SolveExhaustive(puzzle, 3).solution;
  CandidateGrid grid = *CandidateGrid::FromGridString(puzzle);
  for (const ExpertStep& step : rating.steps) {
    const std::string name = CaseName(step);
    if (!cases.contains(name)) {
      std::ostringstream entry;
      entry << "technique: " << korvani::expert::TechniqueName(step.technique) << "\n"
            << "case: " << name << "\n"
            << "value: " << korvani::expert::FormatRating(step.value) << "\n"
            << "position: " << PositionText(grid) << "\n"
            << "solution: " << solution << "\n"
            << "decides: " << korvani::testing::DecisionText(step) << "\n"
            << "removes: " << korvani::testing::RemovalText(step) << "\n";
      cases[name] = entry.str();
    }
    ExpertSolver::Apply(step, grid);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: expert_positions_writer OUTPUT\n");
    return 2;
  }
  std::map<std::string, std::string> cases;
  for (const std::string& line :
       korvani::testing::ReadTextLines(korvani::testing::CorpusPath("se_bank_rated_9x9.txt"))) {
    Collect(line.substr(0, 81), cases);
  }
  // The chains with inner deductions from the first of the forum's
  // hardest puzzles (it needs forcing chains inside dynamic ones).
  Collect(
      korvani::testing::ReadTextLines(korvani::testing::CorpusPath("forum_hardest_1106_9x9.txt"))
          .front()
          .substr(0, 81),
      cases);
  // The rare direct claiming from the 17-clue puzzles, which are quick.
  for (const std::string& line :
       korvani::testing::ReadTextLines(korvani::testing::CorpusPath("17clue_every10th_9x9.txt"))) {
    if (cases.contains("Direct Claiming")) break;
    Collect(line.substr(0, 81), cases);
  }
  std::ofstream out(argv[1]);
  out << "# Positions for the expert technique table test: for each technique, a\n"
         "# position taken from a puzzle of se_bank_rated_9x9.txt at the moment the\n"
         "# expert solve (of the puzzle as given) applies that technique, with what\n"
         "# the step must find. Written by tests/expert/write_positions.cpp.\n"
         "# position: 81 cells row by row (\"/\" between rows); \"=5\" a decided cell,\n"
         "# \"127\" the candidates of an open cell. solution: the puzzle's solution.\n"
         "# decides: the cell the step places and its digit (\"-\" for none).\n"
         "# removes: the candidates it removes, cell:digit. value: its rating.\n";
  for (const auto& [name, entry] : cases) out << "\n" << entry;
  std::printf("%zu cases\n", cases.size());
  return 0;
}
