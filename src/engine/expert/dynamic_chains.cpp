// Korvani Sudoku. Licensed under the MIT licence.
// Forcing chains from every candidate of a cell, or every place of a digit
// in a unit: Nishio, cell and region forcing chains, and the dynamic chains
// that make their removals as they go.
#include <memory>
#include <optional>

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
    LinkTable both;
    both.Build(grid, true, true);
    LinkTable one_kind;
    for (const auto& [y_links, x_links] : kinds) {
      // Nothing of this kind can count when even its shortest would not.
      if (Limit(x_links && y_links ? 7.0 : 6.5) < 0) continue;
      if (!(y_links && x_links)) one_kind.Keep(both, y_links, x_links);
      const LinkTable& table = y_links && x_links ? both : one_kind;
      const std::vector<std::uint8_t> reaching =
          ReachingNewLinks(table, new_links_from_, y_links, x_links);
      auto reaches = [&](int cell, int digit, bool on) {
        return reaching.empty() ||
               reaching[static_cast<std::size_t>(KeyOf(cell, digit) * 2 + (on ? 1 : 0))] != 0;
      };
      for (int cell : grid.OpenCells()) {
        if (stop_.stop_requested()) return false;
        if (DigitCount(grid.Candidates(cell)) < 2) continue;
        for (Digits rest = grid.Candidates(cell); rest != 0; rest &= rest - 1) {
          const int digit = FirstDigit(rest);
          const bool from_on = reaches(cell, digit, true);
          const bool from_off = reaches(cell, digit, false);
          if (!from_on && !from_off) continue;
          Unary(table, cell, digit, y_links, x_links, from_on, from_off);
          between();
        }
      }
    }
    return true;
  }
  // What each "on" assumption leads to is kept: a region's chains follow
  // the same assumptions as its cells' own. The graph is let go between
  // cells once it holds many states.
  outcomes_.clear();
  outcomes_.resize(kKeyCount);
  for (int cell : grid.OpenCells()) {
    if (stop_.stop_requested() || stopped_) return false;
    const int count = DigitCount(grid.Candidates(cell));
    if (count > 2 || (count > 1 && mode_.dynamic)) {
      CellChains(cell);
      if (graph_.NodeCount() > kKeptStates) {
        for (auto& outcome : outcomes_) outcome.reset();
        inner_cache_.clear();
        between();
      }
    }
  }
  outcomes_.clear();
  inner_cache_.clear();
  return !stopped_;
}

ChainSearch::Outcome& ChainSearch::OnOutcome(int cell, int digit) {
  std::unique_ptr<Outcome>& slot = outcomes_[static_cast<std::size_t>(KeyOf(cell, digit))];
  if (!slot) {
    slot = std::make_unique<Outcome>(Outcome{graph_.Sets().Take(), graph_.Sets().Take()});
    slot->start = graph_.AddNode(cell, digit, true, Cause::kAssumed);
    slot->on->Add(graph_, slot->start);
    slot->clashed = Follow(*slot->on, *slot->off, slot->clash_on, slot->clash_off);
  }
  return *slot;
}

void ChainSearch::CellChains(int cell) {
  const CandidateGrid& grid = *grid_;
  const int count = DigitCount(grid.Candidates(cell));
  std::vector<const Outcome*> outcomes;
  std::optional<NodeSetPool::Lease> cell_on;
  std::optional<NodeSetPool::Lease> cell_off;
  for (Digits rest = grid.Candidates(cell); rest != 0; rest &= rest - 1) {
    const int digit = FirstDigit(rest);
    const Outcome& on = OnOutcome(cell, digit);
    if (stopped_) return;
    const int off = graph_.AddNode(cell, digit, false, Cause::kAssumed);
    const bool reductions = count >= 3 && !mode_.nishio && mode_.dynamic;
    const bool contradictions = mode_.dynamic || mode_.nishio;
    Binary(on, off, reductions, contradictions);
    if (stopped_) return;
    if (!mode_.nishio) RegionChains(cell, digit, on);
    if (stopped_) return;
    outcomes.push_back(&on);
    if (!cell_on) {
      cell_on.emplace(graph_.Sets().Take());
      cell_off.emplace(graph_.Sets().Take());
      **cell_on = *on.on;
      **cell_off = *on.off;
    } else {
      (*cell_on)->RetainAll(*on.on);
      (*cell_off)->RetainAll(*on.off);
    }
  }
  if (mode_.nishio || !(count == 2 || (mode_.multiple && count > 2))) return;
  std::vector<const NodeSet*> on_outcomes;
  std::vector<const NodeSet*> off_outcomes;
  for (const Outcome* outcome : outcomes) {
    on_outcomes.push_back(outcome->on.get());
    off_outcomes.push_back(outcome->off.get());
  }
  for (int target : (*cell_on)->Order()) ChoiceHint(HintKind::kCell, cell, 0, target, on_outcomes);
  for (int target : (*cell_off)->Order())
    ChoiceHint(HintKind::kCell, cell, 0, target, off_outcomes);
}

