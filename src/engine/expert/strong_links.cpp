// Korvani Sudoku. Licensed under the MIT licence.
#include <vector>

#include "engine/expert/techniques.h"

namespace korvani::expert {
namespace {

// One end of a strong link: a cell, or a group of cells of one row or
// column within one box (some of the digit's places there).
bool IsNode(CellSet cells) {
  if (cells.Empty()) return false;
  if (!cells.HasSeveral()) return true;
  const int first = cells.First();
  const bool one_box = kUnitSets[BoxUnit(BoxOf(first))].Contains(cells);
  return one_box && (kUnitSets[RowUnit(RowOf(first))].Contains(cells) ||
                     kUnitSets[ColumnUnit(ColumnOf(first))].Contains(cells));
}

// A strong link of one digit: in `unit`, its places are exactly the cells
// of `from` and `to`, so if none of `from` holds it, `to` does.
struct Link {
  int unit;
  CellSet from;
  CellSet to;
};

std::vector<Link> StrongLinks(const CandidateGrid& grid, int digit, bool grouped) {
  std::vector<Link> links;
  for (int unit = 0; unit < kUnitCount; ++unit) {
    const CellSet places = grid.CellsWith(digit) & kUnitSets[unit];
    const int n = places.Count();
    if (n < 2 || (!grouped && n != 2) || n > 6) continue;
    std::vector<int> cells;
    for (int cell : places) cells.push_back(cell);
    // Every split of the places into two ends; the first cell's side
    // varies over all subsets, so each split is met once per direction.
    for (unsigned mask = 1; mask + 1 < (1u << n); ++mask) {
      CellSet from;
      for (int i = 0; i < n; ++i) {
        if ((mask >> i) & 1) from.Add(cells[static_cast<std::size_t>(i)]);
      }
      const CellSet to = places.AndNot(from);
      if (!IsNode(from) || !IsNode(to)) continue;
      links.push_back({unit, from, to});
    }
  }
  return links;
}

// Every cell of `a` sees every cell of `b`, and they share none.
bool Sees(CellSet a, CellSet b) {
  if (a.Intersects(b)) return false;
  for (int cell : a) {
    if (!kPeers[cell].Contains(b)) return false;
  }
  return true;
}

// The technique a chain of two or three strong links is: a group among its
// ends makes it grouped; two plain links are named by where they lie.
Technique ChainTechnique(const std::vector<const Link*>& chain, bool grouped) {
  if (chain.size() == 3) return Technique::kThreeStrongLinks;
  if (grouped) return Technique::kGroupedStrongLinks;
  const UnitKind first = KindOfUnit(chain[0]->unit);
  const UnitKind second = KindOfUnit(chain[1]->unit);
  if (first == UnitKind::kBox || second == UnitKind::kBox) return Technique::kTurbotFish;
  return first == second ? Technique::kSkyscraper : Technique::kTwoStringKite;
}

}  // namespace

void FindStrongLinkChains(const CandidateGrid& grid, int count, HintCollector& hints) {
  const int least = BaseValue(count == 2 ? Technique::kSkyscraper : Technique::kThreeStrongLinks);
  if (!hints.Wants(least)) return;
  for (int digit = 1; digit <= 9; ++digit) {
    const std::vector<Link> links = StrongLinks(grid, digit, true);
    // Chains of `count` strong links, each joined to the next by a weak
    // link; the digit goes from every cell that sees both ends.
    std::vector<const Link*> chain;
    auto extend = [&](auto&& self, CellSet used) -> bool {
      if (static_cast<int>(chain.size()) == count) {
        const CellSet start = chain.front()->from;
        const CellSet end = chain.back()->to;
        const CellSet targets = (grid.CellsWith(digit) & CommonPeers(start | end)).AndNot(used);
        if (targets.Empty()) return false;
        bool grouped = false;
        for (const Link* link : chain) grouped |= link->from.HasSeveral() || link->to.HasSeveral();
        const Technique technique = ChainTechnique(chain, grouped);
        // A group among three links costs three tenths more.
        const int value = BaseValue(technique) + (grouped && count == 3 ? 3 : 0);
        if (!hints.Wants(value)) return false;
        ExpertStep step;
        step.technique = technique;
        step.value = value;
        step.digit = digit;
        step.digits = DigitBit(digit);
        if (grouped && count == 3) step.variant = "grouped";
        step.cells = OneBased(used);
        for (const Link* link : chain) {
          step.units.push_back(link->unit);
          step.links.push_back({OneBased(link->from), OneBased(link->to)});
        }
        for (int cell : targets) step.removed.push_back(CandidateOf(cell, digit));
        hints.Offer(std::move(step));
        // Keep looking unless nothing of the family can be easier.
        return !hints.Wants(least);
      }
      for (const Link& link : links) {
        if (link.from.Intersects(used) || link.to.Intersects(used)) continue;
        if (!chain.empty() &&
            (chain.back()->unit == link.unit || !Sees(chain.back()->to, link.from))) {
          continue;
        }
        chain.push_back(&link);
        const bool done = self(self, used | link.from | link.to);
        chain.pop_back();
        if (done) return true;
      }
      return false;
    };
    if (extend(extend, CellSet())) return;
  }
}

}  // namespace korvani::expert
