// Korvani Sudoku. Licensed under the MIT licence.
#include <array>
#include <vector>

#include "engine/expert/chain_text.h"
#include "engine/expert/chains.h"
#include "engine/expert/dynamic_search.h"
#include "engine/expert/static_search.h"
#include "engine/expert/techniques.h"

namespace korvani::expert {
namespace {

// The scale counts a forcing chain by all the potentials it needs.
int Value(Technique technique, int measure) { return BaseValue(technique) + LengthBonus(measure); }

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
// choices a cell or region forcing chain starts from.
struct Choices {
  std::vector<int> candidates;
  Technique cell_technique;
  bool is_cell;
  int unit = -1;
};

std::vector<Choices> AllChoices(const CandidateGrid& grid, Technique cell_technique,
                                Technique region_technique) {
  std::vector<Choices> all;
  for (int cell : grid.OpenCells()) {
    Choices c{{}, cell_technique, true};
    for (Digits rest = grid.Candidates(cell); rest != 0; rest &= rest - 1) {
      c.candidates.push_back(CandidateNumber(cell, FirstDigit(rest)));
    }
    if (c.candidates.size() >= 2) all.push_back(std::move(c));
  }
  for (int unit = 0; unit < kUnitCount; ++unit) {
    for (int digit = 1; digit <= 9; ++digit) {
      const CellSet places = grid.CellsWith(digit) & kUnitSets[unit];
      if (!places.HasSeveral()) continue;
      Choices c{{}, region_technique, false, unit};
      for (int cell : places) c.candidates.push_back(CandidateNumber(cell, digit));
      all.push_back(std::move(c));
    }
  }
  return all;
}

}  // namespace

void FindNishioChains(const CandidateGrid& grid, HintCollector& hints) {
  constexpr Technique kTechnique = Technique::kNishio;
  if (!hints.Wants(BaseValue(kTechnique))) return;
  DynamicSearch search(grid);
  for (int cell : grid.OpenCells()) {
    for (Digits rest = grid.Candidates(cell); rest != 0; rest &= rest - 1) {
      if (hints.StopRequested() || !hints.Wants(BaseValue(kTechnique))) return;
      const int candidate = CandidateNumber(cell, FirstDigit(rest));
      const int clash = search.Run(On(candidate), DynamicSearch::Scope::kOneDigit);
      if (clash < 0) continue;
      const int measure = search.AncestryCount({clash, Opposite(clash)});
      const int value = Value(kTechnique, measure);
      if (!hints.Wants(value)) continue;
      ExpertStep step;
      step.technique = kTechnique;
      step.value = value;
      step.chain_length = measure;
      step.digit = DigitOfCandidate(candidate);
      step.removed.push_back(CandidateOf(cell, step.digit));
      step.branches = {ChainNodes(search.ChainTo(clash)),
                       ChainNodes(search.ChainTo(Opposite(clash)))};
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
  for (const Choices& choices :
       AllChoices(grid, Technique::kCellForcingChains, Technique::kRegionForcingChains)) {
    PotentialSet common;
    common.set();
    for (int candidate : choices.candidates) common &= reached[static_cast<std::size_t>(candidate)];
    if (common.none()) continue;
    for (std::size_t p = 0; p < common.size(); ++p) {
      if (!common[p]) continue;
      const int potential = static_cast<int>(p);
      int measure = 0;
      for (int candidate : choices.candidates) {
        measure += lengths[static_cast<std::size_t>(candidate)][p];
      }
      const int value = Value(choices.cell_technique, measure);
      if (!hints.Wants(value)) continue;
      ExpertStep step;
      if (!Conclude(grid, potential, step)) continue;
      // A choice that is itself the conclusion proves nothing new.
      bool trivial = false;
      for (int candidate : choices.candidates)
        trivial |= CandidateOfPotential(potential) == candidate;
      if (trivial) continue;
      step.technique = choices.cell_technique;
      step.value = value;
      step.chain_length = measure;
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
  const Technique cell_chains =
      patterns ? Technique::kDynamicForcingChainPlus : Technique::kDynamicCellForcingChains;
  const Technique region_chains =
      patterns ? Technique::kDynamicForcingChainPlus : Technique::kDynamicRegionForcingChains;
  if (!hints.Wants(BaseValue(chain))) return;
  DynamicSearch on_search(grid);
  DynamicSearch off_search(grid);
  std::vector<PotentialSet> derived_on(kCandidateCount);
  std::vector<bool> clashed(kCandidateCount, false);
  auto offer = [&](Technique technique, int value, int measure, int potential,
                   std::vector<std::vector<ChainNode>> branches, std::string variant) {
    ExpertStep step;
    if (!Conclude(grid, potential, step)) return;
    step.technique = technique;
    step.value = value;
    step.chain_length = measure;
    step.branches = std::move(branches);
    step.variant = std::move(variant);
    hints.Offer(std::move(step));
  };
  for (int cell : grid.OpenCells()) {
    for (Digits rest = grid.Candidates(cell); rest != 0; rest &= rest - 1) {
      if (hints.StopRequested() || !hints.Wants(BaseValue(chain))) return;
      const int candidate = CandidateNumber(cell, FirstDigit(rest));
      const int on_clash = on_search.Run(On(candidate), DynamicSearch::Scope::kAllDigits, patterns);
      derived_on[static_cast<std::size_t>(candidate)] = on_search.Derived();
      if (on_clash >= 0) {
        clashed[static_cast<std::size_t>(candidate)] = true;
        const int measure = on_search.AncestryCount({on_clash, Opposite(on_clash)});
        const int value = Value(chain, measure);
        if (hints.Wants(value)) {
          offer(chain, value, measure, Off(candidate),
                {ChainNodes(on_search.ChainTo(on_clash)),
                 ChainNodes(on_search.ChainTo(Opposite(on_clash)))},
                "contradiction");
        }
        continue;
      }
      const int off_clash =
          off_search.Run(Off(candidate), DynamicSearch::Scope::kAllDigits, patterns);
      if (off_clash >= 0) {
        const int measure = off_search.AncestryCount({off_clash, Opposite(off_clash)});
        const int value = Value(chain, measure);
        if (hints.Wants(value)) {
          offer(chain, value, measure, On(candidate),
                {ChainNodes(off_search.ChainTo(off_clash)),
                 ChainNodes(off_search.ChainTo(Opposite(off_clash)))},
                "contradiction");
        }
        continue;
      }
      // Whether the candidate is on or off, the same thing follows.
      const PotentialSet both = on_search.Derived() & off_search.Derived();
      for (std::size_t p = 0; p < both.size(); ++p) {
        if (!both[p] || static_cast<int>(p >> 1) == candidate) continue;
        const int potential = static_cast<int>(p);
        const int measure =
            on_search.AncestryCount({potential}) + off_search.AncestryCount({potential});
        const int value = Value(chain, measure);
        if (!hints.Wants(value)) continue;
        offer(chain, value, measure, potential,
              {ChainNodes(on_search.ChainTo(potential)), ChainNodes(off_search.ChainTo(potential))},
              "double");
      }
    }
  }
  // Every choice of a cell or of a unit's places for a digit leads to the
  // same conclusion.
  for (const Choices& choices : AllChoices(grid, cell_chains, region_chains)) {
    if (hints.StopRequested() || !hints.Wants(BaseValue(cell_chains))) return;
    PotentialSet common;
    common.set();
    bool any_clash = false;
    for (int candidate : choices.candidates) {
      any_clash |= clashed[static_cast<std::size_t>(candidate)];
      common &= derived_on[static_cast<std::size_t>(candidate)];
    }
    if (any_clash || common.none()) continue;
    for (std::size_t p = 0; p < common.size(); ++p) {
      if (!common[p]) continue;
      const int potential = static_cast<int>(p);
      bool trivial = false;
      for (int candidate : choices.candidates) trivial |= static_cast<int>(p >> 1) == candidate;
      if (trivial) continue;
      ExpertStep probe;
      if (!Conclude(grid, potential, probe)) continue;
      int measure = 0;
      std::vector<std::vector<ChainNode>> branches;
      for (int candidate : choices.candidates) {
        on_search.Run(On(candidate), DynamicSearch::Scope::kAllDigits, patterns);
        measure += on_search.AncestryCount({potential});
        branches.push_back(ChainNodes(on_search.ChainTo(potential)));
      }
      const int value = Value(choices.cell_technique, measure);
      if (!hints.Wants(value)) continue;
      offer(choices.cell_technique, value, measure, potential, std::move(branches),
            choices.is_cell ? "cell" : "region");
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
