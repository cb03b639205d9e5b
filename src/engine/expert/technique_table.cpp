// Korvani Sudoku. Licensed under the MIT licence.
#include <array>

#include "engine/expert/expert_step.h"

namespace korvani::expert {
namespace {

struct TechniqueEntry {
  std::string_view name;
  int base_value;
};

// The names the step log and the summaries use, and the least value of
// each technique on the rating scale, in tenths.
constexpr std::array<TechniqueEntry, kTechniqueCount> kTable = {{
    {"Full House", 10},
    {"Hidden Single", 12},
    {"Hidden Single", 15},
    {"Direct Pointing", 17},
    {"Direct Claiming", 19},
    {"Direct Hidden Pair", 20},
    {"Naked Single", 23},
    {"Direct Hidden Triple", 25},
    {"Pointing", 26},
    {"Claiming", 28},
    {"Naked Pair", 30},
    {"X-Wing", 32},
    {"Hidden Pair", 34},
    {"Naked Triple", 36},
    {"Swordfish", 38},
    {"Hidden Triple", 40},
    {"Skyscraper", 40},
    {"Two-String Kite", 41},
    {"Turbot Fish", 42},
    {"Grouped Strong Links", 43},
    {"XY-Wing", 42},
    {"XYZ-Wing", 44},
    {"Unique Rectangle", 45},
    {"Unique Loop", 46},
    {"Naked Quad", 50},
    {"Jellyfish", 52},
    {"Hidden Quad", 54},
    {"Three Strong Links", 54},
    {"WXYZ-Wing", 55},
    {"Bivalue Universal Grave", 56},
    {"VWXYZ-Wing", 62},
    {"Aligned Pair Exclusion", 62},
    {"X-Cycle", 65},
    {"Y-Cycle", 65},
    {"X-Chain", 66},
    {"Bidirectional Cycle", 70},
    {"Forcing Chain", 70},
    {"Aligned Triple Exclusion", 75},
    {"Nishio Forcing Chains", 75},
    {"Cell Forcing Chains", 80},
    {"Region Forcing Chains", 80},
    {"Contradiction Forcing Chains", 85},
    {"Double Forcing Chains", 85},
    {"Dynamic Cell Forcing Chains", 85},
    {"Dynamic Region Forcing Chains", 85},
}};

// What the nested chains may use, after the name.
constexpr std::array<std::string_view, 5> kNestingSuffix = {"", " (+)", " (+ Forcing Chains)",
                                                            " (+ Multiple Forcing Chains)",
                                                            " (+ Dynamic Forcing Chains)"};

}  // namespace

std::string_view TechniqueName(Technique technique) {
  return kTable[static_cast<std::size_t>(technique)].name;
}

int BaseValue(Technique technique) {
  return kTable[static_cast<std::size_t>(technique)].base_value;
}

std::string StepName(const ExpertStep& step) {
  std::string name(TechniqueName(step.technique));
  if (step.nesting > 0 && step.nesting < static_cast<int>(kNestingSuffix.size())) {
    name += kNestingSuffix[static_cast<std::size_t>(step.nesting)];
  }
  return name;
}

}  // namespace korvani::expert
