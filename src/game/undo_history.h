// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "game/cell_state.h"
#include "game/game_state.h"

namespace korvani {

// One cell going from `before` to `after`.
struct CellChange {
  int cell = 0;  // 1..CellCount
  CellState before;
  CellState after;

  friend bool operator==(const CellChange&, const CellChange&) = default;
};

// The whole game before and after a step that replaced it (New, Clear,
// Load, a paste, another grid size, "Play this grid").
struct GameSwap {
  GameState before;
  GameState after;

  friend bool operator==(const GameSwap&, const GameSwap&) = default;
};

// One undoable step: every cell the move changed, e.g. a placed digit and
// the marks it removed from its row, column and box, or the whole game it
// replaced. `focus_cell` is where the player was working, so that undo can
// take them back there.
struct GameStep {
  std::vector<CellChange> changes;
  int focus_cell = 0;
  std::optional<GameSwap> swap;  // set for a step that replaced the game

  bool Empty() const { return changes.empty() && !swap; }
  friend bool operator==(const GameStep&, const GameStep&) = default;
};

// A linear undo history: recording a step after some undos drops the
// steps that were undone, as every editor does. The history is kept with
// the game between runs and written after every move, so it is bounded:
// beyond kMaxReplacedGames games (New, Load, ...) or kMaxSteps steps the
// oldest steps are forgotten, and Undo stops there.
class UndoHistory {
 public:
  static constexpr std::size_t kMaxReplacedGames = 10;
  static constexpr std::size_t kMaxSteps = 2000;

  // Adds `step` after the current position; a step without changes is
  // ignored, so a refused move leaves nothing to undo.
  void Record(GameStep step);
  bool CanUndo() const { return position_ > 0; }
  bool CanRedo() const { return position_ < steps_.size(); }
  // The step to take back (apply its `before` states) and moves the
  // position back; null when there is nothing to undo. The step stays the
  // history's; the caller may bring its `after` up to date (the time spent)
  // so that Redo gives back the game as it was left.
  GameStep* Undo();
  // The step to do again (apply its `after` states); null when none.
  GameStep* Redo();
  // Forgets everything.
  void Clear();

  const std::vector<GameStep>& Steps() const { return steps_; }
  std::size_t Position() const { return position_; }
  // Puts back a saved history; a position past the end is clamped, and a
  // history longer than the bounds loses its oldest done steps.
  void Restore(std::vector<GameStep> steps, std::size_t position);

 private:
  // Forgets the oldest done steps until the history is within its bounds.
  void ForgetOldest();

  std::vector<GameStep> steps_;
  std::size_t position_ = 0;  // steps_[0..position_) are done
};

}  // namespace korvani
