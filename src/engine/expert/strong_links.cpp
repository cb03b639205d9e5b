// Korvani Sudoku. Licensed under the MIT licence.
// Chains of strong links of one digit (skyscrapers, kites, turbot fish and
// their longer and grouped kin), searched the way the rating scale's solver
// searches them, so that the same chains are found and valued alike.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/expert/strong_link_shapes.h"
#include "engine/expert/techniques.h"

namespace korvani::expert {
namespace {

constexpr int kMaxLinks = 3;
using Group = std::array<int, 3>;  // a cell and up to two more of its group (-1)
using Order = std::array<int, kMaxLinks>;

// One strong link: the unit it lies in and its two ends.
struct Link {
  int kind = 0;  // 0 box, 1 row, 2 column
  int unit = 0;
  bool grouped = false;
  std::array<Group, 2> ends{};
  std::array<CellSet, 2> end_cells{};  // the same ends as sets
  CellSet places;                      // the digit's places in the unit
};

// The unit holding both ends, looked for as a column, a row, then a box
// of `from`'s first cell; -1 when none.
int SharedUnit(const Link& from, int from_side, const Link& to, int to_side) {
  const int anchor = from.ends[from_side][0];
  const CellSet cells = from.end_cells[from_side] | to.end_cells[to_side];
  for (int unit : {ColumnUnit(ColumnOf(anchor)), RowUnit(RowOf(anchor)), BoxUnit(BoxOf(anchor))}) {
    if (kUnitSets[unit].Contains(cells)) return unit;
  }
  return -1;
}

struct Found {
  ExpertStep step;
  double difficulty = 0;
  int removals = 0;
  std::string suffix;
};

constexpr double kBaseValue[kMaxLinks + 1] = {0, 0, 4.0, 5.4};

int UnitOfKind(int kind, int index) {
  return kind == 0 ? 18 + index : kind == 1 ? index : 9 + index;
}

CellSet SeenByAll(const Group& group) {
  CellSet seen = CellSet::All();
  for (int cell : group) {
    if (cell >= 0) seen &= kPeers[cell];
  }
  return seen;
}

std::vector<int> GroupCells(const Group& group) {
  std::vector<int> cells;
  for (int cell : group) {
    if (cell >= 0) cells.push_back(cell + 1);
  }
  std::sort(cells.begin(), cells.end());
  return cells;
}

// The kinds of the links as a chain reads them, rows and columns told
// apart only by whether they differ: the shape the value depends on. The
// reading that comes first in order stands for the chain and its mirror.
std::string KindsText(const std::vector<int>& kinds) {
  std::string original;
  std::string swapped;
  std::string flat;
  bool has_row = false;
  for (int kind : kinds) {
    original += static_cast<char>('0' + kind);
    swapped += static_cast<char>('0' + (kind == 1 ? 2 : kind == 2 ? 1 : kind));
    flat += static_cast<char>('0' + (kind == 2 ? 1 : kind));
    has_row |= kind == 1;
  }
  if (!has_row) return flat;
  std::string reversed(swapped.rbegin(), swapped.rend());
  const std::string& least_swap = std::min(reversed, swapped);
  return std::min(original, least_swap);
}

class StrongLinkSearch {
 public:
  StrongLinkSearch(const CandidateGrid& grid, int count, std::vector<Found>& found)
      : grid_(grid), count_(count), found_(found) {
    for (int digit = 1; digit <= 9; ++digit) {
      for (int unit = 0; unit < kUnitCount; ++unit) {
        const int kind = KindOfUnit(unit) == UnitKind::kBox   ? 0
                         : KindOfUnit(unit) == UnitKind::kRow ? 1
                                                              : 2;
        shapes_[digit - 1][unit] = LinkShapes(kind, PlacesInUnit(grid, unit, digit));
      }
    }
  }

  void Run(const Order& kinds) {
    kinds_ = kinds;
    for (digit_ = 1; digit_ <= 9; ++digit_) Build(0, 0);
  }

