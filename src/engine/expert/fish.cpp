// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/expert/techniques.h"

namespace korvani::expert {
namespace {

constexpr Technique kFish[] = {Technique::kXWing, Technique::kSwordfish, Technique::kJellyfish};

// How many cells hold `digit` as their value.
int PlacedCount(const CandidateGrid& grid, int digit) {
  int count = 0;
  for (int cell = 0; cell < kCellCount; ++cell) count += grid.Value(cell) == digit;
  return count;
}

// A fish on the base lines `bases` (bit i for line i of the kind starting
// at unit `base_kind`): each base line holds the digit in two places or
// more, all of them within `size` cover lines of the other kind.
StepFound FishOn(const CandidateGrid& grid, int base_kind, int cover_kind, unsigned bases, int size,
                 int digit, const unsigned* line_places) {
  unsigned covers = 0;
  for (int i = 0; i < 9; ++i) {
    if (((bases >> i) & 1) == 0) continue;
    const unsigned places = line_places[i];
    if ((places & (places - 1)) == 0) return std::nullopt;
    covers |= places;
  }
  if (BitCount(covers) != size) return std::nullopt;
  ExpertStep step;
  CellSet corners;
  for (int j = 0; j < 9; ++j) {
    if (((covers >> j) & 1) == 0) continue;
    const int cover = cover_kind + j;
    for (int i = 0; i < 9; ++i) {
      const int cell = kUnitCells[cover][static_cast<std::size_t>(i)];
      if (!grid.Has(cell, digit)) continue;
      if (((bases >> i) & 1) != 0) {
        corners.Add(cell);
      } else {
        step.removed.push_back(CandidateOf(cell, digit));
      }
    }
  }
  if (step.removed.empty()) return std::nullopt;
  step.technique = kFish[size - 2];
  step.value = BaseValue(step.technique);
  step.digit = digit;
  step.digits = DigitBit(digit);
  step.cells = OneBased(corners);
  for (int i = 0; i < 9; ++i) {
    if (((bases >> i) & 1) != 0) step.units.push_back(base_kind + i);
  }
  for (int j = 0; j < 9; ++j) {
    if (((covers >> j) & 1) != 0) step.units.push_back(cover_kind + j);
  }
  return step;
}

bool ForEachFishOn(const CandidateGrid& grid, int base_kind, int cover_kind, int size,
                   const int* placed, const StepVisitor& visit, const CandidateGrid* before) {
  // The digit's places in each base line, and the lines where it has one
  // place or none (no fish uses them).
  unsigned places[10][9] = {};
  unsigned thin[10] = {};
  unsigned changed[10] = {};
  for (int digit = 1; digit <= 9; ++digit) {
    for (int i = 0; i < 9; ++i) {
      places[digit][i] = PlacesInUnit(grid, base_kind + i, digit);
      if ((places[digit][i] & (places[digit][i] - 1)) == 0) thin[digit] |= 1u << i;
      if (before == nullptr || LostPlace(grid, *before, base_kind + i, digit))
        changed[digit] |= 1u << i;
    }
  }
  return ForEachCombination(9, size, [&](unsigned bases) {
    for (int digit = 1; digit <= 9; ++digit) {
      // A fish of this size needs the digit open in as many lines.
      if (placed[digit] + size * 2 > 9 || (bases & thin[digit]) != 0) continue;
      if ((bases & changed[digit]) == 0) continue;
      StepFound found = FishOn(grid, base_kind, cover_kind, bases, size, digit, places[digit]);
      if (found && visit(*found)) return true;
    }
    return false;
  });
}

}  // namespace

void ForEachFish(const CandidateGrid& grid, int size, const StepVisitor& visit,
                 const CandidateGrid* before) {
  int placed[10] = {};
  for (int digit = 1; digit <= 9; ++digit) placed[digit] = PlacedCount(grid, digit);
  constexpr int kRows = 0;
  constexpr int kColumns = 9;
  if (ForEachFishOn(grid, kColumns, kRows, size, placed, visit, before)) return;
  ForEachFishOn(grid, kRows, kColumns, size, placed, visit, before);
}

StepFound FindFish(const CandidateGrid& grid, int size) {
  return FirstStep([&](const StepVisitor& visit) { ForEachFish(grid, size, visit); });
}

}  // namespace korvani::expert
