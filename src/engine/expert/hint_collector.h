// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <optional>
#include <stop_token>
#include <utility>

#include "engine/expert/candidate_grid.h"
#include "engine/expert/expert_step.h"

namespace korvani::expert {

// What the techniques may assume about the grid they search.
struct SearchContext {
  // The puzzle is known to have exactly one solution; the uniqueness
  // patterns (unique rectangles, BUG) rely on it and stay silent otherwise.
  bool unique_solution = false;
  // Set when the caller no longer wants the answer; long searches look at
  // it between starting points and give up early.
  std::stop_token stop;
};

// Keeps the easiest step offered during one search round. Techniques ask
// Wants() before building a step, so a search that cannot beat what is
// already in hand stops early.
class HintCollector {
 public:
  explicit HintCollector(const SearchContext& context) : context_(context) {}

  const SearchContext& Context() const { return context_; }
  // True when a step worth `value` tenths would be easier than the best so
  // far (a tie keeps the step found first).
  bool Wants(int value) const { return !best_ || value < best_->value; }
  // Keeps `step` when Wants(step.value).
  void Offer(ExpertStep step) {
    if (Wants(step.value)) best_ = std::move(step);
  }
  bool HasStep() const { return best_.has_value(); }
  int BestValue() const { return best_ ? best_->value : 0; }
  // The step kept; only when HasStep().
  ExpertStep& Best() { return *best_; }
  bool StopRequested() const { return context_.stop.stop_requested(); }

 private:
  const SearchContext& context_;
  std::optional<ExpertStep> best_;
};

}  // namespace korvani::expert
