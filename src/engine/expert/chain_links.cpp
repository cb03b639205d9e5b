// Korvani Sudoku. Licensed under the MIT licence.
// The plain links of the chains: what a candidate turned on turns off, and
// what a candidate turned off turns on.
#include <algorithm>

#include "engine/expert/chain_search.h"

namespace korvani::expert::chains {
namespace {

constexpr Cause kUnitCause[3] = {Cause::kBox, Cause::kRow, Cause::kColumn};

int UnitOfType(int type, int cell) {
  return type == 0 ? BoxUnit(BoxOf(cell)) : type == 1 ? RowUnit(RowOf(cell)) : ColumnUnit(ColumnOf(cell));
}

}  // namespace

void ChainSearch::OnToOff(const CandidateGrid& grid, int node, bool y_links,
                          std::vector<int>& out) {
  out.clear();
  const Node state = graph_.At(node);
  const int cell = state.cell;
  const int digit = state.digit;
  if (y_links) {
    // The cell's other candidates.
    for (Digits rest = grid.Candidates(cell) & ~DigitBit(digit); rest != 0; rest &= rest - 1) {
      out.push_back(graph_.AddNode(cell, FirstDigit(rest), false, Cause::kCell));
      graph_.AddParent(node);
    }
  }
  // The digit's other places in the cell's box, row and column, each once.
  CellSet done = CellSet::Of(cell);
  for (int type = 0; type < 3; ++type) {
    for (int other : kUnitCells[UnitOfType(type, cell)]) {
      if (done.Has(other) || !grid.Has(other, digit)) continue;
      done.Add(other);
      out.push_back(graph_.AddNode(other, digit, false, kUnitCause[type]));
      graph_.AddParent(node);
    }
  }
}

void ChainSearch::OffToOn(const CandidateGrid& grid, int node, const CandidateGrid* source,
                          const NodeSet& off, bool y_links, bool x_links,
                          std::vector<int>& out) {
  out.clear();
  const Node state = graph_.At(node);
  const int cell = state.cell;
  const int digit = state.digit;
  // The states that turned off what the source grid had and this grid has
  // not also lead here: the "hidden" parents of a dynamic chain.
  auto add_removed = [&](int at, int d) {
    if (source != nullptr && source->Has(at, d) && !grid.Has(at, d)) {
      const int parent = off.Get(KeyOf(at, d));
      if (parent >= 0) graph_.AddParent(parent);
    }
  };
  if (y_links && DigitCount(grid.Candidates(cell)) == 2) {
    const int other = FirstDigit(static_cast<Digits>(grid.Candidates(cell) & ~DigitBit(digit)));
    out.push_back(graph_.AddNode(cell, other, true, Cause::kCell));
    graph_.AddParent(node);
    for (int d = 1; d <= 9; ++d) add_removed(cell, d);
  }
  if (!x_links) return;
  for (int type = 0; type < 3; ++type) {
    const int unit = UnitOfType(type, cell);
    const CellSet others = (grid.CellsWith(digit) & kUnitSets[unit]).AndNot(CellSet::Of(cell));
    if (others.Empty() || others.HasSeveral()) continue;
    const int place = others.First();
    const bool known = std::any_of(out.begin(), out.end(), [&](int n) {
      return graph_.At(n).cell == place && graph_.At(n).digit == digit;
    });
    if (known) continue;
    out.push_back(graph_.AddNode(place, digit, true, kUnitCause[type]));
    graph_.AddParent(node);
    for (int at : kUnitCells[unit]) add_removed(at, digit);
  }
}

}  // namespace korvani::expert::chains
