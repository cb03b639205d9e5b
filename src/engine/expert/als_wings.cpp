// Korvani Sudoku. Licensed under the MIT licence.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/expert/techniques.h"

namespace korvani::expert {
namespace {

// Cells after `cell` in reading order that see it.
CellSet LaterPeers(int cell) {
  CellSet later = kPeers[cell];
  for (int c = 0; c <= cell; ++c) later.Remove(c);
  return later;
}

struct Wing {
  std::array<int, 4> cells{};  // the almost locked set, in reading order
  int size = 0;
  Digits digits = 0;   // the set's digits, one more than its cells
  int pincer = 0;      // the bivalue cell
  int largest = 0;     // the most candidates a cell of the set holds
  int candidates = 0;  // the candidates of the set, all cells together
};

struct Found {
  ExpertStep step;
  double difficulty = 0;
  int removals = 0;
  std::string suffix;
};

// The scale's value for a wing of `size` cells whose largest cell holds
// `largest` candidates: cells of middling size make it harder.
double Difficulty(int size, int largest) {
  if (size == 3) return 5.5 + ((4 - 3) - std::abs(3 - largest)) * 0.1;
  return 6.2 + ((5 - 3) - std::abs(3 - largest)) * 0.1;
}

constexpr Technique kTechnique[] = {Technique::kWXYZWing, Technique::kVWXYZWing};

// The cells of the set that hold `digit`.
CellSet Holding(const CandidateGrid& grid, const Wing& wing, int digit) {
  CellSet holding;
  for (int i = 0; i < wing.size; ++i) {
    const int cell = wing.cells[static_cast<std::size_t>(i)];
    if (grid.Has(cell, digit)) holding.Add(cell);
  }
  return holding;
}

// Every cell of the set holding `digit` sees the pincer: the digit links
// them, so it is in one or the other.
bool Links(const CandidateGrid& grid, const Wing& wing, int digit) {
  for (int cell : Holding(grid, wing, digit)) {
    if (!SeeEachOther(cell, wing.pincer)) return false;
  }
  return true;
}

// Removes `digit` from the cells that see every cell of `sources` but those
// of the wing; the number removed.
int Remove(const CandidateGrid& grid, const Wing& wing, CellSet sources, int digit,
           ExpertStep& step) {
  CellSet victims = CommonPeers(sources) & grid.CellsWith(digit);
  for (int i = 0; i < wing.size; ++i) victims.Remove(wing.cells[static_cast<std::size_t>(i)]);
  victims.Remove(wing.pincer);
  for (int cell : victims) step.removed.push_back(CandidateOf(cell, digit));
  return victims.Count();
}

// The step of a wing whose pincer digit `link` links it; `other` goes from
// the cells that see the pincer and the set's cells holding it. Doubly
// linked, both pincer digits link, and each of the set's other digits goes
// from the cells that see all its places in the set.
Found MakeWing(const CandidateGrid& grid, const Wing& wing, int link, int other, bool doubly) {
  Found found;
  ExpertStep& step = found.step;
  const CellSet pincer = CellSet::Of(wing.pincer);
  int weak = 0;
  int strong_link = 0;
  if (doubly) {
    const Digits rest = static_cast<Digits>(wing.digits & ~DigitBit(link) & ~DigitBit(other));
    for (Digits d = rest; d != 0; d &= d - 1) {
      weak += Remove(grid, wing, Holding(grid, wing, FirstDigit(d)), FirstDigit(d), step);
    }
    strong_link = Remove(grid, wing, Holding(grid, wing, link) | pincer, link, step);
  }
  const int strong_other = Remove(grid, wing, Holding(grid, wing, other) | pincer, other, step);
  if (doubly && weak == 0 && (strong_other == 0 || strong_link == 0)) doubly = false;
  found.removals = static_cast<int>(step.removed.size());
  found.difficulty = Difficulty(wing.size, wing.largest);
  found.suffix = std::to_string(doubly ? 2 : 1) + std::to_string(wing.largest) +
                 std::to_string(wing.candidates);
  step.technique = kTechnique[wing.size - 3];
  step.value = static_cast<int>(std::lround(found.difficulty * 10));
  step.digit = other;
  step.digits = wing.digits;
  for (int i = 0; i < wing.size; ++i)
    step.cells.push_back(wing.cells[static_cast<std::size_t>(i)] + 1);
  step.cells.push_back(wing.pincer + 1);
  if (doubly) step.variant = "doubly linked";
  return found;
}

// Tries every bivalue pincer against the complete set.
void TryPincers(const CandidateGrid& grid, Wing& wing, std::vector<Found>& found) {
  CellSet range;
  for (int i = 0; i < wing.size; ++i) range |= kPeers[wing.cells[static_cast<std::size_t>(i)]];
  for (int i = 0; i < wing.size; ++i) range.Remove(wing.cells[static_cast<std::size_t>(i)]);
  for (int pincer : range) {
    const Digits pair = grid.Candidates(pincer);
    if (DigitCount(pair) != 2 || (pair & wing.digits) != pair) continue;
    wing.pincer = pincer;
    const int x = FirstDigit(pair);
    const int z = FirstDigit(static_cast<Digits>(pair & ~DigitBit(x)));
    const bool z_links = Links(grid, wing, z);
    Found candidate;
    if (Links(grid, wing, x)) {
      candidate = MakeWing(grid, wing, x, z, z_links);
    } else if (z_links) {
      candidate = MakeWing(grid, wing, z, x, false);
    } else {
      continue;
    }
    if (!candidate.step.removed.empty()) found.push_back(std::move(candidate));
  }
}

// Grows the set one later cell at a time, every cell seeing all the others,
// and tries the pincers once it holds `size` cells.
void Search(const CandidateGrid& grid, int size, Wing& wing, CellSet reach,
            std::vector<Found>& found) {
  for (int cell : reach) {
    const Digits candidates = grid.Candidates(cell);
    if (DigitCount(candidates) < 2) continue;
    const Digits digits = wing.digits | candidates;
    const int level = wing.size;
    const bool last = level + 1 == size;
    if (last ? DigitCount(digits) != size + 1 : DigitCount(digits) > size + 1) continue;
    Wing next = wing;
    next.cells[static_cast<std::size_t>(level)] = cell;
    next.size = level + 1;
    next.digits = digits;
    next.largest = std::max(wing.largest, DigitCount(candidates));
    next.candidates = wing.candidates + DigitCount(candidates);
    if (last) {
      TryPincers(grid, next, found);
    } else {
      Search(grid, size, next, reach & LaterPeers(cell), found);
    }
  }
}

}  // namespace

StepFound FindAlsWing(const CandidateGrid& grid, int size) {
  std::vector<Found> found;
  for (int first : grid.OpenCells()) {
    const Digits candidates = grid.Candidates(first);
    const int count = DigitCount(candidates);
    if (count < 2 || count > size + 1) continue;
    Wing wing;
    wing.cells[0] = first;
    wing.size = 1;
    wing.digits = candidates;
    wing.largest = count;
    wing.candidates = count;
    Search(grid, size, wing, LaterPeers(first), found);
  }
  if (found.empty()) return std::nullopt;
  // Easiest first, then the most removals, then the larger suffix.
  const auto best =
      std::min_element(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.difficulty != b.difficulty) return a.difficulty < b.difficulty;
        if (a.removals != b.removals) return a.removals > b.removals;
        return a.suffix > b.suffix;
      });
  return std::move(best->step);
}

}  // namespace korvani::expert
