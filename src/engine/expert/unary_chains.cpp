// Korvani Sudoku. Licensed under the MIT licence.
// Loops and forcing chains from one assumption: X-cycles and X-chains (links
// of one digit), Y-cycles (bivalue cells), and the cycles and chains that
// mix both.
#include <algorithm>
#include <array>
#include <limits>

#include "engine/expert/chain_search.h"

namespace korvani::expert::chains {

namespace {

constexpr int kPotentials = kKeyCount * 2;

int PotentialOf(int key, bool on) { return key * 2 + (on ? 1 : 0); }

}  // namespace

// The tree of a breadth-first search over candidates: each candidate state
// reached once, from the state that first reached it. Only the paths to
// the deductions found become nodes of the graph.
struct ChainSearch::Tree {
  std::array<std::uint32_t, kPotentials> seen{};
  std::array<std::int16_t, kPotentials> parent{};  // the potential it came from
  std::array<Cause, kPotentials> cause{};
  std::uint32_t run = 0;

  void Start() {
    if (++run == 0) {
      seen.fill(0);
      run = 1;
    }
  }
  bool Has(int potential) const { return seen[static_cast<std::size_t>(potential)] == run; }
  void Mark(int potential, int from, Cause why) {
    seen[static_cast<std::size_t>(potential)] = run;
    parent[static_cast<std::size_t>(potential)] = static_cast<std::int16_t>(from);
    cause[static_cast<std::size_t>(potential)] = why;
  }
};

void LinkTable::Build(const CandidateGrid& grid, bool y_links, bool x_links) {
  first_.assign(kPotentials + 1, 0);
  links_.clear();
  std::vector<ChainSearch::Link> found;
  for (int key = 0; key < kKeyCount; ++key) {
    const int cell = key / 9;
    const int digit = key % 9 + 1;
    for (int on = 0; on < 2; ++on) {
      const int potential = PotentialOf(key, on == 1);
      first_[potential] = static_cast<int>(links_.size());
      if (!grid.Has(cell, digit)) continue;
      if (on == 1) {
        ChainSearch::ListOnToOff(grid, cell, digit, y_links, found);
      } else {
        ChainSearch::ListOffToOn(grid, cell, digit, y_links, x_links, found);
      }
      for (const ChainSearch::Link& link : found) {
        links_.push_back({static_cast<std::int16_t>(KeyOf(link.cell, link.digit)), link.cause});
      }
    }
  }
  first_[kPotentials] = static_cast<int>(links_.size());
}

void LinkTable::Keep(const LinkTable& both, bool y_links, bool x_links) {
  first_.assign(kPotentials + 1, 0);
  links_.clear();
  for (int p = 0; p < kPotentials; ++p) {
    first_[static_cast<std::size_t>(p)] = static_cast<int>(links_.size());
    const bool on = (p & 1) != 0;
    for (const Entry& link : both.Of(p)) {
      // "On" turns off the cell's other candidates only with y-links; "off"
      // turns on a bivalue cell's other candidate with y-links, a unit's
      // other place with x-links.
      const bool cell_link = link.cause == Cause::kCell;
      const bool kept = on ? (y_links || !cell_link) : (cell_link ? y_links : x_links);
      if (kept) links_.push_back(link);
    }
  }
  first_[kPotentials] = static_cast<int>(links_.size());
}

std::vector<std::uint8_t> LinkTable::Reaching(const std::vector<int>& targets) const {
  // The links read backwards: for each potential, those that link to it.
  std::vector<int> count(kPotentials + 1, 0);
  for (int p = 0; p < kPotentials; ++p) {
    for (const Entry& link : Of(p))
      ++count[static_cast<std::size_t>(PotentialOf(link.key, (p & 1) == 0)) + 1];
  }
  for (int p = 0; p < kPotentials; ++p)
    count[static_cast<std::size_t>(p) + 1] += count[static_cast<std::size_t>(p)];
  std::vector<std::int16_t> from(static_cast<std::size_t>(count[kPotentials]));
  std::vector<int> fill(count.begin(), count.end() - 1);
  for (int p = 0; p < kPotentials; ++p) {
    for (const Entry& link : Of(p)) {
      const int to = PotentialOf(link.key, (p & 1) == 0);
      from[static_cast<std::size_t>(fill[static_cast<std::size_t>(to)]++)] =
          static_cast<std::int16_t>(p);
    }
  }
  std::vector<std::uint8_t> reaching(kPotentials, 0);
  std::vector<int> pending = targets;
  for (int t : targets) reaching[static_cast<std::size_t>(t)] = 1;
  while (!pending.empty()) {
    const int p = pending.back();
    pending.pop_back();
    for (int i = count[static_cast<std::size_t>(p)]; i < count[static_cast<std::size_t>(p) + 1];
         ++i) {
      const int q = from[static_cast<std::size_t>(i)];
      if (reaching[static_cast<std::size_t>(q)] == 0) {
        reaching[static_cast<std::size_t>(q)] = 1;
        pending.push_back(q);
      }
    }
  }
  return reaching;
}

std::vector<std::uint8_t> ChainSearch::ReachingNewLinks(const LinkTable& table,
                                                        const CandidateGrid* source, bool y_links,
                                                        bool x_links) const {
  if (source == nullptr) return {};
  const CandidateGrid& grid = *grid_;
  // The "off" states that turn something on through a new link: a
  // candidate of a cell left with two, a place of a digit left with two in
  // a unit.
  std::vector<int> triggers;
  for (int cell : grid.OpenCells()) {
    const Digits digits = grid.Candidates(cell);
    if (y_links && DigitCount(digits) == 2 && DigitCount(source->Candidates(cell)) > 2) {
      for (Digits d = digits; d != 0; d &= d - 1)
        triggers.push_back(PotentialOf(KeyOf(cell, FirstDigit(d)), false));
    }
  }
  if (x_links) {
    for (int unit = 0; unit < kUnitCount; ++unit) {
      for (int digit = 1; digit <= 9; ++digit) {
        const CellSet places = grid.CellsWith(digit) & kUnitSets[unit];
        if (places.Count() != 2 || (source->CellsWith(digit) & kUnitSets[unit]).Count() <= 2)
          continue;
        for (int cell : places) triggers.push_back(PotentialOf(KeyOf(cell, digit), false));
      }
    }
  }
  return table.Reaching(triggers);
}

void ChainSearch::Unary(const LinkTable& table, int cell, int digit, bool y_links, bool x_links,
                        bool from_on, bool from_off) {
  // A loop of bivalue cells can only start in one.
  if (!x_links && DigitCount(grid_->Candidates(cell)) > 2) return;
  const int cycle_limit = Limit(x_links && y_links ? 7.0 : 6.5);
  const int chain_limit = Limit(x_links && y_links ? 7.0 : 6.6);
  if (cycle_limit < 0 && (!x_links || chain_limit < 0)) return;
  const int start = KeyOf(cell, digit);
  std::vector<int> cycles;
  std::vector<int> chains;
  if (cycle_limit >= 0 && from_on) Cycles(table, start, cycle_limit, cycles);
  if (x_links && chain_limit >= 0) {
    // An assumption that turns itself off, or (off) on.
    if (from_on) ForcingChains(table, start, true, chain_limit, chains);
    if (from_off) ForcingChains(table, start, false, chain_limit, chains);
  }
  for (int dst_on : cycles) CycleHint(dst_on, Reversed(dst_on), y_links, x_links);
  for (int target : chains) ForcingHint(target, y_links, x_links);
}

ChainSearch::ChainSearch(Graph& graph, ChainMode mode, std::stop_token stop)
    : graph_(graph), mode_(mode), stop_(std::move(stop)), tree_(std::make_unique<Tree>()) {}

ChainSearch::~ChainSearch() = default;

int ChainSearch::Limit(double base) const {
  return bound_ ? bound_(base) : std::numeric_limits<int>::max();
}

// Makes nodes of the path that leads to `potential` (reached from the tree
// state `from` through a link of cause `why`), the start first.
int ChainSearch::Materialize(const Tree& tree, int from, int potential, Cause why, int root) {
  std::vector<std::pair<int, Cause>> path{{potential, why}};
  for (int p = from; p != root; p = tree.parent[static_cast<std::size_t>(p)]) {
    path.emplace_back(p, tree.cause[static_cast<std::size_t>(p)]);
  }
  path.emplace_back(root, Cause::kAssumed);
  int previous = -1;
  for (auto it = path.rbegin(); it != path.rend(); ++it) {
    const int key = it->first / 2;
    const int node = graph_.AddNode(key / 9, key % 9 + 1, (it->first & 1) != 0, it->second);
    if (previous >= 0) graph_.AddParent(previous);
    previous = node;
  }
  return previous;
}

void ChainSearch::ForcingChains(const LinkTable& table, int start, bool start_on, int limit,
                                std::vector<int>& chains) {
  Tree& tree = *tree_;
  tree.Start();
  const int root = PotentialOf(start, start_on);
  tree.Mark(root, root, Cause::kAssumed);
  std::vector<int>& level = level_;
  std::vector<int>& next = next_;
  level.assign(1, root);
  // The first chain to each of the start's two states only.
  bool found_on = false;
  bool found_off = false;
  for (int c : chains) {
    const Node& state = graph_.At(c);
    if (KeyOf(state.cell, state.digit) == start) (state.on ? found_on : found_off) = true;
  }
  const bool target_on = !start_on;
  bool& found = target_on ? found_on : found_off;
  // Each round of links makes the states it reaches rest on one more.
  int depth = start_on ? 0 : 1;
  while (!level.empty()) {
    if (++depth > limit) break;
    next.clear();
    for (int potential : level) {
      const bool on = (potential & 1) != 0;
      for (const LinkTable::Entry& link : table.Of(potential)) {
        const int reached = PotentialOf(link.key, !on);
        if (!found && link.key == start && !on == target_on) {
          chains.push_back(Materialize(tree, potential, reached, link.cause, root));
          found = true;
        }
        if (tree.Has(reached)) continue;
        tree.Mark(reached, potential, link.cause);
        next.push_back(reached);
      }
    }
    level.swap(next);
  }
}

void ChainSearch::Cycles(const LinkTable& table, int start, int limit, std::vector<int>& cycles) {
  // The "on" states form a tree, each reached once; an "off" state is met
  // once for every "on" state that turns it off, but never back onto that
  // state's own way.
  Tree& tree = *tree_;
  tree.Start();
  const int root = PotentialOf(start, true);
  tree.Mark(root, root, Cause::kAssumed);
  on_tree_[static_cast<std::size_t>(start)] = {-1, -1, Cause::kAssumed, Cause::kAssumed};
  // The "off" candidates on each "on" state's way from the start.
  std::vector<OffMask>& behind = behind_;
  behind.resize(kKeyCount);
  behind[static_cast<std::size_t>(start)] = OffMask{};
  std::vector<int>& level = level_;  // "on" keys
  level.assign(1, start);
  std::vector<CycleOff>& offs = offs_;
  int length = 0;
  while (!level.empty()) {
    ++length;
    offs.clear();
    for (int key : level) {
      const OffMask& way = behind[static_cast<std::size_t>(key)];
      for (const LinkTable::Entry& link : table.Of(PotentialOf(key, true))) {
        if (((way[static_cast<std::size_t>(link.key >> 6)] >> (link.key & 63)) & 1) != 0) continue;
        offs.push_back({link.key, key, link.cause});
      }
    }
    ++length;
    // A loop closed from here on would rest on `length` states or more.
    if (length > limit) break;
    level.clear();
    for (const CycleOff& off : offs) {
      for (const LinkTable::Entry& link : table.Of(PotentialOf(off.key, false))) {
        const int reached = PotentialOf(link.key, true);
        const bool closes = length >= 4 && link.key == start;
        const bool fresh = !tree.Has(reached);
        if (closes) cycles.push_back(MaterializeLoop(start, off, link.cause));
        if (fresh) {
          tree.Mark(reached, -1, link.cause);
          on_tree_[static_cast<std::size_t>(link.key)] = {static_cast<std::int16_t>(off.key),
                                                          static_cast<std::int16_t>(off.from),
                                                          off.cause, link.cause};
          OffMask way = behind[static_cast<std::size_t>(off.from)];
          way[static_cast<std::size_t>(off.key >> 6)] |= std::uint64_t{1} << (off.key & 63);
          behind[static_cast<std::size_t>(link.key)] = way;
          level.push_back(link.key);
        }
      }
    }
  }
}

// Makes nodes of the loop closed by `off` turning the start back on.
int ChainSearch::MaterializeLoop(int start, const CycleOff& off, Cause closing) {
  std::vector<std::pair<int, Cause>> path{{PotentialOf(start, true), closing},
                                          {PotentialOf(off.key, false), off.cause}};
  for (int key = off.from;; key = on_tree_[static_cast<std::size_t>(key)].from) {
    const OnLink& link = on_tree_[static_cast<std::size_t>(key)];
    path.emplace_back(PotentialOf(key, true), link.cause);
    if (key == start) break;
    path.emplace_back(PotentialOf(link.off_key, false), link.off_cause);
  }
  int previous = -1;
  for (auto it = path.rbegin(); it != path.rend(); ++it) {
    const int key = it->first / 2;
    const int node = graph_.AddNode(key / 9, key % 9 + 1, (it->first & 1) != 0, it->second);
    if (previous >= 0) graph_.AddParent(previous);
    previous = node;
  }
  return previous;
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
