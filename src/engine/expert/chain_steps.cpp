// Korvani Sudoku. Licensed under the MIT licence.
// The chain rules as the solve sees them: the easiest deduction a search
// makes, as a step with its branches and the inner deductions it used.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/expert/chain_search.h"
#include "engine/expert/chains.h"

namespace korvani::expert {
namespace chains {

double HintDifficulty(Graph& graph, int hint) {
  return graph.Hint(hint).base + LengthDifficulty(graph.Complexity(hint));
}

int SortKey(const ChainHint& hint) {
  switch (hint.kind) {
    case HintKind::kCycle:
    case HintKind::kForcing:
      return hint.x_links && hint.y_links ? 4 : hint.y_links ? 3 : 2;
    case HintKind::kBinary:
      return hint.absurd ? 7 : 1;
    case HintKind::kCell:
      return 5;
    case HintKind::kRegion:
      return 6;
    default:
      return 0;
  }
}

namespace {

// How deep the explanation follows inner deductions inside inner ones.
constexpr int kInnerDepth = 2;

ExpertStep ToStep(Graph& graph, int hint_index, int depth);

// The states from the assumption to `target`, each following the first of
// its causes.
std::vector<int> Branch(const Graph& graph, int target) {
  std::vector<int> path;
  for (int n = target;; n = graph.Parent(n, 0)) {
    path.push_back(n);
    if (graph.At(n).parent_count == 0) break;
  }
  std::reverse(path.begin(), path.end());
  return path;
}

// The candidate the deduction decides, if it decides one: its conclusion
// is a candidate turned on.
int DecidedNode(const ChainHint& hint) {
  switch (hint.kind) {
    case HintKind::kForcing:
    case HintKind::kCell:
    case HintKind::kRegion:
    case HintKind::kBinary:
      return hint.targets.empty() ? -1 : hint.targets[0];
    default:
      return -1;
  }
}

ExpertStep ToStep(Graph& graph, int hint_index, int depth) {
  const ChainHint hint = graph.Hint(hint_index);
  if (hint.kind == HintKind::kPattern) return hint.pattern;
  ExpertStep step;
  step.technique = hint.technique;
  step.nesting = hint.level;
  const double difficulty = HintDifficulty(graph, hint_index);
  step.value = static_cast<int>(std::lround(difficulty * 10));
  step.chain_length = graph.Complexity(hint_index);
  step.removed = hint.removed;
  if (hint.kind == HintKind::kBinary && hint.absurd) {
    // A contradiction decides its assumption's opposite.
    if (!hint.on) {
      step.cell = hint.cell + 1;
      step.digit = hint.digit;
    }
  } else if (const int decided = DecidedNode(hint); decided >= 0 && graph.At(decided).on) {
    step.cell = graph.At(decided).cell + 1;
    step.digit = graph.At(decided).digit;
  }
  if (hint.kind == HintKind::kCell) step.cells = {hint.cell + 1};
  if (hint.kind == HintKind::kRegion) {
    step.unit = hint.unit;
    step.unit_kind = KindOfUnit(hint.unit);
    step.digit = step.digit != 0 ? step.digit : hint.digit;
  }
  std::vector<int> inner_hints;
  const std::size_t branches = hint.kind == HintKind::kCycle ? 1 : hint.targets.size();
  for (std::size_t t = 0; t < branches; ++t) {
    std::vector<ChainNode> nodes;
    for (int n : Branch(graph, hint.targets[t])) {
      const Node& state = graph.At(n);
      ChainNode node{state.cell + 1, state.digit, state.on};
      if (state.inner >= 0 && depth < kInnerDepth) {
        auto at = std::find(inner_hints.begin(), inner_hints.end(), state.inner);
        node.via = static_cast<int>(at - inner_hints.begin());
        if (at == inner_hints.end()) inner_hints.push_back(state.inner);
      }
      nodes.push_back(node);
    }
    step.branches.push_back(std::move(nodes));
  }
  for (int inner : inner_hints) step.inner.push_back(ToStep(graph, inner, depth + 1));
  return step;
}

}  // namespace
}  // namespace chains

StepFound FindChains(const CandidateGrid& grid, const chains::ChainMode& mode,
                     const RuleContext& context, bool* cancelled) {
  chains::Graph graph;
  chains::ChainSearch search(graph, mode, context.stop);
  StepFound best;
  double best_difficulty = 0;
  int best_complexity = 0;
  int best_key = 0;
  // Once a deduction is in hand, one resting on more states can only beat
  // it while its length does not push its value higher.
  search.SetBound([&](double base) {
    if (!best) return std::numeric_limits<int>::max();
    auto may_win = [&](int complexity) {
      const double difficulty = base + chains::LengthDifficulty(complexity);
      return difficulty < best_difficulty ||
             (difficulty == best_difficulty && complexity <= best_complexity);
    };
    if (!may_win(0)) return -1;
    int low = 0;
    int high = 1 << 20;
    while (low < high) {
      const int middle = low + (high - low + 1) / 2;
      if (may_win(middle)) {
        low = middle;
      } else {
        high = middle - 1;
      }
    }
    return low;
  });
  const bool finished = search.Run(
      grid,
      [&](int hint) {
        const double difficulty = chains::HintDifficulty(graph, hint);
        const int complexity = graph.Complexity(hint);
        const int key = chains::SortKey(graph.Hint(hint));
        if (best) {
          if (difficulty > best_difficulty) return;
          if (difficulty == best_difficulty) {
            if (complexity > best_complexity) return;
            if (complexity == best_complexity && key >= best_key) return;
          }
        }
        best = chains::ToStep(graph, hint, 0);
        best_difficulty = difficulty;
        best_complexity = complexity;
        best_key = key;
      },
      [&] { graph.Clear(); });
  if (!finished) {
    if (cancelled != nullptr) *cancelled = true;
    return std::nullopt;
  }
  return best;
}

}  // namespace korvani::expert
