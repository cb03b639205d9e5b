// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/expert/expert_step.h"

// The implications the chain techniques follow: a candidate said to be true
// ("on") or false ("off"), each remembering the states it follows from. A
// chain's length, and so its value on the rating scale, is the number of
// distinct states it rests on.
namespace korvani::expert::chains {

// A candidate as a number 0..728: cell * 9 + digit - 1.
constexpr int KeyOf(int cell, int digit) { return cell * 9 + digit - 1; }
inline constexpr int kKeyCount = 81 * 9;

// Why a state holds: the starting assumption; the cell's other candidates
// are gone or taken (kCell); the digit has no other place, or is taken, in
// a box, row or column; an inner deduction removed it (kInner).
enum class Cause : std::uint8_t { kAssumed, kCell, kBox, kRow, kColumn, kInner };

struct Node {
  std::int16_t cell = 0;
  std::int8_t digit = 0;
  bool on = false;
  Cause cause = Cause::kAssumed;
  std::int32_t first_parent = 0;
  std::int32_t parent_count = 0;
  std::int32_t inner = -1;  // the inner deduction (a hint of the graph), or -1
  int Key() const { return KeyOf(cell, digit); }
};

enum class HintKind : std::uint8_t { kCycle, kForcing, kBinary, kCell, kRegion, kPattern };

// A deduction of the chain techniques, or (kPattern) one of the plain
// patterns the nested chains use on the way.
struct ChainHint {
  HintKind kind = HintKind::kPattern;
  // Forcing chains and cycles: which links they use.
  bool x_links = false;
  bool y_links = false;
  bool absurd = false;  // a contradiction rather than two agreeing branches
  // The nodes each branch ends in: a cycle's two directions, a forcing
  // chain's one, a contradiction's two states that clash, a cell's or
  // region's one per choice.
  std::vector<std::int32_t> targets;
  std::vector<Candidate> removed;  // in the order found; cells 1-based
  int cell = -1;                   // the assumption's or the forcing cell (0-based)
  int digit = 0;
  bool on = false;
  int unit = -1;  // a region forcing chain's unit
  double base = 0;
  int level = 0;  // the nesting of the technique that found it
  Technique technique = Technique::kForcingChain;
  int complexity = -1;  // worked out once, by Graph::Complexity
  // Plain patterns: the step they are, and the states they rest on.
  ExpertStep pattern;
};

class NodeSetPool;

// Every state and deduction made while one rule looks at the grid. Nodes
// and hints are only ever added; Clear() forgets them all.
class Graph {
 public:
  Graph();
  ~Graph();
  // The sets the searches on this graph borrow.
  NodeSetPool& Sets() { return *sets_; }

  int AddNode(int cell, int digit, bool on, Cause cause) {
    Node node;
    node.cell = static_cast<std::int16_t>(cell);
    node.digit = static_cast<std::int8_t>(digit);
    node.on = on;
    node.cause = cause;
    node.first_parent = static_cast<std::int32_t>(parents_.size());
    nodes_.push_back(node);
    return static_cast<int>(nodes_.size()) - 1;
  }
  // Parents go to the node added last.
  void AddParent(int parent) {
    parents_.push_back(parent);
    ++nodes_.back().parent_count;
  }
  const Node& At(int node) const { return nodes_[static_cast<std::size_t>(node)]; }
  Node& At(int node) { return nodes_[static_cast<std::size_t>(node)]; }
  int Parent(int node, int i) const {
    return parents_[static_cast<std::size_t>(At(node).first_parent + i)];
  }
  int AddHint(ChainHint hint) {
    hints_.push_back(std::move(hint));
    return static_cast<int>(hints_.size()) - 1;
  }
  const ChainHint& Hint(int hint) const { return hints_[static_cast<std::size_t>(hint)]; }
  std::size_t NodeCount() const { return nodes_.size(); }
  void Clear() {
    nodes_.clear();
    parents_.clear();
    hints_.clear();
  }

