// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/expert/canonical_form.h"

#include <algorithm>
#include <vector>

namespace korvani::expert {
namespace {

// The 1296 orders of the columns that keep stacks together: the stacks in
// any order, the columns within each in any order. kColumnOrders[k][c] is
// the original column at place c.
struct ColumnOrders {
  std::array<std::array<std::int8_t, 9>, 1296> order{};
  std::array<std::array<std::int8_t, 9>, 1296> place{};  // the inverse
};

constexpr std::array<std::array<std::int8_t, 3>, 6> kPermutations = {
    {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};

constexpr ColumnOrders MakeColumnOrders() {
  ColumnOrders orders;
  int k = 0;
  for (const auto& stacks : kPermutations) {
    for (const auto& first : kPermutations) {
      for (const auto& second : kPermutations) {
        for (const auto& third : kPermutations) {
          const std::array<std::int8_t, 3>* within[3] = {&first, &second, &third};
          for (int c = 0; c < 9; ++c) {
            const int column = 3 * stacks[c / 3] + (*within[c / 3])[c % 3];
            orders.order[k][c] = static_cast<std::int8_t>(column);
            orders.place[k][column] = static_cast<std::int8_t>(c);
          }
          ++k;
        }
      }
    }
  }
  return orders;
}

constexpr ColumnOrders kColumns = MakeColumnOrders();

// A transformation: the grid read transposed or not, the original rows in
// their new order, a column order, and the digits relabelled.
struct Transform {
  bool transposed = false;
  std::array<std::int8_t, 9> rows{};
  int columns = 0;
  std::array<std::int8_t, 10> label{};  // original digit -> canonical digit
};

class Canonicalizer {
 public:
  explicit Canonicalizer(std::string_view solution) {
    for (int r = 0; r < 9; ++r) {
      for (int c = 0; c < 9; ++c) {
        const int digit = solution[static_cast<std::size_t>(r * 9 + c)] - '0';
        grid_[0][r][c] = static_cast<std::int8_t>(digit);
        grid_[1][c][r] = static_cast<std::int8_t>(digit);
      }
    }
  }

  // Every transformation bringing the solution to its least form.
  std::vector<Transform> Least();

 private:
  void BandOrders(Transform transform, std::vector<Transform>& least);
  // Compares the transformed solution from row `from_row` on with the
  // least so far: -1 less, 0 equal, 1 greater.
  int Compare(const Transform& transform, int from_row) const;
  void Remember(const Transform& transform);

  std::array<std::array<std::array<std::int8_t, 9>, 9>, 2> grid_{};
  std::array<std::int8_t, 81> best_{};
  bool has_best_ = false;
};

// The least second row over the column orders, for a chosen top row and
// second row: row one reads 1..9, so the second row reads where its digits
// stand in the first.
std::vector<Transform> Canonicalizer::Least() {
  std::array<std::int8_t, 9> best_second{};
  best_second.fill(10);
  std::vector<Transform> candidates;
  for (int t = 0; t < 2; ++t) {
    const auto& g = grid_[t];
    for (int band = 0; band < 3; ++band) {
      for (int top = 0; top < 3; ++top) {
        std::array<std::int8_t, 10> column_of{};
        for (int c = 0; c < 9; ++c) column_of[g[3 * band + top][c]] = static_cast<std::int8_t>(c);
        for (int second = 0; second < 3; ++second) {
          if (second == top) continue;
          std::array<std::int8_t, 9> follows{};  // original column -> original column
          for (int c = 0; c < 9; ++c) follows[c] = column_of[g[3 * band + second][c]];
          for (int k = 0; k < 1296; ++k) {
            const auto& order = kColumns.order[k];
            const auto& place = kColumns.place[k];
            int cmp = 0;
            std::array<std::int8_t, 9> row{};
            for (int c = 0; c < 9; ++c) {
              row[c] = place[follows[order[c]]];
              if (cmp == 0) {
                cmp = row[c] < best_second[c] ? -1 : row[c] > best_second[c] ? 1 : 0;
                if (cmp > 0) break;
              }
            }
            if (cmp > 0) continue;
            if (cmp < 0) {
              best_second = row;
              candidates.clear();
            }
            Transform transform;
            transform.transposed = t == 1;
            transform.rows[0] = static_cast<std::int8_t>(3 * band + top);
            transform.rows[1] = static_cast<std::int8_t>(3 * band + second);
            transform.rows[2] = static_cast<std::int8_t>(3 * band + 3 - top - second);
            transform.columns = k;
            for (int c = 0; c < 9; ++c) {
              transform.label[g[3 * band + top][order[c]]] = static_cast<std::int8_t>(c + 1);
            }
            candidates.push_back(transform);
          }
        }
      }
    }
  }
  std::vector<Transform> least;
  for (const Transform& transform : candidates) BandOrders(transform, least);
  return least;
}

int Canonicalizer::Compare(const Transform& transform, int from_row) const {
  const auto& g = grid_[transform.transposed ? 1 : 0];
  const auto& order = kColumns.order[transform.columns];
  for (int r = from_row; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      const int value = transform.label[g[transform.rows[r]][order[c]]];
      const int other = best_[r * 9 + c];
      if (value != other) return value < other ? -1 : 1;
    }
  }
  return 0;
}

void Canonicalizer::Remember(const Transform& transform) {
  const auto& g = grid_[transform.transposed ? 1 : 0];
  const auto& order = kColumns.order[transform.columns];
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) best_[r * 9 + c] = transform.label[g[transform.rows[r]][order[c]]];
  }
  has_best_ = true;
}

