// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <deque>
#include <functional>
#include <stop_token>
#include <vector>

#include "engine/expert/candidate_grid.h"
#include "engine/expert/chain_graph.h"
#include "engine/expert/techniques.h"

namespace korvani::expert::chains {

// Which chains a search looks for.
struct ChainMode {
  // Cell and region forcing chains: every candidate of a cell, or every
  // place of a digit in a unit, leads to the same conclusion.
  bool multiple = false;
  // The assumptions' removals are made as the chain goes, so that a cell
  // or unit left with one candidate turns it on.
  bool dynamic = false;
  // One digit at a time, to a contradiction (Nishio).
  bool nishio = false;
  // 1: the chains also use pointing, claiming, naked and hidden pairs and
  // X-Wings; 2: also forcing chains; 3: also multiple forcing chains;
  // 4: also dynamic forcing chains of `nesting_limit`.
  int level = 0;
  int nesting_limit = 0;

  // Neither multiple nor dynamic: loops and forcing chains of one
  // assumption.
  bool Unary() const { return !multiple && !dynamic; }
};

// The base value of the deductions a search of `mode` makes (multiple and
// dynamic searches; loops and forcing chains have their own).
double ModeDifficulty(const ChainMode& mode);

// The scale's value of a deduction, its length included.
double HintDifficulty(Graph& graph, int hint);
// Which of two deductions of equal value the scale's solver prefers: the
// lower key.
int SortKey(const ChainHint& hint);

// Looks for the chains of one mode, following the order and the rules of
// the rating scale's own search, so that it meets the same chains.
class ChainSearch {
 public:
  using Take = std::function<void(int hint)>;
  using Between = std::function<void()>;

  ChainSearch(Graph& graph, ChainMode mode, std::stop_token stop)
      : graph_(graph), mode_(mode), stop_(std::move(stop)) {}

  // Calls `take` with every deduction that removes something, in the order
  // the search makes them, and `between` whenever it holds no state (the
  // caller may clear the graph then). False when stopped.
  bool Run(const CandidateGrid& grid, const Take& take, const Between& between);

 private:
  // Loops and forcing chains.
  void LoopHints(bool y_links, bool x_links);
  void Unary(int cell, int digit, bool y_links, bool x_links);
  void Cycles(NodeSet& on, NodeSet& off, bool y_links, bool x_links, int source,
              std::vector<int>& cycles);
  void ForcingChains(NodeSet& on, NodeSet& off, bool y_links, int source,
                     std::vector<int>& chains);
  int Reversed(int node);
  void CycleHint(int dst_on, int dst_off, bool y_links, bool x_links);
  void ForcingHint(int target, bool y_links, bool x_links);

  // Multiple and dynamic chains.
  void CellChains(int cell);
  void Binary(int on, int off, NodeSet& on_to_on, NodeSet& on_to_off, bool reductions,
              bool contradictions);
  void RegionChains(int cell, int digit, const NodeSet& on_to_on, const NodeSet& on_to_off);
  // Follows the states in `on` and `off` to the end or to a clash; true
  // with the clashing pair in `clash_on` and `clash_off` when it meets one.
  bool Follow(NodeSet& on, NodeSet& off, int& clash_on, int& clash_off);
  void BinaryHint(int dst_on, int dst_off, int source, int target, bool absurd, bool place);
  void ChoiceHint(HintKind kind, int cell_or_unit, int digit, int target,
                  const std::vector<const NodeSet*>& outcomes);

  // The links.
  void OnToOff(const CandidateGrid& grid, int node, bool y_links, std::vector<int>& out);
  void OffToOn(const CandidateGrid& grid, int node, const CandidateGrid* source,
               const NodeSet& off, bool y_links, bool x_links, std::vector<int>& out);
  // Removals by the nested techniques, when the plain links are spent.
  void Inner(const CandidateGrid& work, const CandidateGrid& source, const NodeSet& off,
             std::vector<int>& out);

  void Emit(ChainHint hint);

  Graph& graph_;
  ChainMode mode_;
  std::stop_token stop_;
  const CandidateGrid* grid_ = nullptr;
  const Take* take_ = nullptr;
  bool stopped_ = false;
};

}  // namespace korvani::expert::chains