void ChainSearch::Binary(const Outcome& on, int off, bool reductions, bool contradictions) {
  const NodeSet& on_to_on = *on.on;
  const NodeSet& on_to_off = *on.off;
  auto off_to_on_lease = graph_.Sets().Take();
  auto off_to_off_lease = graph_.Sets().Take();
  NodeSet& off_to_on = *off_to_on_lease;
  NodeSet& off_to_off = *off_to_off_lease;
  // An assumption that leads to a clash is false; its opposite, true.
  if (on.clashed && contradictions)
    BinaryHint(on.clash_on, on.clash_off, on.start, on.start, true, false);
  int clash_on = -1;
  int clash_off = -1;
  off_to_off.Add(graph_, off);
  if (Follow(off_to_on, off_to_off, clash_on, clash_off) && contradictions) {
    BinaryHint(clash_on, clash_off, off, off, true, true);
  }
  if (!reductions) return;
  // What both the assumption and its opposite lead to holds.
  for (int from_on : on_to_on.Order()) {
    const int from_off = off_to_on.Get(graph_.At(from_on).Key());
    if (from_off >= 0) BinaryHint(from_on, from_off, on.start, from_on, false, true);
  }
  for (int from_on : on_to_off.Order()) {
    const int from_off = off_to_off.Get(graph_.At(from_on).Key());
    if (from_off >= 0) BinaryHint(from_on, from_off, off, from_off, false, false);
  }
}

void ChainSearch::RegionChains(int cell, int digit, const Outcome& own) {
  const NodeSet& on_to_on = *own.on;
  const NodeSet& on_to_off = *own.off;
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
    std::vector<const NodeSet*> on_outcomes;
    std::vector<const NodeSet*> off_outcomes;
    auto region_on = graph_.Sets().Take();
    auto region_off = graph_.Sets().Take();
    *region_on = on_to_on;
    *region_off = on_to_off;
    for (int at : kUnitCells[unit]) {
      if (!places.Has(at)) continue;
      const Outcome& outcome = at == cell ? own : OnOutcome(at, digit);
      if (stopped_) return;
      if (at != cell) {
        region_on->RetainAll(*outcome.on);
        region_off->RetainAll(*outcome.off);
      }
      on_outcomes.push_back(outcome.on.get());
      off_outcomes.push_back(outcome.off.get());
    }
    for (int target : region_on->Order()) {
      ChoiceHint(HintKind::kRegion, unit, digit, target, on_outcomes);
    }
    for (int target : region_off->Order()) {
      ChoiceHint(HintKind::kRegion, unit, digit, target, off_outcomes);
    }
  }
}

bool ChainSearch::Follow(NodeSet& on, NodeSet& off, int& clash_on, int& clash_off) {
  const CandidateGrid& source = *grid_;
  CandidateGrid work = source;
  Queue pending_on(on.Order());
  Queue pending_off(off.Order());
  const bool y_links = !mode_.nishio;
  Links& links = follow_links_;
  std::vector<int>& made = follow_made_;
  for (;;) {
    if (stop_.stop_requested()) {
      stopped_ = true;
      return false;
    }
    if (!pending_on.empty()) {
      const int node = pending_on.Pop();
      OnToOff(work, node, y_links, links);
      for (const Link& link : links) {
        const int key = KeyOf(link.cell, link.digit);
        if (on.Has(key)) {
          clash_on = on.Get(key);
          clash_off = MakeOff(link, node);
          return true;
        }
        if (off.Has(key)) continue;
        const int next = MakeOff(link, node);
        off.Add(graph_, next);
        pending_off.push_back(next);
      }
      continue;
    }
    if (!pending_off.empty()) {
      const int node = pending_off.Pop();
      OffToOn(work, node, y_links, true, links);
      // The states are made on the grid as it was before this removal.
      made.clear();
      for (const Link& link : links) {
        const int key = KeyOf(link.cell, link.digit);
        const bool needed = off.Has(key) || !on.Has(key);
        made.push_back(needed ? MakeOn(link, node, work, mode_.dynamic ? &source : nullptr, off)
                              : -1);
      }
      if (mode_.dynamic) work.Eliminate(graph_.At(node).cell, graph_.At(node).digit);
      for (std::size_t i = 0; i < links.size(); ++i) {
        const int key = KeyOf(links[i].cell, links[i].digit);
        if (off.Has(key)) {
          clash_on = made[i];
          clash_off = off.Get(key);
          return true;
        }
        if (made[i] >= 0 && on.Add(graph_, made[i])) pending_on.push_back(made[i]);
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
  hint.technique =
      kind == HintKind::kCell
          ? (dynamic ? Technique::kDynamicCellForcingChains : Technique::kCellForcingChains)
          : (dynamic ? Technique::kDynamicRegionForcingChains : Technique::kRegionForcingChains);
  Emit(std::move(hint));
}

void ChainSearch::Emit(ChainHint hint) {
  if (hint.removed.empty()) return;
  if (!mode_.Unary()) hint.base = ModeDifficulty(mode_);
  hint.level = mode_.level;
  (*take_)(graph_.AddHint(std::move(hint)));
}

}  // namespace korvani::expert::chains
