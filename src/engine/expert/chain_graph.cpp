// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/expert/chain_graph.h"

#include <algorithm>

namespace korvani::expert::chains {

Graph::Graph() : sets_(std::make_unique<NodeSetPool>()) {}
Graph::~Graph() = default;

const std::vector<int>& Graph::Chain(int node) {
  if (++run_ == 0) {
    std::fill(stamp_.begin(), stamp_.end(), 0u);
    run_ = 1;
  }
  chain_.clear();
  level_.assign(1, node);
  while (!level_.empty()) {
    next_.clear();
    for (int n : level_) {
      const Node& state = At(n);
      const std::size_t slot = static_cast<std::size_t>(state.Key() * 2 + (state.on ? 1 : 0));
      if (stamp_[slot] == run_) continue;
      stamp_[slot] = run_;
      chain_.push_back(n);
      for (int i = 0; i < state.parent_count; ++i) next_.push_back(Parent(n, i));
    }
    level_.swap(next_);
  }
  return chain_;
}

namespace {

// A deduction's chains as candidate states, for telling whether two inner
// deductions are the same one met twice.
std::vector<int> Signature(Graph& graph, const ChainHint& hint) {
  std::vector<int> signature;
  for (int target : hint.targets) {
    const std::vector<int>& chain = graph.Chain(target);
    signature.push_back(static_cast<int>(chain.size()));
    for (int n : chain) signature.push_back(graph.At(n).Key() * 2 + (graph.At(n).on ? 1 : 0));
  }
  return signature;
}

}  // namespace

int Graph::Complexity(int hint_index) {
  if (hints_[static_cast<std::size_t>(hint_index)].complexity >= 0) {
    return hints_[static_cast<std::size_t>(hint_index)].complexity;
  }
  const HintKind kind = Hint(hint_index).kind;
  const std::vector<std::int32_t> targets = Hint(hint_index).targets;
  int flat = 0;
  std::vector<int> inner;
  for (std::size_t t = 0; t < targets.size(); ++t) {
    const std::vector<int>& chain = Chain(targets[t]);
    // A cycle counts once: its second target is the same loop reversed.
    if (kind != HintKind::kCycle || t == 0) flat += static_cast<int>(chain.size());
    for (int n : chain) {
      const int other = At(n).inner;
      if (other >= 0 && std::find(inner.begin(), inner.end(), other) == inner.end()) {
        inner.push_back(other);
      }
    }
  }
  int nested = 0;
  std::vector<std::vector<int>> seen;
  for (int other : inner) {
    std::vector<int> signature = Signature(*this, Hint(other));
    if (std::find(seen.begin(), seen.end(), signature) != seen.end()) continue;
    seen.push_back(std::move(signature));
    nested += Complexity(other);
  }
  hints_[static_cast<std::size_t>(hint_index)].complexity = flat + nested;
  return flat + nested;
}

double LengthDifficulty(int complexity) {
  double added = 0.0;
  int ceiling = 4;
  const int length = complexity - 2;
  bool odd = false;
  while (length > ceiling) {
    added += 0.1;
    ceiling = odd ? ceiling * 4 / 3 : ceiling * 3 / 2;
    odd = !odd;
  }
  return added;
}

}  // namespace korvani::expert::chains
