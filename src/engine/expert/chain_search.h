// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <stop_token>
#include <string>
#include <unordered_map>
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
  // The solve's earlier rules (the plain patterns, loops and forcing
  // chains) found nothing on the grid searched: the patterns and loops a
  // nested chain meets can then only be ones its own removals made.
  bool earlier_rules_exhausted = false;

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

// The links of a grid for one choice of link kinds, listed once for every
// candidate state, so that the loops and forcing chains from every
// assumption read them instead of working them out again.
class LinkTable {
 public:
  struct Entry {
    std::int16_t key;  // the candidate reached, turned the other way
    Cause cause;
  };
  // What turning each candidate on turns off (with the cell's other
  // candidates when `y_links`), and what turning it off turns on (a
  // bivalue cell's other candidate when `y_links`, a unit's other place
  // when `x_links`).
  void Build(const CandidateGrid& grid, bool y_links, bool x_links);
  // The links of `both` (built with both kinds) of the kinds asked for:
  // the same as building them, in the same order.
  void Keep(const LinkTable& both, bool y_links, bool x_links);
  // The links of potential `potential` (candidate * 2, plus 1 when on).
  // Which potentials reach one of `targets` through the links; indexed
  // like Of().
  std::vector<std::uint8_t> Reaching(const std::vector<int>& targets) const;
  std::span<const Entry> Of(int potential) const {
    const auto from = static_cast<std::size_t>(first_[static_cast<std::size_t>(potential)]);
    const auto to = static_cast<std::size_t>(first_[static_cast<std::size_t>(potential) + 1]);
    return std::span<const Entry>(links_.data() + from, to - from);
  }

 private:
  std::vector<int> first_;
  std::vector<Entry> links_;
};

// A first-in first-out queue of nodes that keeps its storage.
class Queue {
 public:
  explicit Queue(const std::vector<int>& start) : items_(start) {}
  bool empty() const { return head_ == items_.size(); }
  void push_back(int node) { items_.push_back(node); }
  int Pop() { return items_[head_++]; }

 private:
  std::vector<int> items_;
  std::size_t head_ = 0;
};

// Looks for the chains of one mode, following the order and the rules of
// the rating scale's own search, so that it meets the same chains.
class ChainSearch {
 public:
  using Take = std::function<void(int hint)>;
  using Between = std::function<void()>;

  // The most states a deduction of base value `base` may rest on and
  // still matter to the caller; -1 when none can.
  using Bound = std::function<int(double base)>;

  ChainSearch(Graph& graph, ChainMode mode, std::stop_token stop);
  ~ChainSearch();

  // Only loops and forcing chains through a link the grid has and `source`
  // lacks can be new: the search skips assumptions that reach none. Only
  // valid when the plain chains found nothing on `source`.
  void SetOnlyNewLinks(const CandidateGrid* source) { new_links_from_ = source; }

  // Lets the loops and forcing chains stop following an assumption once
  // every deduction still to come would rest on too many states. Without
  // it every deduction is made.
  void SetBound(Bound bound) { bound_ = std::move(bound); }

  // Calls `take` with every deduction that removes something, in the order
  // the search makes them, and `between` whenever it holds no state (the
  // caller may clear the graph then). False when stopped.
  bool Run(const CandidateGrid& grid, const Take& take, const Between& between);

 private:
  // Loops and forcing chains.
  struct Tree;
  struct CycleOff {
    int key;
    int from;  // the "on" candidate that turned it off
    Cause cause;
  };
  struct OnLink {
    std::int16_t off_key;  // the "off" state that turned it on
    std::int16_t from;     // the "on" state before that
    Cause off_cause;
    Cause cause;
  };
  void Unary(const LinkTable& table, int cell, int digit, bool y_links, bool x_links, bool from_on,
             bool from_off);
  // With `source`, the potentials that reach a link the grid has and
  // `source` lacks; empty without.
  std::vector<std::uint8_t> ReachingNewLinks(const LinkTable& table, const CandidateGrid* source,
                                             bool y_links, bool x_links) const;
  void Cycles(const LinkTable& table, int start, int limit, std::vector<int>& cycles);
  void ForcingChains(const LinkTable& table, int start, bool start_on, int limit,
                     std::vector<int>& chains);
  int Materialize(const Tree& tree, int from, int potential, Cause why, int root);
  int MaterializeLoop(int start, const CycleOff& off, Cause closing);
  int Limit(double base) const;
  int Reversed(int node);
  void CycleHint(int dst_on, int dst_off, bool y_links, bool x_links);
  void ForcingHint(int target, bool y_links, bool x_links);

