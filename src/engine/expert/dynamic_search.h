// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

#include "engine/expert/candidate_grid.h"
#include "engine/expert/potential.h"

namespace korvani::expert {

using PotentialSet = std::bitset<kPotentialCount>;

// Follows an assumption through the grid as it changes (a dynamic chain):
// an "on" candidate turns off its cell's other digits and its peers' same
// digit, and every removal is applied, so a cell left with one digit or a
// unit left with one place for a digit turns that candidate on. Each
// potential remembers the potentials that caused it, so that a conclusion
// can be traced back and its chains counted.
class DynamicSearch {
 public:
  enum class Scope : std::uint8_t {
    kAllDigits,
    kOneDigit,  // Nishio: only the assumed digit and its places
  };

  explicit DynamicSearch(const CandidateGrid& grid) : grid_(grid) {}

  // Follows `start` to the end, or to the first contradiction: a
  // candidate both on and off (a cell or unit running out of candidates
  // always shows as one first, since its last candidate is turned on
  // before it can be turned off). True when it met one. With `patterns`,
  // pointing and claiming on the changed grid also turn candidates off.
  bool Run(int start, Scope scope, bool patterns = false);
  // The two potentials of the last run's contradiction: the candidate on
  // and the candidate off.
  const std::vector<int>& ContradictionCauses() const { return causes_; }

  // What the last run derived (the start included).
  const PotentialSet& Derived() const { return derived_; }
  bool Holds(int potential) const { return derived_[static_cast<std::size_t>(potential)]; }

  // How many potentials the last run needed to reach all of `targets`
  // from its start: the size of their ancestry, start and targets
  // included.
  int AncestryCount(std::initializer_list<int> targets);
  // A chain from the start to `target` through first causes, for the
  // step's explanation.
  std::vector<int> ChainTo(int target) const;

 private:
  void Derive(int potential, int parents_begin, int parents_end);
  void TurnOn(int candidate, int cause);
  void TurnOff(int candidate, int cause);
  void ApplyPatterns();

  const CandidateGrid& grid_;
  Scope scope_ = Scope::kAllDigits;
  int start_digit_ = 0;
  std::array<Digits, kCellCount> candidates_{};
  PotentialSet derived_;
  int contradiction_ = -1;
  std::vector<int> causes_;
  // Parents of each derived potential: a slice of parent_pool_.
  std::array<std::int32_t, kPotentialCount> parents_begin_{};
  std::array<std::int16_t, kPotentialCount> parents_count_{};
  std::vector<std::int16_t> parent_pool_;
  std::vector<std::int16_t> queue_;
  std::vector<std::int16_t> scratch_;
  PotentialSet visited_;
};

}  // namespace korvani::expert
