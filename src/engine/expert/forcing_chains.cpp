// Korvani Sudoku. Licensed under the MIT licence.
#include <array>
#include <string>
#include <vector>

#include "engine/expert/chain_text.h"
#include "engine/expert/chains.h"
#include "engine/expert/dynamic_search.h"
#include "engine/expert/static_search.h"
#include "engine/expert/techniques.h"

namespace korvani::expert {
namespace {

// The scale counts a forcing chain by the potentials of all its branches
// together, the assumption the branches start from not counted in two of
// them (a conclusion or contradiction needs at least two branches).
int Value(Technique technique, int branch_potentials) {
  return BaseValue(technique) + LengthBonus(branch_potentials - 2);
}

// The potentials of the branches from the start to each cause of the
// last run's contradiction, and the branches themselves.
int ContradictionSize(DynamicSearch& search) {
  int total = 0;
  for (int cause : search.ContradictionCauses()) total += search.AncestryCount({cause});
  return total;
}

std::vector<std::vector<ChainNode>> ContradictionBranches(const DynamicSearch& search) {
  std::vector<std::vector<ChainNode>> branches;
  for (int cause : search.ContradictionCauses())
    branches.push_back(ChainNodes(search.ChainTo(cause)));
  return branches;
}

// The step a conclusion makes: a candidate turned on is placed, one
// turned off is removed. False when the grid already knows it.
bool Conclude(const CandidateGrid& grid, int potential, ExpertStep& step) {
  const int candidate = CandidateOfPotential(potential);
  const int cell = CellOfCandidate(candidate);
  const int digit = DigitOfCandidate(candidate);
  if (!grid.Has(cell, digit)) return false;
  if (IsOn(potential)) {
    step.cell = cell + 1;
    step.digit = digit;
  } else {
    step.removed.push_back(CandidateOf(cell, digit));
  }
  return true;
}

// The candidates of a cell, or the places of a digit in a unit: the
// choices a cell or region forcing chain starts from, one of which holds.
struct Choices {
  std::vector<int> candidates;
  bool is_cell = true;
  int unit = -1;
};

std::vector<Choices> AllChoices(const CandidateGrid& grid) {
  std::vector<Choices> all;
  for (int cell : grid.OpenCells()) {
    Choices c;
    for (Digits rest = grid.Candidates(cell); rest != 0; rest &= rest - 1) {
      c.candidates.push_back(CandidateNumber(cell, FirstDigit(rest)));
    }
    if (c.candidates.size() >= 2) all.push_back(std::move(c));
  }
  for (int unit = 0; unit < kUnitCount; ++unit) {
    for (int digit = 1; digit <= 9; ++digit) {
      const CellSet places = grid.CellsWith(digit) & kUnitSets[unit];
      if (!places.HasSeveral()) continue;
      Choices c;
      c.is_cell = false;
      c.unit = unit;
      for (int cell : places) c.candidates.push_back(CandidateNumber(cell, digit));
      all.push_back(std::move(c));
    }
  }
  return all;
}

// True when `potential` is one of the choices themselves, which proves
// nothing new.
bool IsChoice(const Choices& choices, int potential) {
  for (int candidate : choices.candidates) {
    if (CandidateOfPotential(potential) == candidate) return true;
  }
  return false;
}

ExpertStep MakeStep(Technique technique, int value, int size, std::string variant,
                    std::vector<std::vector<ChainNode>> branches) {
  ExpertStep step;
  step.technique = technique;
  step.value = value;
  step.chain_length = size;
  step.variant = std::move(variant);
  step.branches = std::move(branches);
  return step;
}

}  // namespace

void FindNishioChains(const CandidateGrid& grid, HintCollector& hints) {
  constexpr Technique kTechnique = Technique::kNishio;
  if (!hints.Wants(BaseValue(kTechnique))) return;
  DynamicSearch search(grid);
  for (int cell : grid.OpenCells()) {
    for (Digits rest = grid.Candidates(cell); rest != 0; rest &= rest - 1) {
      if (hints.StopRequested() || !hints.Wants(BaseValue(kTechnique))) return;
      const int digit = FirstDigit(rest);
      if (!search.Run(On(CandidateNumber(cell, digit)), DynamicSearch::Scope::kOneDigit)) continue;
      const int size = ContradictionSize(search);
      const int value = Value(kTechnique, size);
      if (!hints.Wants(value)) continue;
      ExpertStep step = MakeStep(kTechnique, value, size, {}, ContradictionBranches(search));
      step.digit = digit;
      step.removed.push_back(CandidateOf(cell, digit));
      hints.Offer(std::move(step));
    }
  }
}

void FindMultipleForcingChains(const CandidateGrid& grid, HintCollector& hints) {
  if (!hints.Wants(BaseValue(Technique::kRegionForcingChains))) return;
  // Every candidate followed on, statically, once.
  StaticSearch search(grid, LinkKinds::kXY);
  std::vector<PotentialSet> reached(kCandidateCount);
  std::vector<std::array<std::int16_t, kPotentialCount>> lengths(kCandidateCount);
  for (int cell : grid.OpenCells()) {
    for (Digits rest = grid.Candidates(cell); rest != 0; rest &= rest - 1) {
      if (hints.StopRequested()) return;
      const int candidate = CandidateNumber(cell, FirstDigit(rest));
      search.Run(On(candidate), 1000);
      search.CopyReached(reached[static_cast<std::size_t>(candidate)],
                         lengths[static_cast<std::size_t>(candidate)]);
    }
  }
  for (const Choices& choices : AllChoices(grid)) {
    const Technique technique =
        choices.is_cell ? Technique::kCellForcingChains : Technique::kRegionForcingChains;
    PotentialSet common;
    common.set();
    for (int candidate : choices.candidates) common &= reached[static_cast<std::size_t>(candidate)];
    for (std::size_t p = 0; p < common.size(); ++p) {
      if (!common[p]) continue;
      const int potential = static_cast<int>(p);
      int size = 0;
      for (int candidate : choices.candidates)
        size += lengths[static_cast<std::size_t>(candidate)][p];
      const int value = Value(technique, size);
      if (!hints.Wants(value) || IsChoice(choices, potential)) continue;
      ExpertStep step = MakeStep(technique, value, size, {}, {});
      if (!Conclude(grid, potential, step)) continue;
      step.unit = choices.unit;
      if (choices.unit >= 0) step.unit_kind = KindOfUnit(choices.unit);
      for (int candidate : choices.candidates) {
        search.Run(On(candidate), 1000, potential);
        step.branches.push_back(ChainNodes(search.ChainTo(potential)));
      }
      hints.Offer(std::move(step));
    }
  }
}

namespace {

void FindDynamic(const CandidateGrid& grid, bool patterns, HintCollector& hints) {
  const Technique chain =
      patterns ? Technique::kDynamicForcingChainPlus : Technique::kDynamicForcingChain;
  if (!hints.Wants(BaseValue(chain))) return;
  DynamicSearch on_search(grid);
  DynamicSearch off_search(grid);
  std::vector<PotentialSet> derived_on(kCandidateCount);
  std::vector<bool> clashed(kCandidateCount, false);
  auto offer = [&](ExpertStep step, int potential) {
    if (Conclude(grid, potential, step)) hints.Offer(std::move(step));
  };
  for (int cell : grid.OpenCells()) {
    for (Digits rest = grid.Candidates(cell); rest != 0; rest &= rest - 1) {
      if (hints.StopRequested() || !hints.Wants(BaseValue(chain))) return;
      const int candidate = CandidateNumber(cell, FirstDigit(rest));
      // On leads to a contradiction: the candidate is false.
      if (on_search.Run(On(candidate), DynamicSearch::Scope::kAllDigits, patterns)) {
        clashed[static_cast<std::size_t>(candidate)] = true;
        const int size = ContradictionSize(on_search);
        if (hints.Wants(Value(chain, size))) {
          offer(MakeStep(chain, Value(chain, size), size, "contradiction",
                         ContradictionBranches(on_search)),
                Off(candidate));
        }
        continue;
      }
      derived_on[static_cast<std::size_t>(candidate)] = on_search.Derived();
      // Off leads to a contradiction: the candidate is true.
      if (off_search.Run(Off(candidate), DynamicSearch::Scope::kAllDigits, patterns)) {
        const int size = ContradictionSize(off_search);
        if (hints.Wants(Value(chain, size))) {
          offer(MakeStep(chain, Value(chain, size), size, "contradiction",
                         ContradictionBranches(off_search)),
                On(candidate));
        }
        continue;
      }
      // Whether the candidate is on or off, the same thing follows.
      const PotentialSet both = on_search.Derived() & off_search.Derived();
      for (std::size_t p = 0; p < both.size(); ++p) {
        if (!both[p] || static_cast<int>(p >> 1) == candidate) continue;
        const int potential = static_cast<int>(p);
        const int size =
            on_search.AncestryCount({potential}) + off_search.AncestryCount({potential});
        if (!hints.Wants(Value(chain, size))) continue;
        offer(MakeStep(chain, Value(chain, size), size, "double",
                       {ChainNodes(on_search.ChainTo(potential)),
                        ChainNodes(off_search.ChainTo(potential))}),
              potential);
      }
    }
  }
  // Every choice of a cell, or of a unit's places for a digit, leads to
  // the same conclusion.
  for (const Choices& choices : AllChoices(grid)) {
    const Technique technique = patterns          ? Technique::kDynamicForcingChainPlus
                                : choices.is_cell ? Technique::kDynamicCellForcingChains
                                                  : Technique::kDynamicRegionForcingChains;
    if (hints.StopRequested() || !hints.Wants(BaseValue(technique))) return;
    PotentialSet common;
    common.set();
    for (int candidate : choices.candidates) {
      // A choice that leads to a contradiction is no choice: the step
      // above removes it first.
      if (clashed[static_cast<std::size_t>(candidate)]) common.reset();
      common &= derived_on[static_cast<std::size_t>(candidate)];
    }
    for (std::size_t p = 0; p < common.size(); ++p) {
      if (!common[p]) continue;
      const int potential = static_cast<int>(p);
      ExpertStep probe;
      if (IsChoice(choices, potential) || !Conclude(grid, potential, probe)) continue;
      int size = 0;
      std::vector<std::vector<ChainNode>> branches;
      for (int candidate : choices.candidates) {
        on_search.Run(On(candidate), DynamicSearch::Scope::kAllDigits, patterns);
        size += on_search.AncestryCount({potential});
        branches.push_back(ChainNodes(on_search.ChainTo(potential)));
      }
      if (!hints.Wants(Value(technique, size))) continue;
      ExpertStep step = MakeStep(technique, Value(technique, size), size,
                                 choices.is_cell ? "cell" : "region", std::move(branches));
      step.unit = choices.unit;
      if (choices.unit >= 0) step.unit_kind = KindOfUnit(choices.unit);
      offer(std::move(step), potential);
    }
  }
}

}  // namespace

void FindDynamicForcingChains(const CandidateGrid& grid, HintCollector& hints) {
  FindDynamic(grid, false, hints);
}

void FindDynamicForcingChainsPlus(const CandidateGrid& grid, HintCollector& hints) {
  FindDynamic(grid, true, hints);
}

}  // namespace korvani::expert