// The other two bands in either order, the rows of each in any order.
void Canonicalizer::BandOrders(Transform transform, std::vector<Transform>& least) {
  const int top = transform.rows[0] / 3;
  const int others[2] = {top == 0 ? 1 : 0, top == 2 ? 1 : 2};
  for (int swap = 0; swap < 2; ++swap) {
    const int b1 = others[swap];
    const int b2 = others[1 - swap];
    for (const auto& p1 : kPermutations) {
      for (const auto& p2 : kPermutations) {
        for (int i = 0; i < 3; ++i) {
          transform.rows[3 + i] = static_cast<std::int8_t>(3 * b1 + p1[i]);
          transform.rows[6 + i] = static_cast<std::int8_t>(3 * b2 + p2[i]);
        }
        if (has_best_) {
          const int cmp = Compare(transform, 2);
          if (cmp > 0) continue;
          if (cmp < 0) {
            least.clear();
            Remember(transform);
          }
        } else {
          Remember(transform);
        }
        least.push_back(transform);
      }
    }
  }
}

std::string Apply(const Transform& transform, std::string_view puzzle, CanonicalForm* form) {
  std::string out(81, '0');
  const auto& order = kColumns.order[transform.columns];
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      const int row = transform.rows[r];
      const int column = order[c];
      const int cell = transform.transposed ? column * 9 + row : row * 9 + column;
      const char ch = puzzle[static_cast<std::size_t>(cell)];
      if (ch >= '1' && ch <= '9') {
        out[static_cast<std::size_t>(r * 9 + c)] =
            static_cast<char>('0' + transform.label[ch - '0']);
      }
      if (form != nullptr) form->original_cell[r * 9 + c] = static_cast<std::int8_t>(cell);
    }
  }
  return out;
}

}  // namespace

CanonicalForm Canonicalize(std::string_view puzzle, std::string_view solution) {
  Canonicalizer canonicalizer(solution);
  const std::vector<Transform> least = canonicalizer.Least();
  // Of the solution's automorphisms, the one giving the least puzzle.
  const Transform* chosen = &least.front();
  std::string best = Apply(*chosen, puzzle, nullptr);
  for (const Transform& transform : least) {
    std::string candidate = Apply(transform, puzzle, nullptr);
    if (candidate < best) {
      best = std::move(candidate);
      chosen = &transform;
    }
  }
  CanonicalForm form;
  form.grid = Apply(*chosen, puzzle, &form);
  for (int digit = 1; digit <= 9; ++digit) {
    form.original_digit[chosen->label[digit]] = static_cast<std::int8_t>(digit);
  }
  return form;
}

}  // namespace korvani::expert