 private:
  void Build(int depth, int previous);
  void TryOrders();
  void TryChain(const Order& order, const Order& way);
  void AddStep(const Order& order, const Order& way, const Order& shared);

  const CandidateGrid& grid_;
  int count_;
  std::vector<Found>& found_;
  int digit_ = 0;
  Order kinds_{};
  std::array<Link, kMaxLinks> links_{};
  std::array<std::array<std::vector<LinkShape>, kUnitCount>, 9> shapes_;
};

void StrongLinkSearch::Build(int depth, int previous) {
  if (depth == count_) return;
  const int kind = kinds_[depth];
  const bool same_kind = depth > 0 && kinds_[depth - 1] == kind;
  for (int index = same_kind ? previous + 1 : 0; index < 9; ++index) {
    const int unit = UnitOfKind(kind, index);
    Link& link = links_[depth];
    link.kind = kind;
    link.unit = unit;
    link.places = grid_.CellsWith(digit_) & kUnitSets[unit];
    // No place may be shared with the links before.
    bool overlap = false;
    for (int d = 0; d < depth; ++d) overlap |= links_[d].places.Intersects(link.places);
    if (overlap) continue;
    for (const LinkShape& shape : shapes_[digit_ - 1][unit]) {
      link.grouped = shape.grouped;
      for (int side = 0; side < 2; ++side) {
        link.end_cells[side] = CellSet();
        for (int k = 0; k < 3; ++k) {
          const int position = shape.ends[side][k];
          link.ends[side][k] = position < 0 ? -1 : kUnitCells[unit][position];
          if (position >= 0) link.end_cells[side].Add(link.ends[side][k]);
        }
      }
      Build(depth + 1, index);
      if (depth == count_ - 1) TryOrders();
    }
  }
}

// Every order of the links that reads no greater than its reverse (an
// order and its reverse give the same chain), each with every choice of
// direction, the last link's varying fastest.
void StrongLinkSearch::TryOrders() {
  Order order{};
  std::array<int, kMaxLinks + 1> weight{};
  for (int s = 0; s < count_; ++s) order[s] = weight[s] = s;
  weight[count_] = count_;
  auto try_directions = [&] {
    for (int k = 0; k * 2 < count_; ++k) {
      if (order[k] != order[count_ - 1 - k]) {
        if (order[k] > order[count_ - 1 - k]) return;
        break;
      }
    }
    for (unsigned bits = 0; bits < (1u << count_); ++bits) {
      Order way{};
      for (int k = 0; k < count_; ++k) way[k] = static_cast<int>((bits >> (count_ - 1 - k)) & 1);
      TryChain(order, way);
    }
  };
  try_directions();
  int s = 1;
  while (s < count_) {
    --weight[s];
    std::swap(order[(s % 2) * weight[s]], order[s]);
    try_directions();
    s = 1;
    while (weight[s] == 0) {
      weight[s] = s;
      ++s;
    }
  }
}

// Link `order[k]` runs from its end `way[k]` to the other; each link's end
// shares a unit with the next link's start.
void StrongLinkSearch::TryChain(const Order& order, const Order& way) {
  Order shared{};
  for (int w = 0; w + 1 < count_; ++w) {
    const Link& from = links_[order[w]];
    const Link& to = links_[order[w + 1]];
    shared[w] = SharedUnit(from, 1 - way[w], to, way[w + 1]);
    if (shared[w] < 0) return;
  }
  AddStep(order, way, shared);
}

void StrongLinkSearch::AddStep(const Order& order, const Order& way, const Order& shared) {
  const Link& first = links_[order[0]];
  const Link& last = links_[order[count_ - 1]];
  const Group& start = first.ends[way[0]];
  const Group& end = last.ends[1 - way[count_ - 1]];
  CellSet links_units;
  for (int d = 0; d < count_; ++d) links_units |= kUnitSets[links_[d].unit];
  Found found;
  ExpertStep& step = found.step;
  CellSet removed;
  auto remove = [&](CellSet victims) {
    for (int cell : victims& grid_.CellsWith(digit_)) {
      ++found.removals;
      if (removed.Has(cell)) continue;
      removed.Add(cell);
      step.removed.push_back(CandidateOf(cell, digit_));
    }
  };
  CellSet victims = kPeers[start[0]] & kPeers[end[0]];
  if (first.grouped) victims &= SeenByAll(start);
  if (last.grouped) victims &= SeenByAll(end);
  victims = victims.AndNot(links_units);
  for (int w = 0; w + 1 < count_; ++w) victims = victims.AndNot(kUnitSets[shared[w]]);
  remove(victims);
  if (step.removed.empty()) return;
  std::vector<int> kinds;
  int grouped = 0;
  for (int d = 0; d < count_; ++d) grouped += links_[d].grouped;
  for (int k = 0; k < count_; ++k) kinds.push_back(links_[order[k]].kind);
  std::vector<int> reversed(kinds.rbegin(), kinds.rend());
  const std::string shape = KindsText(kinds <= reversed ? kinds : reversed);
  found.suffix = std::to_string(grouped) + shape;
  const bool has_box = shape.find('0') != std::string::npos;
  const bool has_cross = shape.find('2') != std::string::npos;
  // Parallel lines are the easiest to see; two links through a box rank
  // above a row's and a column's, three links the other way round.
  double difficulty = kBaseValue[count_];
  if (grouped > 0) {
    difficulty += 0.3;
  } else if (has_box) {
    difficulty += count_ == 2 ? 0.2 : 0.1;
  } else if (has_cross) {
    difficulty += count_ == 2 ? 0.1 : 0.2;
  }
  found.difficulty = difficulty;
  step.value = static_cast<int>(std::lround(difficulty * 10));
  step.technique = count_ == 3              ? Technique::kThreeStrongLinks
                   : grouped > 0            ? Technique::kGroupedStrongLinks
                   : !has_box && !has_cross ? Technique::kSkyscraper
                   : !has_box               ? Technique::kTwoStringKite
                                            : Technique::kTurbotFish;
  if (grouped > 0 && count_ > 2) step.variant = "grouped";
  step.digit = digit_;
  step.digits = DigitBit(digit_);
  for (int k = 0; k < count_; ++k) {
    const Link& link = links_[order[k]];
    step.units.push_back(link.unit);
    step.links.push_back({GroupCells(link.ends[way[k]]), GroupCells(link.ends[1 - way[k]])});
  }
  found_.push_back(std::move(found));
}

}  // namespace

StepFound FindStrongLinks(const CandidateGrid& grid, int count) {
  std::vector<Found> found;
  StrongLinkSearch search(grid, count, found);
  // The kinds of the links (0 box, 1 row, 2 column) in the order the
  // scale's solver takes them: two links of parallel lines, of a row and a
  // column, then of a line and a box; three links never decreasing, in
  // lexicographic order.
  if (count == 2) {
    for (const Order& kinds : {Order{1, 1}, Order{2, 2}, Order{1, 2}, Order{0, 1}, Order{0, 2}}) {
      search.Run(kinds);
    }
  } else {
    Order kinds{};
    auto next = [&](auto&& self, int depth, int least) -> void {
      if (depth == count) {
        search.Run(kinds);
        return;
      }
      for (int kind = least; kind < 3; ++kind) {
        kinds[depth] = kind;
        self(self, depth + 1, kind);
      }
    };
    next(next, 0, 0);
  }
  if (found.empty()) return std::nullopt;
  const auto best =
      std::min_element(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.difficulty != b.difficulty) return a.difficulty < b.difficulty;
        if (a.removals != b.removals) return a.removals > b.removals;
        return a.suffix < b.suffix;
      });
  return std::move(best->step);
}

}  // namespace korvani::expert