  // The states a node rests on, itself included, breadth first as the
  // scale's solver lists them: each candidate state once, the first node
  // met for it standing for it.
  const std::vector<int>& Chain(int node);
  // How many states that is.
  int AncestorCount(int node) { return static_cast<int>(Chain(node).size()); }
  // The number of states of a deduction, its inner deductions' included
  // (each distinct one once).
  int Complexity(int hint);

 private:
  std::vector<Node> nodes_;
  std::vector<std::int32_t> parents_;
  std::vector<ChainHint> hints_;
  std::vector<int> chain_;
  std::vector<int> level_;
  std::vector<int> next_;
  std::vector<std::uint32_t> stamp_ = std::vector<std::uint32_t>(kKeyCount * 2, 0);
  std::uint32_t run_ = 0;
  std::unique_ptr<NodeSetPool> sets_;
};

// The states of one polarity reached so far, each candidate once, in the
// order they were reached (the first node for a candidate kept).
class NodeSet {
 public:
  NodeSet() { slot_.fill(-1); }
  NodeSet(const NodeSet&) = default;
  NodeSet& operator=(const NodeSet& other) {
    Clear();
    for (std::size_t i = 0; i < other.order_.size(); ++i) Put(other.keys_[i], other.order_[i]);
    return *this;
  }

  bool Has(int key) const { return slot_[static_cast<std::size_t>(key)] >= 0; }
  int Get(int key) const { return slot_[static_cast<std::size_t>(key)]; }
  // False when the candidate was already in.
  bool Add(const Graph& graph, int node) {
    const int key = graph.At(node).Key();
    if (Has(key)) return false;
    Put(key, node);
    return true;
  }
  const std::vector<int>& Order() const { return order_; }
  // Empties the set, in time proportional to its size.
  void Clear() {
    for (int key : keys_) slot_[static_cast<std::size_t>(key)] = -1;
    order_.clear();
    keys_.clear();
  }
  // Keeps the states whose candidate is also in `other`.
  void RetainAll(const NodeSet& other) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < order_.size(); ++i) {
      const int key = keys_[i];
      if (other.Has(key)) {
        order_[kept] = order_[i];
        keys_[kept] = key;
        ++kept;
      } else {
        slot_[static_cast<std::size_t>(key)] = -1;
      }
    }
    order_.resize(kept);
    keys_.resize(kept);
  }

 private:
  void Put(int key, int node) {
    slot_[static_cast<std::size_t>(key)] = node;
    order_.push_back(node);
    keys_.push_back(key);
  }

  std::array<std::int32_t, kKeyCount> slot_{};
  std::vector<int> order_;
  std::vector<int> keys_;
};

// Sets lent out and taken back, so that a search does not clear or
// allocate a fresh set for every assumption it follows.
class NodeSetPool {
 public:
  // A set that goes back to the pool when it goes out of scope.
  class Lease {
   public:
    Lease(NodeSetPool& pool, std::unique_ptr<NodeSet> set) : pool_(&pool), set_(std::move(set)) {}
    Lease(Lease&&) = default;
    Lease& operator=(Lease&&) = default;
    ~Lease() {
      if (set_) pool_->Return(std::move(set_));
    }
    NodeSet& operator*() const { return *set_; }
    NodeSet* operator->() const { return set_.get(); }
    NodeSet* get() const { return set_.get(); }

   private:
    NodeSetPool* pool_;
    std::unique_ptr<NodeSet> set_;
  };

  Lease Take() {
    if (free_.empty()) return Lease(*this, std::make_unique<NodeSet>());
    std::unique_ptr<NodeSet> set = std::move(free_.back());
    free_.pop_back();
    return Lease(*this, std::move(set));
  }

 private:
  void Return(std::unique_ptr<NodeSet> set) {
    set->Clear();
    free_.push_back(std::move(set));
  }

  std::vector<std::unique_ptr<NodeSet>> free_;
};

// The tenths (as the scale's solver adds them, in steps of 0.1) a chain of
// `complexity` states adds to its technique's base value: nothing up to 6
// states, then a tenth each time the length passes the next of 4, 6, 8,
// 12, 16, 24, 32, ... states beyond two.
double LengthDifficulty(int complexity);

}  // namespace korvani::expert::chains