  // Multiple and dynamic chains.
  // What an "on" assumption leads to: the states turned on and off, and
  // the clash it met, if any.
  struct Outcome {
    NodeSetPool::Lease on;
    NodeSetPool::Lease off;
    int start = -1;
    int clash_on = -1;
    int clash_off = -1;
    bool clashed = false;
  };
  // The states the graph may hold before the kept outcomes are let go.
  static constexpr std::size_t kKeptStates = 1'000'000;
  Outcome& OnOutcome(int cell, int digit);
  void CellChains(int cell);
  void Binary(const Outcome& on, int off, bool reductions, bool contradictions);
  void RegionChains(int cell, int digit, const Outcome& own);
  // Follows the states in `on` and `off` to the end or to a clash; true
  // with the clashing pair in `clash_on` and `clash_off` when it meets one.
  bool Follow(NodeSet& on, NodeSet& off, int& clash_on, int& clash_off);
  void BinaryHint(int dst_on, int dst_off, int source, int target, bool absurd, bool place);
  void ChoiceHint(HintKind kind, int cell_or_unit, int digit, int target,
                  const std::vector<const NodeSet*>& outcomes);

 public:
  // The links: the candidates a state turns off (on) or on (off), with
  // why. Nodes are made of them only where the search keeps them.
  struct Link {
    int cell;
    int digit;
    Cause cause;
  };
  using Links = std::vector<Link>;
  static void ListOnToOff(const CandidateGrid& grid, int cell, int digit, bool y_links, Links& out);
  static void ListOffToOn(const CandidateGrid& grid, int cell, int digit, bool y_links,
                          bool x_links, Links& out);

 private:
  void OnToOff(const CandidateGrid& grid, int node, bool y_links, Links& out) const;
  void OffToOn(const CandidateGrid& grid, int node, bool y_links, bool x_links, Links& out) const;
  int MakeOff(const Link& link, int parent);
  // With `source`, also the states that removed what `grid` lacks of it.
  int MakeOn(const Link& link, int parent, const CandidateGrid& grid, const CandidateGrid* source,
             const NodeSet& off);
  // Removals by the nested techniques, when the plain links are spent.
  void Inner(const CandidateGrid& work, const CandidateGrid& source, const NodeSet& off,
             std::vector<int>& out);

  void Emit(ChainHint hint);

  Graph& graph_;
  ChainMode mode_;
  std::stop_token stop_;
  const CandidateGrid* grid_ = nullptr;
  const Take* take_ = nullptr;
  Bound bound_;
  const CandidateGrid* new_links_from_ = nullptr;
  bool stopped_ = false;
  Links links_;
  Links follow_links_;
  std::vector<int> made_;
  std::vector<int> follow_made_;
  std::unique_ptr<Tree> tree_;
  std::vector<std::unique_ptr<Outcome>> outcomes_;
  // The inner deductions found on each grid a chain reached, as deductions
  // of the graph and the candidates each rests on.
  using InnerRecipe = std::vector<std::pair<int, std::vector<int>>>;
  std::unordered_map<std::string, InnerRecipe> inner_cache_;
  std::vector<int> level_;
  std::vector<int> next_;
  std::vector<CycleOff> offs_;
  std::array<OnLink, kKeyCount> on_tree_{};
  using OffMask = std::array<std::uint64_t, (kKeyCount + 63) / 64>;
  std::vector<OffMask> behind_;
};

}  // namespace korvani::expert::chains
