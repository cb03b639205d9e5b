// Korvani Sudoku. Licensed under the MIT licence.
// The nested chains: when a dynamic chain's plain links are spent, the
// patterns and (from level 2) the chains of the grid it has reached may
// remove more candidates, as long as they rest on what the chain removed.
#include <algorithm>
#include <cstring>
#include <string>

#include "engine/expert/chain_patterns.h"
#include "engine/expert/chain_search.h"

namespace korvani::expert::chains {
namespace {

int UnitOfCause(Cause cause, int cell) {
  switch (cause) {
    case Cause::kBox:
      return BoxUnit(BoxOf(cell));
    case Cause::kRow:
      return RowUnit(RowOf(cell));
    default:
      return ColumnUnit(ColumnOf(cell));
  }
}

Cause CauseOfUnit(int unit) {
  switch (KindOfUnit(unit)) {
    case UnitKind::kBox:
      return Cause::kBox;
    case UnitKind::kRow:
      return Cause::kRow;
    default:
      return Cause::kColumn;
  }
}

// The candidates the source grid had and this one has not that a chain's
// "on" states rest on: a cell's other candidates for a state caused by its
// cell, the digit's other places in the unit otherwise.
std::vector<int> ChainParents(Graph& graph, int hint_index, const CandidateGrid& source,
                              const CandidateGrid& grid) {
  std::vector<int> keys;
  auto add = [&](int cell, int digit) {
    if (source.Has(cell, digit) && !grid.Has(cell, digit)) {
      const int key = KeyOf(cell, digit);
      if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
    }
  };
  const ChainHint& hint = graph.Hint(hint_index);
  const HintKind kind = hint.kind;
  const int unit = hint.unit;
  const std::vector<std::int32_t> targets = hint.targets;
  for (int target : targets) {
    const std::vector<int> chain = graph.Chain(target);
    for (int n : chain) {
      const Node state = graph.At(n);
      Cause cause = state.cause;
      bool known = cause != Cause::kAssumed;
      if (!known && kind == HintKind::kCell) {
        cause = Cause::kCell;
        known = true;
      } else if (!known && kind == HintKind::kRegion) {
        cause = CauseOfUnit(unit);
        known = true;
      }
      if (!state.on || !known || cause == Cause::kInner) continue;
      if (cause == Cause::kCell) {
        for (int d = 1; d <= 9; ++d) add(state.cell, d);
      } else {
        for (int at : kUnitCells[UnitOfCause(cause, state.cell)]) add(at, state.digit);
      }
    }
  }
  return keys;
}

// The order a hash map keyed by cell index lists cells in: by the cell's
// bucket (its index modulo the table size, which grows with the number of
// cells), then in the order added. The inner removals are made in it.
std::vector<Candidate> HashOrder(const std::vector<Candidate>& removed) {
  std::vector<int> cells;
  for (const Candidate& c : removed) {
    if (std::find(cells.begin(), cells.end(), c.cell - 1) == cells.end())
      cells.push_back(c.cell - 1);
  }
  int table = 16;
  while (static_cast<int>(cells.size()) > table * 3 / 4) table *= 2;
  std::stable_sort(cells.begin(), cells.end(),
                   [&](int a, int b) { return (a & (table - 1)) < (b & (table - 1)); });
  std::vector<Candidate> ordered;
  for (int cell : cells) {
    for (int digit = 1; digit <= 9; ++digit) {
      for (const Candidate& c : removed) {
        if (c.cell - 1 == cell && c.digit == digit) {
          ordered.push_back(c);
          break;
        }
      }
    }
  }
  return ordered;
}

}  // namespace

void ChainSearch::Inner(const CandidateGrid& work, const CandidateGrid& source, const NodeSet& off,
                        std::vector<int>& out) {
  out.clear();
  // The same grid reached from another assumption finds the same inner
  // deductions: they are worked out once.
  std::string grid_key(kCellCount * sizeof(Digits), '\0');
  for (int cell = 0; cell < kCellCount; ++cell) {
    const Digits digits = work.Candidates(cell);
    std::memcpy(grid_key.data() + cell * sizeof(Digits), &digits, sizeof(Digits));
  }
  InnerRecipe* known = nullptr;
  if (auto it = inner_cache_.find(grid_key); it != inner_cache_.end()) known = &it->second;
  InnerRecipe recipe;
  // Turns the removals of deduction `hint` into states resting on `parents`.
  auto add = [&](int hint, const std::vector<int>& parents) {
    if (known == nullptr) recipe.emplace_back(hint, parents);
    for (const Candidate& c : HashOrder(graph_.Hint(hint).removed)) {
      const int node = graph_.AddNode(c.cell - 1, c.digit, false, Cause::kInner);
      graph_.At(node).inner = hint;
      for (int key : parents) {
        const int parent = off.Get(key);
        if (parent >= 0) graph_.AddParent(parent);
      }
      out.push_back(node);
    }
  };
  if (known != nullptr) {
    for (const auto& [hint, parents] : *known) add(hint, parents);
    return;
  }
  for (int rule = 0; rule < 4 && out.empty(); ++rule) {
    for (PatternFinding& found : FindPatterns(rule, work, source, mode_.earlier_rules_exhausted)) {
      if (found.parents.empty()) continue;
      ChainHint hint;
      hint.kind = HintKind::kPattern;
      hint.removed = found.step.removed;
      hint.pattern = std::move(found.step);
      add(graph_.AddHint(std::move(hint)), found.parents);
    }
  }
  if (!out.empty()) {
    inner_cache_.emplace(std::move(grid_key), std::move(recipe));
    return;
  }
  // Then the nested chains, one kind after the other.
  std::vector<ChainMode> nested;
  if (mode_.level < 4) {
    if (mode_.level >= 2) nested.push_back(ChainMode{});
    if (mode_.level >= 3) nested.push_back(ChainMode{.multiple = true});
  } else {
    nested.push_back(ChainMode{.multiple = true, .dynamic = true, .level = mode_.nesting_limit});
  }
  for (const ChainMode& mode : nested) {
    if (!out.empty() || stop_.stop_requested()) break;
    std::vector<int> hints;
    ChainSearch inner(graph_, mode, stop_);
    // Loops and chains that ran on the plain grid found nothing there.
    if (mode_.earlier_rules_exhausted && mode.Unary()) inner.SetOnlyNewLinks(&source);
    if (!inner.Run(
            work, [&](int hint) { hints.push_back(hint); }, [] {})) {
      stopped_ = true;
      return;
    }
    // Easiest first; of deductions removing the same candidates, the first.
    std::vector<std::pair<double, int>> keyed;
    for (int hint : hints) keyed.emplace_back(HintDifficulty(graph_, hint), hint);
    std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
      if (a.first != b.first) return a.first < b.first;
      const int ca = graph_.Complexity(a.second);
      const int cb = graph_.Complexity(b.second);
      if (ca != cb) return ca < cb;
      return SortKey(graph_.Hint(a.second)) < SortKey(graph_.Hint(b.second));
    });
    std::vector<std::vector<Candidate>> seen;
    for (const auto& [difficulty, hint] : keyed) {
      std::vector<Candidate> removed = graph_.Hint(hint).removed;
      std::sort(removed.begin(), removed.end(), [](const Candidate& a, const Candidate& b) {
        return a.cell != b.cell ? a.cell < b.cell : a.digit < b.digit;
      });
      if (std::find(seen.begin(), seen.end(), removed) != seen.end()) continue;
      seen.push_back(std::move(removed));
      const std::vector<int> parents = ChainParents(graph_, hint, source, work);
      if (!parents.empty()) add(hint, parents);
    }
  }
  if (!stop_.stop_requested()) inner_cache_.emplace(std::move(grid_key), std::move(recipe));
}

}  // namespace korvani::expert::chains
