// Korvani Sudoku. Licensed under the MIT licence.
// The plain links of the chains: what a candidate turned on turns off, and
// what a candidate turned off turns on. The links are listed first and made
// into nodes only where the search keeps them, most being known already.
#include "engine/expert/chain_search.h"

namespace korvani::expert::chains {
namespace {

constexpr Cause kUnitCause[3] = {Cause::kBox, Cause::kRow, Cause::kColumn};

int UnitOfType(int type, int cell) {
  return type == 0   ? BoxUnit(BoxOf(cell))
         : type == 1 ? RowUnit(RowOf(cell))
                     : ColumnUnit(ColumnOf(cell));
}

}  // namespace

void ChainSearch::OnToOff(const CandidateGrid& grid, int node, bool y_links, Links& out) const {
  const Node& state = graph_.At(node);
  ListOnToOff(grid, state.cell, state.digit, y_links, out);
}

void ChainSearch::OffToOn(const CandidateGrid& grid, int node, bool y_links, bool x_links,
                          Links& out) const {
  const Node& state = graph_.At(node);
  ListOffToOn(grid, state.cell, state.digit, y_links, x_links, out);
}

void ChainSearch::ListOnToOff(const CandidateGrid& grid, int cell, int digit, bool y_links,
                              Links& out) {
  out.clear();
  if (y_links) {
    // The cell's other candidates.
    for (Digits rest = grid.Candidates(cell) & ~DigitBit(digit); rest != 0; rest &= rest - 1) {
      out.push_back({cell, FirstDigit(rest), Cause::kCell});
    }
  }
  // The digit's other places in the cell's box, then row, then column,
  // each once; a unit's cells in reading order.
  const CellSet places = grid.CellsWith(digit).AndNot(CellSet::Of(cell));
  const CellSet box = kUnitSets[BoxUnit(BoxOf(cell))];
  for (int other : places& box) out.push_back({other, digit, Cause::kBox});
  for (int other : (places & kUnitSets[RowUnit(RowOf(cell))]).AndNot(box)) {
    out.push_back({other, digit, Cause::kRow});
  }
  for (int other : (places & kUnitSets[ColumnUnit(ColumnOf(cell))]).AndNot(box)) {
    out.push_back({other, digit, Cause::kColumn});
  }
}

void ChainSearch::ListOffToOn(const CandidateGrid& grid, int cell, int digit, bool y_links,
                              bool x_links, Links& out) {
  out.clear();
  if (y_links && DigitCount(grid.Candidates(cell)) == 2) {
    const int other = FirstDigit(static_cast<Digits>(grid.Candidates(cell) & ~DigitBit(digit)));
    out.push_back({cell, other, Cause::kCell});
  }
  if (!x_links) return;
  for (int type = 0; type < 3; ++type) {
    const int unit = UnitOfType(type, cell);
    const CellSet others = (grid.CellsWith(digit) & kUnitSets[unit]).AndNot(CellSet::Of(cell));
    if (others.Empty() || others.HasSeveral()) continue;
    const int place = others.First();
    bool known = false;
    for (const Link& link : out) known |= link.cell == place && link.digit == digit;
    if (!known) out.push_back({place, digit, kUnitCause[type]});
  }
}

int ChainSearch::MakeOff(const Link& link, int parent) {
  const int node = graph_.AddNode(link.cell, link.digit, false, link.cause);
  graph_.AddParent(parent);
  return node;
}

int ChainSearch::MakeOn(const Link& link, int parent, const CandidateGrid& grid,
                        const CandidateGrid* source, const NodeSet& off) {
  const int node = graph_.AddNode(link.cell, link.digit, true, link.cause);
  graph_.AddParent(parent);
  if (source == nullptr) return node;
  // The states that turned off what the source grid had and this grid has
  // not also lead here: the "hidden" parents of a dynamic chain.
  auto add_removed = [&](int at, int d) {
    if (source->Has(at, d) && !grid.Has(at, d)) {
      const int removed = off.Get(KeyOf(at, d));
      if (removed >= 0) graph_.AddParent(removed);
    }
  };
  if (link.cause == Cause::kCell) {
    for (int d = 1; d <= 9; ++d) add_removed(link.cell, d);
  } else {
    const int type = link.cause == Cause::kBox ? 0 : link.cause == Cause::kRow ? 1 : 2;
    for (int at : kUnitCells[UnitOfType(type, link.cell)]) add_removed(at, link.digit);
  }
  return node;
}

}  // namespace korvani::expert::chains
