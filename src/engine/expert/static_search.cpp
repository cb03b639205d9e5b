// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/expert/static_search.h"

#include <algorithm>

namespace korvani::expert {

void StaticSearch::Run(int start, int max_length, int stop_at, bool loop) {
  std::array<int, 4> partners{};
  int partner_count = 0;
  if (loop) {
    ForEachConsequence(Opposite(start), [&](int partner_on) {
      if (partner_count < 4)
        partners[static_cast<std::size_t>(partner_count++)] = Opposite(partner_on);
    });
  }
  if (++run_ == 0) {
    stamp_.fill(0);
    run_ = 1;
  }
  int head = 0;
  int tail = 0;
  stamp_[start] = run_;
  depth_[start] = 0;
  parent_[start] = -1;
  queue_[tail++] = static_cast<std::int16_t>(start);
  while (head < tail) {
    const int potential = queue_[head++];
    if (potential == stop_at) return;
    const int depth = depth_[potential];
    if (depth + 2 > max_length) continue;
    ForEachConsequence(potential, [&](int next) {
      if (stamp_[next] == run_) return;
      if (potential == start) {
        for (int i = 0; i < partner_count; ++i) {
          if (partners[static_cast<std::size_t>(i)] == next) return;
        }
      }
      stamp_[next] = run_;
      depth_[next] = static_cast<std::int16_t>(depth + 1);
      parent_[next] = static_cast<std::int16_t>(potential);
      queue_[tail++] = static_cast<std::int16_t>(next);
    });
  }
}

std::vector<int> StaticSearch::ChainTo(int potential) const {
  std::vector<int> chain;
  for (int p = potential; p >= 0; p = parent_[p]) chain.push_back(p);
  std::reverse(chain.begin(), chain.end());
  return chain;
}

}  // namespace korvani::expert
