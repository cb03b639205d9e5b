// Korvani Sudoku. Licensed under the MIT licence.
// Loops and forcing chains from one assumption: X-cycles and X-chains (links
// of one digit), Y-cycles (bivalue cells), and the cycles and chains that
// mix both.
#include <algorithm>
#include <deque>

#include "engine/expert/chain_search.h"

namespace korvani::expert::chains {
namespace {

bool SameState(const Node& a, const Node& b) {
  return a.cell == b.cell && a.digit == b.digit && a.on == b.on;
}

}  // namespace

void ChainSearch::LoopHints(bool y_links, bool x_links) {
  const CandidateGrid& grid = *grid_;
  for (int cell : grid.OpenCells()) {
    if (stopped_) return;
    if (DigitCount(grid.Candidates(cell)) < 2) continue;
    for (Digits rest = grid.Candidates(cell); rest != 0; rest &= rest - 1) {
      Unary(cell, FirstDigit(rest), y_links, x_links);
    }
  }
}

void ChainSearch::Unary(int cell, int digit, bool y_links, bool x_links) {
  // A loop of bivalue cells can only start in one.
  if (!x_links && DigitCount(grid_->Candidates(cell)) > 2) return;
  std::vector<int> cycles;
  std::vector<int> chains;
  const int start_on = graph_.AddNode(cell, digit, true, Cause::kAssumed);
  {
    NodeSet on;
    NodeSet off;
    on.Add(graph_, start_on);
    Cycles(on, off, y_links, x_links, start_on, cycles);
  }
  if (x_links) {
    // An assumption that turns itself off, or (off) on.
    NodeSet on;
    NodeSet off;
    on.Add(graph_, start_on);
    ForcingChains(on, off, y_links, start_on, chains);
    const int start_off = graph_.AddNode(cell, digit, false, Cause::kAssumed);
    NodeSet on2;
    NodeSet off2;
    off2.Add(graph_, start_off);
    ForcingChains(on2, off2, y_links, start_off, chains);
  }
  for (int dst_on : cycles) CycleHint(dst_on, Reversed(dst_on), y_links, x_links);
  for (int target : chains) ForcingHint(target, y_links, x_links);
}

void ChainSearch::Cycles(NodeSet& on, NodeSet& off, bool y_links, bool x_links, int source,
                         std::vector<int>& cycles) {
  std::deque<int> pending_on(on.Order().begin(), on.Order().end());
  std::deque<int> pending_off(off.Order().begin(), off.Order().end());
  std::vector<int> made;
  const Node start = graph_.At(source);
  int length = 0;
  while (!pending_on.empty() || !pending_off.empty()) {
    ++length;
    while (!pending_on.empty()) {
      const int node = pending_on.front();
      pending_on.pop_front();
      OnToOff(*grid_, node, y_links, made);
      for (int next : made) {
        // Not back onto the way that led here.
        bool behind = false;
        for (int back = node; graph_.At(back).parent_count > 0 && !behind;) {
          back = graph_.Parent(back, 0);
          behind = SameState(graph_.At(back), graph_.At(next));
        }
        if (behind) continue;
        pending_off.push_back(next);
        off.Add(graph_, next);
      }
    }
    ++length;
    while (!pending_off.empty()) {
      const int node = pending_off.front();
      pending_off.pop_front();
      OffToOn(*grid_, node, nullptr, off, y_links, x_links, made);
      for (int next : made) {
        if (length >= 4 && SameState(graph_.At(next), start)) cycles.push_back(next);
        if (on.Add(graph_, next)) pending_on.push_back(next);
      }
    }
  }
}

void ChainSearch::ForcingChains(NodeSet& on, NodeSet& off, bool y_links, int source,
                                std::vector<int>& chains) {
  std::deque<int> pending_on(on.Order().begin(), on.Order().end());
  std::deque<int> pending_off(off.Order().begin(), off.Order().end());
  std::vector<int> made;
  const Node start = graph_.At(source);
  auto add_chain = [&](int node) {
    const bool known = std::any_of(chains.begin(), chains.end(), [&](int c) {
      return SameState(graph_.At(c), graph_.At(node));
    });
    if (!known) chains.push_back(node);
  };
  while (!pending_on.empty() || !pending_off.empty()) {
    while (!pending_on.empty()) {
      const int node = pending_on.front();
      pending_on.pop_front();
      OnToOff(*grid_, node, y_links, made);
      for (int next : made) {
        const Node& state = graph_.At(next);
        if (start.on && start.cell == state.cell && start.digit == state.digit) add_chain(next);
        if (off.Add(graph_, next)) pending_off.push_back(next);
      }
    }
    while (!pending_off.empty()) {
      const int node = pending_off.front();
      pending_off.pop_front();
      OffToOn(*grid_, node, nullptr, off, y_links, true, made);
      for (int next : made) {
        const Node& state = graph_.At(next);
        if (!start.on && start.cell == state.cell && start.digit == state.digit) add_chain(next);
        if (on.Add(graph_, next)) pending_on.push_back(next);
      }
    }
  }
}

// The loop through `node` read the other way: every state flipped, each
// following the one that came after it.
int ChainSearch::Reversed(int node) {
  std::vector<int> path;
  for (int n = node;; n = graph_.Parent(n, 0)) {
    path.push_back(n);
    if (graph_.At(n).parent_count == 0) break;
  }
  int previous = -1;
  for (int n : path) {
    const Node state = graph_.At(n);
    const int flipped = graph_.AddNode(state.cell, state.digit, !state.on, state.cause);
    if (previous >= 0) graph_.AddParent(previous);
    previous = flipped;
  }
  return previous;
}

void ChainSearch::CycleHint(int dst_on, int dst_off, bool y_links, bool x_links) {
  // The loop's cells; a candidate of the digit of a link, in a cell outside
  // the loop that sees both of the link's ends, goes.
  CellSet cells;
  for (int n = dst_on; graph_.At(n).parent_count > 0; n = graph_.Parent(n, 0)) {
    cells.Add(graph_.At(n).cell);
  }
  std::vector<int> forward;
  std::vector<int> backward;
  for (int n = dst_on; graph_.At(n).parent_count > 0; n = graph_.Parent(n, 0)) {
    const Node& state = graph_.At(n);
    for (int peer : (kPeers[state.cell] & grid_->CellsWith(state.digit)).AndNot(cells)) {
      std::vector<int>& side = state.on ? forward : backward;
      const int key = KeyOf(peer, state.digit);
      if (std::find(side.begin(), side.end(), key) == side.end()) side.push_back(key);
    }
  }
  ChainHint hint;
  hint.kind = HintKind::kCycle;
  hint.y_links = y_links;
  hint.x_links = x_links;
  hint.targets = {dst_on, dst_off};
  // Grouped by cell in the order the cells come.
  std::vector<int> cancel;
  for (int key : forward) {
    if (std::find(backward.begin(), backward.end(), key) != backward.end()) cancel.push_back(key);
  }
  std::vector<int> cell_order;
  for (int key : cancel) {
    if (std::find(cell_order.begin(), cell_order.end(), key / 9) == cell_order.end()) {
      cell_order.push_back(key / 9);
    }
  }
  for (int cell : cell_order) {
    for (int digit = 1; digit <= 9; ++digit) {
      if (std::find(cancel.begin(), cancel.end(), KeyOf(cell, digit)) != cancel.end()) {
        hint.removed.push_back(CandidateOf(cell, digit));
      }
    }
  }
  hint.technique = x_links && y_links ? Technique::kBidirectionalCycle
                   : y_links          ? Technique::kYCycle
                                      : Technique::kXCycle;
  hint.base = x_links && y_links ? 7.0 : 6.5;
  Emit(std::move(hint));
}

void ChainSearch::ForcingHint(int target, bool y_links, bool x_links) {
  const Node state = graph_.At(target);
  ChainHint hint;
  hint.kind = HintKind::kForcing;
  hint.y_links = y_links;
  hint.x_links = x_links;
  hint.targets = {target};
  if (!state.on) {
    hint.removed.push_back(CandidateOf(state.cell, state.digit));
  } else {
    for (Digits rest = grid_->Candidates(state.cell) & ~DigitBit(state.digit); rest != 0;
         rest &= rest - 1) {
      hint.removed.push_back(CandidateOf(state.cell, FirstDigit(rest)));
    }
  }
  hint.technique = x_links && y_links ? Technique::kForcingChain : Technique::kXChain;
  hint.base = x_links && y_links ? 7.0 : 6.6;
  Emit(std::move(hint));
}

}  // namespace korvani::expert::chains
