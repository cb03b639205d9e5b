// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/expert/candidate_grid.h"
#include "engine/expert/expert_step.h"
#include "engine/expert/hint_collector.h"

// The finders of the expert techniques. Each looks at the grid, offers the
// steps it finds to the collector (which keeps the easiest) and changes
// nothing. A finder offers only steps that decide a cell or remove at least
// one candidate.
namespace korvani::expert {

void FindFullHouses(const CandidateGrid& grid, HintCollector& hints);
void FindHiddenSinglesInBoxes(const CandidateGrid& grid, HintCollector& hints);
void FindHiddenSinglesInLines(const CandidateGrid& grid, HintCollector& hints);
void FindNakedSingles(const CandidateGrid& grid, HintCollector& hints);

// Pointing (a box's digit confined to one line) and claiming (a line's
// digit confined to one box). The direct forms offer only the patterns
// whose removals leave a hidden single, and place it.
void FindDirectPointing(const CandidateGrid& grid, HintCollector& hints);
void FindDirectClaiming(const CandidateGrid& grid, HintCollector& hints);
void FindPointing(const CandidateGrid& grid, HintCollector& hints);
void FindClaiming(const CandidateGrid& grid, HintCollector& hints);

// Naked and hidden subsets of `size` cells (2 to 4) within one unit.
void FindNakedSubsets(const CandidateGrid& grid, int size, HintCollector& hints);
void FindHiddenSubsets(const CandidateGrid& grid, int size, HintCollector& hints);
// Hidden pairs and triples whose removals leave a hidden single.
void FindDirectHiddenSubsets(const CandidateGrid& grid, int size, HintCollector& hints);

// X-Wing (2), Swordfish (3) and Jellyfish (4).
void FindFish(const CandidateGrid& grid, int size, HintCollector& hints);
void FindXYWings(const CandidateGrid& grid, HintCollector& hints);
void FindXYZWings(const CandidateGrid& grid, HintCollector& hints);

// WXYZ- and VWXYZ-Wings: `size` (4 or 5) cells with as many digits.
void FindLargeWings(const CandidateGrid& grid, int size, HintCollector& hints);

// Uniqueness: only when the context says the solution is unique.
void FindUniqueRectangles(const CandidateGrid& grid, HintCollector& hints);
void FindUniqueLoops(const CandidateGrid& grid, HintCollector& hints);
void FindBivalueGraves(const CandidateGrid& grid, HintCollector& hints);

// Chains of `count` (2 or 3) conjugate pairs of one digit: skyscrapers,
// kites and turbot fish.
void FindStrongLinkChains(const CandidateGrid& grid, int count, HintCollector& hints);

void FindAlignedPairExclusions(const CandidateGrid& grid, HintCollector& hints);
void FindAlignedTripleExclusions(const CandidateGrid& grid, HintCollector& hints);

// --- Shared by the finders ----------------------------------------------

// The 1-based candidate of a 0-based cell.
inline Candidate CandidateOf(int cell, int digit) { return {cell + 1, digit}; }
// A step's pattern cells, 1-based.
std::vector<int> OneBased(CellSet cells);

// When removing `removed` from `grid` leaves some digit of it with a single
// place in a unit where it had more, that place (0-based cell) and digit;
// cell -1 otherwise. Units are searched in order, rows, columns, boxes.
struct HiddenSingle {
  int cell = -1;
  int digit = 0;
  int unit = -1;
};
// Sets of units as bit masks, bit u for unit u.
inline constexpr std::uint32_t kAllUnits = (1u << kUnitCount) - 1;
inline constexpr std::uint32_t kRowUnits = 0x1FFu;
inline constexpr std::uint32_t kColumnUnits = 0x1FFu << 9;
inline constexpr std::uint32_t kBoxUnits = 0x1FFu << 18;
HiddenSingle HiddenSingleAfter(const CandidateGrid& grid, const std::vector<Candidate>& removed,
                               std::uint32_t units = kAllUnits);

}  // namespace korvani::expert
