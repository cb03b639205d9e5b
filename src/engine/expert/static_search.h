// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/expert/candidate_grid.h"
#include "engine/expert/potential.h"

namespace korvani::expert {

// Which strong links a chain may use: conjugate pairs of one digit in a
// unit (X), bivalue cells (Y), or both.
enum class LinkKinds : std::uint8_t { kX, kY, kXY };

// Breadth-first search over the implications between potentials on the
// grid as it stands (a static chain): an "on" candidate turns its peers'
// same digit and its cell's other digits off; an "off" candidate turns on
// the other place of a conjugate pair or the other digit of a bivalue
// cell. The first time a potential is reached is by a shortest chain.
class StaticSearch {
 public:
  StaticSearch(const CandidateGrid& grid, LinkKinds kinds) : grid_(grid), kinds_(kinds) {}

  // Searches from `start` until every potential within `max_length`
  // potentials of it (start included) is reached, or `stop_at` is reached
  // when it is not -1. With `loop` set, the start's own strong partners are
  // not taken as the first step, so that a partner reached off closes a
  // loop instead of a dead end.
  void Run(int start, int max_length, int stop_at = -1, bool loop = false);
  bool Reached(int potential) const { return stamp_[potential] == run_; }
  // Potentials on the shortest chain from the start to `potential`, both
  // included; its size is the chain's length. Only for reached potentials.
  std::vector<int> ChainTo(int potential) const;
  int LengthTo(int potential) const { return depth_[potential] + 1; }
  // Every potential the last run reached, and the length of the chain to
  // each (0 where not reached).
  template <typename Set, typename Lengths>
  void CopyReached(Set& reached, Lengths& lengths) const {
    for (int p = 0; p < kPotentialCount; ++p) {
      const bool hit = stamp_[p] == run_;
      reached[static_cast<std::size_t>(p)] = hit;
      lengths[static_cast<std::size_t>(p)] = static_cast<std::int16_t>(hit ? depth_[p] + 1 : 0);
    }
  }

  // Calls `visit` with every potential `potential` implies directly.
  template <typename Visit>
  void ForEachConsequence(int potential, Visit&& visit) const;

 private:
  const CandidateGrid& grid_;
  LinkKinds kinds_;
  std::uint32_t run_ = 0;
  std::array<std::uint32_t, kPotentialCount> stamp_{};
  std::array<std::int16_t, kPotentialCount> parent_{};
  std::array<std::int16_t, kPotentialCount> depth_{};
  std::array<std::int16_t, kPotentialCount> queue_{};
};

template <typename Visit>
void StaticSearch::ForEachConsequence(int potential, Visit&& visit) const {
  const int candidate = CandidateOfPotential(potential);
  const int cell = CellOfCandidate(candidate);
  const int digit = DigitOfCandidate(candidate);
  if (IsOn(potential)) {
    for (int peer : grid_.CellsWith(digit) & kPeers[cell]) visit(Off(CandidateNumber(peer, digit)));
    if (kinds_ != LinkKinds::kX) {
      for (Digits rest = grid_.Candidates(cell) & ~DigitBit(digit); rest != 0; rest &= rest - 1) {
        visit(Off(CandidateNumber(cell, FirstDigit(rest))));
      }
    }
    return;
  }
  if (kinds_ != LinkKinds::kY) {
    for (int unit : UnitsOf(cell)) {
      const CellSet places = grid_.CellsWith(digit) & kUnitSets[unit];
      if (places.Count() == 2)
        visit(On(CandidateNumber(places.AndNot(CellSet::Of(cell)).First(), digit)));
    }
  }
  if (kinds_ != LinkKinds::kX) {
    const Digits candidates = grid_.Candidates(cell);
    if (DigitCount(candidates) == 2) {
      visit(On(CandidateNumber(cell, FirstDigit(candidates & ~DigitBit(digit)))));
    }
  }
}

}  // namespace korvani::expert
