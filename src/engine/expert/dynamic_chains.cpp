// Korvani Sudoku. Licensed under the MIT licence.
// Forcing chains from every candidate of a cell, or every place of a digit
// in a unit: Nishio, cell and region forcing chains, and the dynamic chains
// that make their removals as they go.
#include <deque>
#include <memory>

#include "engine/expert/chain_search.h"

namespace korvani::expert::chains {

double ModeDifficulty(const ChainMode& mode) {
  if (mode.level > 0) return 8.5 + 0.5 * mode.level;
  if (mode.nishio) return 7.5;
  if (mode.dynamic) return 8.5;
  return 8.0;
}

bool ChainSearch::Run(const CandidateGrid& grid, const Take& take, const Between& between) {
  grid_ = &grid;
  take_ = &take;
  stopped_ = false;
  if (mode_.Unary()) {
    // X-loops first, then Y-loops, then loops and chains mixing both.
    const bool kinds[3][2] = {{false, true}, {true, false}, {true, true}};
    for (const auto& [y_links, x_links] : kinds) {
      for (int cell : grid.OpenCells()) {
        if (stop_.stop_requested()) return false;
        if (DigitCount(grid.Candidates(cell)) < 2) continue;
        for (Digits rest = grid.Candidates(cell); rest != 0; rest &= rest - 1) {
          Unary(cell, FirstDigit(rest), y_links, x_links);
          between();
        }
      }
    }
    return true;
  }
  for (int cell : grid.OpenCells()) {
    if (stop_.stop_requested() || stopped_) return false;
    const int count = DigitCount(grid.Candidates(cell));
    if (count > 2 || (count > 1 && mode_.dynamic)) {
      CellChains(cell);
      between();
    }
  }
  return !stopped_;
}

void ChainSearch::CellChains(int cell) {
  const CandidateGrid& grid = *grid_;
  const int count = DigitCount(grid.Candidates(cell));
  std::vector<std::unique_ptr<NodeSet>> to_on(10);
  std::vector<std::unique_ptr<NodeSet>> to_off(10);
  std::unique_ptr<NodeSet> cell_on;
  std::unique_ptr<NodeSet> cell_off;
  for (Digits rest = grid.Candidates(cell); rest != 0; rest &= rest - 1) {
    const int digit = FirstDigit(rest);
    const int on = graph_.AddNode(cell, digit, true, Cause::kAssumed);
    const int off = graph_.AddNode(cell, digit, false, Cause::kAssumed);
    to_on[digit] = std::make_unique<NodeSet>();
    to_off[digit] = std::make_unique<NodeSet>();
    const bool reductions = count >= 3 && !mode_.nishio && mode_.dynamic;
    const bool contradictions = mode_.dynamic || mode_.nishio;
    Binary(on, off, *to_on[digit], *to_off[digit], reductions, contradictions);
    if (stopped_) return;
    if (!mode_.nishio) RegionChains(cell, digit, *to_on[digit], *to_off[digit]);
    if (!cell_on) {
      cell_on = std::make_unique<NodeSet>(*to_on[digit]);
      cell_off = std::make_unique<NodeSet>(*to_off[digit]);
    } else {
      cell_on->RetainAll(graph_, *to_on[digit]);
      cell_off->RetainAll(graph_, *to_off[digit]);
    }
  }
  if (mode_.nishio || !(count == 2 || (mode_.multiple && count > 2))) return;
  std::vector<const NodeSet*> on_outcomes;
  std::vector<const NodeSet*> off_outcomes;
  for (Digits rest = grid.Candidates(cell); rest != 0; rest &= rest - 1) {
    on_outcomes.push_back(to_on[FirstDigit(rest)].get());
    off_outcomes.push_back(to_off[FirstDigit(rest)].get());
  }
  for (int target : cell_on->Order()) ChoiceHint(HintKind::kCell, cell, 0, target, on_outcomes);
  for (int target : cell_off->Order()) ChoiceHint(HintKind::kCell, cell, 0, target, off_outcomes);
}

void ChainSearch::Binary(int on, int off, NodeSet& on_to_on, NodeSet& on_to_off,
                         bool reductions, bool contradictions) {
  NodeSet off_to_on;
  NodeSet off_to_off;
  int clash_on = -1;
  int clash_off = -1;
  on_to_on.Add(graph_, on);
  // An assumption that leads to a clash is false; its opposite, true.
  if (Follow(on_to_on, on_to_off, clash_on, clash_off) && contradictions) {
    BinaryHint(clash_on, clash_off, on, on, true, false);
  }
  off_to_off.Add(graph_, off);
  if (Follow(off_to_on, off_to_off, clash_on, clash_off) && contradictions) {
    BinaryHint(clash_on, clash_off, off, off, true, true);
  }
  if (!reductions) return;
  // What both the assumption and its opposite lead to holds.
  for (int from_on : on_to_on.Order()) {
    const int from_off = off_to_on.Get(graph_.At(from_on).Key());
    if (from_off >= 0) BinaryHint(from_on, from_off, on, from_on, false, true);
  }
  for (int from_on : on_to_off.Order()) {
    const int from_off = off_to_off.Get(graph_.At(from_on).Key());
    if (from_off >= 0) BinaryHint(from_on, from_off, off, from_off, false, false);
  }
}

void ChainSearch::RegionChains(int cell, int digit, const NodeSet& on_to_on,
                               const NodeSet& on_to_off) {
  const CandidateGrid& grid = *grid_;
  const int units[3] = {BoxUnit(BoxOf(cell)), RowUnit(RowOf(cell)), ColumnUnit(ColumnOf(cell))};
  for (int unit : units) {
    const CellSet places = grid.CellsWith(digit) & kUnitSets[unit];
    const int count = places.Count();
    if (!(count == 2 || (mode_.multiple && count > 2))) continue;
    // Each unit once: from its first place.
    int first = -1;
    for (int at : kUnitCells[unit]) {
      if (places.Has(at)) {
        first = at;
        break;
      }
    }
    if (first != cell) continue;
    std::vector<std::unique_ptr<NodeSet>> own;
    std::vector<const NodeSet*> on_outcomes;
    std::vector<const NodeSet*> off_outcomes;
    NodeSet region_on = on_to_on;
    NodeSet region_off = on_to_off;
    for (int at : kUnitCells[unit]) {
      if (!places.Has(at)) continue;
      if (at == cell) {
        on_outcomes.push_back(&on_to_on);
        off_outcomes.push_back(&on_to_off);
        continue;
      }
      auto other_on = std::make_unique<NodeSet>();
      auto other_off = std::make_unique<NodeSet>();
      other_on->Add(graph_, graph_.AddNode(at, digit, true, Cause::kAssumed));
      int clash_on = -1;
      int clash_off = -1;
      Follow(*other_on, *other_off, clash_on, clash_off);
      if (stopped_) return;
      region_on.RetainAll(graph_, *other_on);
      region_off.RetainAll(graph_, *other_off);
      on_outcomes.push_back(other_on.get());
      off_outcomes.push_back(other_off.get());
      own.push_back(std::move(other_on));
      own.push_back(std::move(other_off));
    }
    for (int target : region_on.Order()) {
      ChoiceHint(HintKind::kRegion, unit, digit, target, on_outcomes);
    }
    for (int target : region_off.Order()) {
      ChoiceHint(HintKind::kRegion, unit, digit, target, off_outcomes);
    }
  }
}

bool ChainSearch::Follow(NodeSet& on, NodeSet& off, int& clash_on, int& clash_off) {
  const CandidateGrid& source = *grid_;
  CandidateGrid work = source;
  std::deque<int> pending_on(on.Order().begin(), on.Order().end());
  std::deque<int> pending_off(off.Order().begin(), off.Order().end());
  const bool y_links = !mode_.nishio;
  std::vector<int> made;
  for (;;) {
    if (stop_.stop_requested()) {
      stopped_ = true;
      return false;
    }
    if (!pending_on.empty()) {
      const int node = pending_on.front();
      pending_on.pop_front();
      OnToOff(work, node, y_links, made);
      for (int next : made) {
        const int key = graph_.At(next).Key();
        if (on.Has(key)) {
          clash_on = on.Get(key);
          clash_off = next;
          return true;
        }
        if (off.Add(graph_, next)) pending_off.push_back(next);
      }
      continue;
    }
    if (!pending_off.empty()) {
      const int node = pending_off.front();
      pending_off.pop_front();
      OffToOn(work, node, mode_.dynamic ? &source : nullptr, off, y_links, true, made);
      if (mode_.dynamic) work.Eliminate(graph_.At(node).cell, graph_.At(node).digit);
      for (int next : made) {
        const int key = graph_.At(next).Key();
        if (off.Has(key)) {
          clash_on = next;
          clash_off = off.Get(key);
          return true;
        }
        if (on.Add(graph_, next)) pending_on.push_back(next);
      }
      continue;
    }
    if (mode_.level == 0) return false;
    Inner(work, source, off, made);
    bool added = false;
    for (int next : made) {
      if (off.Add(graph_, next)) {
        pending_off.push_back(next);
        added = true;
      }
    }
    if (!added) return false;
  }
}

void ChainSearch::BinaryHint(int dst_on, int dst_off, int source, int target, bool absurd,
                             bool place) {
  const Node state = graph_.At(target);
  ChainHint hint;
  hint.kind = HintKind::kBinary;
  hint.absurd = absurd;
  hint.targets = {dst_on, dst_off};
  hint.cell = graph_.At(source).cell;
  hint.digit = graph_.At(source).digit;
  hint.on = graph_.At(source).on;
  if (place) {
    for (Digits rest = grid_->Candidates(state.cell) & ~DigitBit(state.digit); rest != 0;
         rest &= rest - 1) {
      hint.removed.push_back(CandidateOf(state.cell, FirstDigit(rest)));
    }
  } else {
    hint.removed.push_back(CandidateOf(state.cell, state.digit));
  }
  hint.technique = mode_.nishio ? Technique::kNishio
                   : absurd     ? Technique::kContradictionForcingChains
                                : Technique::kDoubleForcingChains;
  Emit(std::move(hint));
}

void ChainSearch::ChoiceHint(HintKind kind, int cell_or_unit, int digit, int target,
                             const std::vector<const NodeSet*>& outcomes) {
  const Node state = graph_.At(target);
  ChainHint hint;
  hint.kind = kind;
  if (kind == HintKind::kCell) {
    hint.cell = cell_or_unit;
  } else {
    hint.unit = cell_or_unit;
    hint.digit = digit;
  }
  for (const NodeSet* outcome : outcomes) hint.targets.push_back(outcome->Get(state.Key()));
  if (state.on) {
    for (Digits rest = grid_->Candidates(state.cell) & ~DigitBit(state.digit); rest != 0;
         rest &= rest - 1) {
      hint.removed.push_back(CandidateOf(state.cell, FirstDigit(rest)));
    }
  } else {
    hint.removed.push_back(CandidateOf(state.cell, state.digit));
  }
  const bool dynamic = mode_.dynamic;
  hint.technique = kind == HintKind::kCell
                       ? (dynamic ? Technique::kDynamicCellForcingChains : Technique::kCellForcingChains)
                       : (dynamic ? Technique::kDynamicRegionForcingChains
                                  : Technique::kRegionForcingChains);
  Emit(std::move(hint));
}

void ChainSearch::Emit(ChainHint hint) {
  if (hint.removed.empty()) return;
  if (!mode_.Unary()) hint.base = ModeDifficulty(mode_);
  hint.level = mode_.level;
  (*take_)(graph_.AddHint(std::move(hint)));
}

}  // namespace korvani::expert::chains
