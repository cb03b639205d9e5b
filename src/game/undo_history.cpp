// Korvani Sudoku. Licensed under the MIT licence.
#include "game/undo_history.h"

#include <algorithm>
#include <utility>

namespace korvani {

void UndoHistory::Record(GameStep step) {
  if (step.Empty()) return;
  steps_.resize(position_);
  steps_.push_back(std::move(step));
  position_ = steps_.size();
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
}

}  // namespace korvani
