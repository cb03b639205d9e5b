// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/expert/dynamic_search.h"

#include <algorithm>

namespace korvani::expert {

bool DynamicSearch::Run(int start, Scope scope, bool patterns) {
  scope_ = scope;
  start_digit_ = DigitOfCandidate(CandidateOfPotential(start));
  for (int cell = 0; cell < kCellCount; ++cell) candidates_[cell] = grid_.Candidates(cell);
  derived_.reset();
  parent_pool_.clear();
  queue_.clear();
  contradiction_ = -1;
  causes_.clear();
  Derive(start, 0, 0);
  std::size_t head = 0;
  while (contradiction_ < 0) {
    if (head == queue_.size()) {
      if (!patterns) break;
      const std::size_t before = queue_.size();
      ApplyPatterns();
      if (queue_.size() == before) break;
      continue;
    }
    const int potential = queue_[head++];
    const int candidate = CandidateOfPotential(potential);
    if (IsOn(potential)) {
      TurnOn(candidate, potential);
    } else {
      TurnOff(candidate, potential);
    }
  }
  if (contradiction_ >= 0) causes_ = {contradiction_, Opposite(contradiction_)};
  return contradiction_ >= 0;
}

void DynamicSearch::Derive(int potential, int parents_begin, int parents_end) {
  const auto index = static_cast<std::size_t>(potential);
  if (derived_[index] || contradiction_ >= 0) return;
  derived_[index] = true;
  parents_begin_[index] = parents_begin;
  parents_count_[index] = static_cast<std::int16_t>(parents_end - parents_begin);
  queue_.push_back(static_cast<std::int16_t>(potential));
  if (derived_[static_cast<std::size_t>(Opposite(potential))]) {
    contradiction_ = IsOn(potential) ? potential : Opposite(potential);
  }
}

void DynamicSearch::TurnOn(int candidate, int cause) {
  const int cell = CellOfCandidate(candidate);
  const int digit = DigitOfCandidate(candidate);
  auto derive_from_cause = [&](int potential) {
    const int begin = static_cast<int>(parent_pool_.size());
    parent_pool_.push_back(static_cast<std::int16_t>(cause));
    Derive(potential, begin, begin + 1);
  };
  if (scope_ == Scope::kAllDigits) {
    for (Digits rest = candidates_[cell] & ~DigitBit(digit); rest != 0; rest &= rest - 1) {
      derive_from_cause(Off(CandidateNumber(cell, FirstDigit(rest))));
    }
  }
  for (int peer : kPeers[cell]) {
    if ((candidates_[peer] & DigitBit(digit)) != 0)
      derive_from_cause(Off(CandidateNumber(peer, digit)));
  }
}

void DynamicSearch::TurnOff(int candidate, int cause) {
  const int cell = CellOfCandidate(candidate);
  const int digit = DigitOfCandidate(candidate);
  static_cast<void>(cause);
  candidates_[cell] &= static_cast<Digits>(~DigitBit(digit));
  // A cell down to one digit: that digit is on, because of every removal
  // from the cell this chain made.
  if (scope_ == Scope::kAllDigits && DigitCount(candidates_[cell]) == 1) {
    const int last = FirstDigit(candidates_[cell]);
    const int on = On(CandidateNumber(cell, last));
    if (!derived_[static_cast<std::size_t>(on)]) {
      const int begin = static_cast<int>(parent_pool_.size());
      for (Digits gone = grid_.Candidates(cell) & ~DigitBit(last); gone != 0; gone &= gone - 1) {
        parent_pool_.push_back(
            static_cast<std::int16_t>(Off(CandidateNumber(cell, FirstDigit(gone)))));
      }
      Derive(on, begin, static_cast<int>(parent_pool_.size()));
    }
  }
  // A unit down to one place for the digit: that place is on.
  for (int unit : UnitsOf(cell)) {
    int place = -1;
    int count = 0;
    for (int other : grid_.CellsWith(digit) & kUnitSets[unit]) {
      if ((candidates_[other] & DigitBit(digit)) != 0) {
        place = other;
        ++count;
      }
    }
    if (count != 1) continue;
    const int on = On(CandidateNumber(place, digit));
    if (derived_[static_cast<std::size_t>(on)]) continue;
    const int begin = static_cast<int>(parent_pool_.size());
    for (int other : (grid_.CellsWith(digit) & kUnitSets[unit]).AndNot(CellSet::Of(place))) {
      parent_pool_.push_back(static_cast<std::int16_t>(Off(CandidateNumber(other, digit))));
    }
    Derive(on, begin, static_cast<int>(parent_pool_.size()));
  }
}

void DynamicSearch::ApplyPatterns() {
  // Pointing and claiming on the changed grid: a digit confined to the
  // intersection of two units leaves the rest of the other unit.
  for (int unit = 0; unit < kUnitCount; ++unit) {
    for (int digit = 1; digit <= 9; ++digit) {
      CellSet places;
      for (int cell : grid_.CellsWith(digit) & kUnitSets[unit]) {
        if ((candidates_[cell] & DigitBit(digit)) != 0) places.Add(cell);
      }
      if (!places.HasSeveral()) continue;
      const int first = places.First();
      for (int other_unit : UnitsOf(first)) {
        if (other_unit == unit || !kUnitSets[other_unit].Contains(places)) continue;
        if ((KindOfUnit(unit) == UnitKind::kBox) == (KindOfUnit(other_unit) == UnitKind::kBox))
          continue;
        int begin = -1;
        for (int target : kUnitSets[other_unit].AndNot(kUnitSets[unit])) {
          if ((candidates_[target] & DigitBit(digit)) == 0) continue;
          const int off = Off(CandidateNumber(target, digit));
          if (derived_[static_cast<std::size_t>(off)]) continue;
          if (begin < 0) {
            // The cause: every removal of the digit from the first unit.
            begin = static_cast<int>(parent_pool_.size());
            for (int gone : (grid_.CellsWith(digit) & kUnitSets[unit]).AndNot(places)) {
              parent_pool_.push_back(static_cast<std::int16_t>(Off(CandidateNumber(gone, digit))));
            }
          }
          Derive(off, begin, static_cast<int>(parent_pool_.size()));
        }
      }
    }
  }
}

int DynamicSearch::AncestryCount(std::initializer_list<int> targets) {
  visited_.reset();
  scratch_.clear();
  for (int target : targets) {
    if (!visited_[static_cast<std::size_t>(target)]) {
      visited_[static_cast<std::size_t>(target)] = true;
      scratch_.push_back(static_cast<std::int16_t>(target));
    }
  }
  for (std::size_t i = 0; i < scratch_.size(); ++i) {
    const auto p = static_cast<std::size_t>(scratch_[i]);
    const int begin = parents_begin_[p];
    for (int k = 0; k < parents_count_[p]; ++k) {
      const std::int16_t parent = parent_pool_[static_cast<std::size_t>(begin + k)];
      if (visited_[static_cast<std::size_t>(parent)]) continue;
      visited_[static_cast<std::size_t>(parent)] = true;
      scratch_.push_back(parent);
    }
  }
  return static_cast<int>(scratch_.size());
}

std::vector<int> DynamicSearch::ChainTo(int target) const {
  std::vector<int> chain;
  for (int p = target;;) {
    chain.push_back(p);
    const auto index = static_cast<std::size_t>(p);
    if (parents_count_[index] == 0) break;
    p = parent_pool_[static_cast<std::size_t>(parents_begin_[index])];
  }
  std::reverse(chain.begin(), chain.end());
  return chain;
}

}  // namespace korvani::expert
