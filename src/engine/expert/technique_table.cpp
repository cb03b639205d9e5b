// Korvani Sudoku. Licensed under the MIT licence.
#include <array>

#include "engine/expert/expert_step.h"

namespace korvani::expert {
namespace {

struct TechniqueEntry {
  std::string_view name;
  int base_value;
};

// The names the step log and the summaries use, and the values of the
// rating scale, in tenths.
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
    {"Turbot Fish", 41},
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
    {"Aligned Pair Exclusion", 62},
    {"VWXYZ-Wing", 63},
    {"X-Cycle", 65},
    {"X-Chain", 66},
    {"Simple Colouring", 66},
    {"XY-Cycle", 66},
    {"Alternating Inference Loop", 70},
    {"Alternating Inference Chain", 70},
    {"XY-Chain", 70},
    {"Aligned Triple Exclusion", 75},
    {"Nishio Forcing Chain", 75},
    {"Cell Forcing Chains", 80},
    {"Region Forcing Chains", 80},
    {"Dynamic Forcing Chain", 85},
    {"Dynamic Cell Forcing Chains", 85},
    {"Dynamic Region Forcing Chains", 85},
    {"Dynamic Forcing Chain (+)", 90},
}};

}  // namespace

std::string_view TechniqueName(Technique technique) {
  return kTable[static_cast<std::size_t>(technique)].name;
}

int BaseValue(Technique technique) {
  return kTable[static_cast<std::size_t>(technique)].base_value;
}

}  // namespace korvani::expert
