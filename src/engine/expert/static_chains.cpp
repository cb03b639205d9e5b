// Korvani Sudoku. Licensed under the MIT licence.
#include <algorithm>
#include <vector>

#include "engine/expert/chain_text.h"
#include "engine/expert/chains.h"
#include "engine/expert/static_search.h"
#include "engine/expert/techniques.h"

namespace korvani::expert {
namespace {

// One family of static chains: the strong links it may use, and the
// techniques its chains and loops are rated as. The bivalue family offers
// loops only: a chain of bivalue cells counts as an alternating inference
// chain and is found, and named, in the mixed family.
struct ChainFamily {
  LinkKinds links;
  bool chains;
  Technique chain;
  Technique loop;
};

constexpr ChainFamily kFamilies[] = {
    {LinkKinds::kX, true, Technique::kXChain, Technique::kXCycle},
    {LinkKinds::kY, false, Technique::kForcingChain, Technique::kXYCycle},
    {LinkKinds::kXY, true, Technique::kForcingChain, Technique::kCycle},
};

// The scale counts a chain by its potentials, less the two ends, and a
// loop by its links, each of which stands for two potentials.
int ChainBonus(int potentials) { return LengthBonus(potentials - 2); }
int LoopBonus(int potentials) { return LengthBonus(potentials / 2); }

// The longest chain, in potentials, whose value could still beat the step
// in hand (a generous bound when there is none); 0 when none can.
template <typename Bonus>
int LongestUseful(int base, Bonus bonus, const HintCollector& hints) {
  constexpr int kLongest = 400;
  int length = 0;
  while (length < kLongest && hints.Wants(base + bonus(length + 1))) ++length;
  return length;
}

// A chain of one digit whose every link between its two ends joins the two
// places of the digit in some unit: the colouring of that digit's conjugate
// pairs, the ends being the cell it rules on.
bool IsColouring(const CandidateGrid& grid, const std::vector<int>& chain) {
  for (std::size_t i = 2; i + 1 < chain.size(); ++i) {
    const int a = CellOfCandidate(CandidateOfPotential(chain[i - 1]));
    const int b = CellOfCandidate(CandidateOfPotential(chain[i]));
    const int digit = DigitOfCandidate(CandidateOfPotential(chain[i]));
    bool conjugate = false;
    for (int unit : UnitsOf(a)) {
      const CellSet places = grid.CellsWith(digit) & kUnitSets[unit];
      conjugate |= places.Count() == 2 && places.Has(b);
    }
    if (!conjugate) return false;
  }
  return true;
}

// True when every strong link of the chain (off to on) is a bivalue cell.
bool IsBivalueChain(const std::vector<int>& chain) {
  for (std::size_t i = 1; i < chain.size(); ++i) {
    if (!IsOn(chain[i - 1]) && IsOn(chain[i]) &&
        CellOfCandidate(CandidateOfPotential(chain[i - 1])) !=
            CellOfCandidate(CandidateOfPotential(chain[i]))) {
      return false;
    }
  }
  return true;
}

ExpertStep ChainStep(const CandidateGrid& grid, const ChainFamily& family, Technique technique,
                     const std::vector<int>& chain, int value) {
  ExpertStep step;
  step.technique = technique;
  if (family.links == LinkKinds::kX && technique == family.chain && IsColouring(grid, chain)) {
    step.technique = Technique::kSimpleColouring;
  } else if (family.links == LinkKinds::kXY && technique == family.chain && IsBivalueChain(chain)) {
    step.technique = Technique::kXYChain;
  }
  step.value = value;
  step.chain_length = static_cast<int>(chain.size());
  step.branches.push_back(ChainNodes(chain));
  return step;
}

// The removals of a continuous loop: each weak link of it becomes strong,
// so the candidates that see both ends of one, or share its cell, go.
std::vector<Candidate> LoopRemovals(const CandidateGrid& grid, const std::vector<int>& loop) {
  std::vector<bool> in_loop(kCandidateCount, false);
  for (int p : loop) in_loop[static_cast<std::size_t>(CandidateOfPotential(p))] = true;
  std::vector<Candidate> removed;
  auto remove = [&](int cell, int digit) {
    if (in_loop[static_cast<std::size_t>(CandidateNumber(cell, digit))]) return;
    const Candidate candidate = CandidateOf(cell, digit);
    if (std::find(removed.begin(), removed.end(), candidate) == removed.end()) {
      removed.push_back(candidate);
    }
  };
  for (std::size_t i = 0; i + 1 < loop.size(); i += 2) {
    const int x = CandidateOfPotential(loop[i]);
    const int y = CandidateOfPotential(loop[i + 1]);
    const int x_cell = CellOfCandidate(x);
    const int y_cell = CellOfCandidate(y);
    if (x_cell == y_cell) {
      const auto keep =
          static_cast<Digits>(DigitBit(DigitOfCandidate(x)) | DigitBit(DigitOfCandidate(y)));
      for (Digits rest = grid.Candidates(x_cell) & ~keep; rest != 0; rest &= rest - 1) {
        remove(x_cell, FirstDigit(rest));
      }
    } else {
      const int digit = DigitOfCandidate(x);
      for (int cell : grid.CellsWith(digit) & kPeers[x_cell] & kPeers[y_cell]) remove(cell, digit);
    }
  }
  return removed;
}

bool DistinctCandidates(const std::vector<int>& chain) {
  std::vector<bool> seen(kCandidateCount, false);
  for (int p : chain) {
    const auto candidate = static_cast<std::size_t>(CandidateOfPotential(p));
    if (seen[candidate]) return false;
    seen[candidate] = true;
  }
  return true;
}

void SearchFamily(const CandidateGrid& grid, const ChainFamily& family, HintCollector& hints) {
  StaticSearch search(grid, family.links);
  const int chain_base = BaseValue(family.chain);
  const int loop_base = BaseValue(family.loop);
  for (int cell : grid.OpenCells()) {
    for (Digits rest = grid.Candidates(cell); rest != 0; rest &= rest - 1) {
      if (hints.StopRequested()) return;
      const int digit = FirstDigit(rest);
      const int candidate = CandidateNumber(cell, digit);
      const int chain_limit = family.chains ? LongestUseful(chain_base, ChainBonus, hints) : 0;
      const int loop_limit = LongestUseful(loop_base, LoopBonus, hints);
      if (chain_limit < 4 && loop_limit < 4) return;
      // On leads to off: the candidate is false.
      if (chain_limit >= 4) {
        search.Run(On(candidate), chain_limit, Off(candidate));
        if (search.Reached(Off(candidate))) {
          const int value = chain_base + ChainBonus(search.LengthTo(Off(candidate)));
          if (hints.Wants(value)) {
            ExpertStep step =
                ChainStep(grid, family, family.chain, search.ChainTo(Off(candidate)), value);
            step.removed.push_back(CandidateOf(cell, digit));
            hints.Offer(std::move(step));
          }
        }
      }
      // A loop closes when a strong partner of the candidate is reached off.
      if (loop_limit >= 4) {
        search.Run(On(candidate), loop_limit, -1, true);
        search.ForEachConsequence(Off(candidate), [&](int partner_on) {
          const int partner_off = Opposite(partner_on);
          if (!search.Reached(partner_off)) return;
          const std::vector<int> loop = search.ChainTo(partner_off);
          const int value = loop_base + LoopBonus(static_cast<int>(loop.size()));
          if (loop.size() < 4 || !hints.Wants(value) || !DistinctCandidates(loop)) return;
          std::vector<Candidate> removed = LoopRemovals(grid, loop);
          if (removed.empty()) return;
          std::vector<int> closed = loop;
          closed.push_back(On(candidate));
          ExpertStep step = ChainStep(grid, family, family.loop, closed, value);
          step.chain_length = static_cast<int>(loop.size());
          step.removed = std::move(removed);
          hints.Offer(std::move(step));
        });
      }
      // Off leads to on: the candidate is true.
      if (chain_limit >= 4) {
        search.Run(Off(candidate), chain_limit, On(candidate));
        if (search.Reached(On(candidate))) {
          const int value = chain_base + ChainBonus(search.LengthTo(On(candidate)));
          if (hints.Wants(value)) {
            ExpertStep step =
                ChainStep(grid, family, family.chain, search.ChainTo(On(candidate)), value);
            step.cell = cell + 1;
            step.digit = digit;
            hints.Offer(std::move(step));
          }
        }
      }
    }
  }
}

}  // namespace

void FindStaticChains(const CandidateGrid& grid, HintCollector& hints) {
  for (const ChainFamily& family : kFamilies) {
    if (!hints.Wants(BaseValue(family.loop)) && !hints.Wants(BaseValue(family.chain))) continue;
    SearchFamily(grid, family, hints);
  }
}

}  // namespace korvani::expert
