// Korvani Sudoku. Licensed under the MIT licence.
#include "game/undo_history.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace korvani {

void UndoHistory::Record(GameStep step) {
  if (step.Empty()) return;
  steps_.resize(position_);
  steps_.push_back(std::move(step));
  position_ = steps_.size();
  ForgetOldest();
}

GameStep* UndoHistory::Undo() {
  if (!CanUndo()) return nullptr;
  --position_;
  return &steps_[position_];
}

GameStep* UndoHistory::Redo() {
  if (!CanRedo()) return nullptr;
  return &steps_[position_++];
}

void UndoHistory::Clear() {
  steps_.clear();
  position_ = 0;
}

void UndoHistory::Restore(std::vector<GameStep> steps, std::size_t position) {
  steps_ = std::move(steps);
  position_ = std::min(position, steps_.size());
  ForgetOldest();
}

void UndoHistory::ForgetOldest() {
  std::size_t games = static_cast<std::size_t>(
      std::count_if(steps_.begin(), steps_.end(), [](const GameStep& step) { return step.swap; }));
  // Only done steps are forgotten: what Redo would bring back stays. A
  // game is forgotten whole, up to the step that replaced it.
  std::size_t forget = 0;
  while (games > kMaxReplacedGames && forget < position_) {
    if (steps_[forget++].swap) --games;
    while (forget < position_ && !steps_[forget].swap) ++forget;
  }
  if (steps_.size() - forget > kMaxSteps) {
    forget = std::max(forget, std::min(position_, steps_.size() - kMaxSteps));
  }
  steps_.erase(steps_.begin(), steps_.begin() + static_cast<std::ptrdiff_t>(forget));
  position_ -= forget;
}

}  // namespace korvani
