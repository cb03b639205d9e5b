// Korvani Sudoku. Licensed under the MIT licence.
#include <cstdlib>
#include <vector>

#include "engine/expert/chains.h"
#include "engine/expert/static_search.h"
#include "engine/expert/techniques.h"

namespace korvani::expert {
namespace {

struct ChainFamily {
  LinkKinds links;
  bool chains;      // false: only loops are worth their own family
  Technique chain;  // a chain that ends in a contradiction or a forced value
  Technique loop;   // a continuous loop
};

constexpr ChainFamily kFamilies[] = {
    {LinkKinds::kX, true, Technique::kXChain, Technique::kXCycle},
    {LinkKinds::kY, false, Technique::kXYChain, Technique::kYCycle},
    {LinkKinds::kXY, true, Technique::kForcingChain, Technique::kCycle},
};

// The longest chain (in potentials) whose value could still beat the step
// in hand; a generous bound when there is none.
int LongestUseful(int base, const HintCollector& hints) {
  constexpr int kLongest = 400;
  if (!hints.HasStep()) return kLongest;
  int length = 1;
  while (length < kLongest && base + LengthBonus(length + 1) < hints.BestValue()) ++length;
  return base + LengthBonus(length) < hints.BestValue() ? length : 0;
}

std::vector<ChainNode> Nodes(const std::vector<int>& potentials) {
  std::vector<ChainNode> nodes;
  nodes.reserve(potentials.size());
  for (int p : potentials) nodes.push_back(NodeOf(p));
  return nodes;
}

// A chain of one digit whose every link joins the two places of the digit
// in some unit: the colouring of that digit's conjugate pairs.
bool IsColouring(const CandidateGrid& grid, const std::vector<int>& chain) {
  for (std::size_t i = 1; i < chain.size(); ++i) {
    const int a = CellOfCandidate(CandidateOfPotential(chain[i - 1]));
    const int b = CellOfCandidate(CandidateOfPotential(chain[i]));
    if (a == b) continue;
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

ExpertStep ChainStep(const CandidateGrid& grid, const ChainFamily& family, Technique technique,
                     const std::vector<int>& chain, int value) {
  ExpertStep step;
  step.technique = technique;
  if (family.links == LinkKinds::kX && IsColouring(grid, chain)) {
    step.technique = Technique::kSimpleColouring;
  }
  step.value = value;
  step.chain_length = static_cast<int>(chain.size());
  step.branches.push_back(Nodes(chain));
  return step;
}

// The removals of a continuous loop: each weak link of it becomes strong,
// so the candidates that see both ends of one, or share its cell, go.
std::vector<Candidate> LoopRemovals(const CandidateGrid& grid, const std::vector<int>& loop) {
  std::vector<bool> in_loop(kCandidateCount, false);
  for (int p : loop) in_loop[static_cast<std::size_t>(CandidateOfPotential(p))] = true;
  std::vector<Candidate> removed;
  auto remove = [&](int cell, int digit) {
    const int candidate = CandidateNumber(cell, digit);
    if (in_loop[static_cast<std::size_t>(candidate)]) return;
    for (const Candidate& c : removed) {
      if (c.cell == cell + 1 && c.digit == digit) return;
    }
    removed.push_back(CandidateOf(cell, digit));
  };
  for (std::size_t i = 0; i + 1 < loop.size(); i += 2) {
    const int x = CandidateOfPotential(loop[i]);
    const int y = CandidateOfPotential(loop[i + 1]);
    const int x_cell = CellOfCandidate(x);
    const int y_cell = CellOfCandidate(y);
    if (x_cell == y_cell) {
      const Digits keep = static_cast<Digits>(DigitBit(DigitOfCandidate(x)) | DigitBit(DigitOfCandidate(y)));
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

int Env(const char* name, int fallback) {
  const char* v = getenv(name);
  return v ? atoi(v) : fallback;
}

void SearchFamily(const CandidateGrid& grid, const ChainFamily& family, StaticSearch& search,
                  HintCollector& hints) {
  static const int xb = Env("KX_XB", 66), yb = Env("KX_YB", 66), gb = Env("KX_GB", 70);
  static const int xlb = Env("KX_XLB", 65), ylb = Env("KX_YLB", 66), glb = Env("KX_GLB", 70);
  static const int xo = Env("KX_XOFF", 0), yo = Env("KX_YOFF", 0), go = Env("KX_GOFF", 0);
  static const int xlo = Env("KX_XLOFF", 0), ylo = Env("KX_YLOFF", 0), glo = Env("KX_GLOFF", 0);
  const int chain_base = family.links == LinkKinds::kX ? xb : family.links == LinkKinds::kY ? yb : gb;
  const int loop_base = family.links == LinkKinds::kX ? xlb : family.links == LinkKinds::kY ? ylb : glb;
  const int chain_off = family.links == LinkKinds::kX ? xo : family.links == LinkKinds::kY ? yo : go;
  const int loop_off = family.links == LinkKinds::kX ? xlo : family.links == LinkKinds::kY ? ylo : glo;
  static const int cdiv = Env("KX_CDIV", 1), ldiv = Env("KX_LDIV", 1);
  auto ChainLengthBonus = [&](int length) { return LengthBonus(length / cdiv - chain_off); };
  auto LoopLengthBonus = [&](int length) { return LengthBonus(length / ldiv - loop_off); };
  auto LongestUsefulChain = [&](int base, const HintCollector& h) {
    const int l = LongestUseful(base, h);
    return l == 0 ? 0 : (l + chain_off) * cdiv + cdiv - 1;
  };
  auto LongestUsefulLoop = [&](int base, const HintCollector& h) {
    const int l = LongestUseful(base, h);
    return l == 0 ? 0 : (l + loop_off) * ldiv + ldiv - 1;
  };
  for (int cell : grid.OpenCells()) {
    for (Digits rest = grid.Candidates(cell); rest != 0; rest &= rest - 1) {
      if (hints.StopRequested()) return;
      const int digit = FirstDigit(rest);
      const int candidate = CandidateNumber(cell, digit);
      const int longest = std::max(family.chains ? LongestUsefulChain(chain_base, hints) : 0,
                                   LongestUsefulLoop(loop_base, hints));
      if (longest < 3) return;
      // On leads to off: the candidate is false.
      search.Run(On(candidate), LongestUsefulChain(chain_base, hints), Off(candidate));
      if (family.chains && search.Reached(Off(candidate))) {
        const int value = chain_base + ChainLengthBonus(search.LengthTo(Off(candidate)));
        if (hints.Wants(value)) {
          ExpertStep step = ChainStep(grid, family, family.chain, search.ChainTo(Off(candidate)), value);
          step.removed.push_back(CandidateOf(cell, digit));
          hints.Offer(std::move(step));
        }
      }
      // A loop closes when a strong partner of the candidate is reached off.
      search.Run(On(candidate), LongestUsefulLoop(loop_base, hints), -1, true);
      search.ForEachConsequence(Off(candidate), [&](int partner_on) {
        const int partner_off = Opposite(partner_on);
        if (!search.Reached(partner_off)) return;
        const std::vector<int> loop = search.ChainTo(partner_off);
        const int value = loop_base + LoopLengthBonus(static_cast<int>(loop.size()));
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
      // Off leads to on: the candidate is true.
      if (!family.chains) continue;
      search.Run(Off(candidate), LongestUsefulChain(chain_base, hints), On(candidate));
      if (search.Reached(On(candidate))) {
        const int value = chain_base + ChainLengthBonus(search.LengthTo(On(candidate)));
        if (hints.Wants(value)) {
          ExpertStep step = ChainStep(grid, family, family.chain, search.ChainTo(On(candidate)), value);
          step.cell = cell + 1;
          step.digit = digit;
          hints.Offer(std::move(step));
        }
      }
    }
  }
}

}  // namespace

void FindStaticChains(const CandidateGrid& grid, HintCollector& hints) {
  for (const ChainFamily& family : kFamilies) {

    StaticSearch search(grid, family.links);
    SearchFamily(grid, family, search, hints);
  }
}

}  // namespace korvani::expert
