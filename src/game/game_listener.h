// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <cstdint>

namespace korvani {

// What a change of the game touched, so that each view redraws only what
// it shows. Combined with | into a GameChanges value.
enum class GameChange : std::uint8_t {
  kCells = 1,    // digits, inks, marks, the cells Check found wrong, the hint cell, the nudge
  kFocus = 2,    // the cell the player works on
  kCaption = 4,  // the level caption or the difficulty score
  kHistory = 8,  // what undo and redo can do
  kClock = 16,   // the clock restarted, paused or resumed
  kShape = 32,   // the grid size
};

// A set of GameChange flags.
class GameChanges {
 public:
  constexpr GameChanges() = default;
  constexpr GameChanges(GameChange change) : bits_(static_cast<std::uint8_t>(change)) {}
  constexpr bool Has(GameChange change) const {
    return (bits_ & static_cast<std::uint8_t>(change)) != 0;
  }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr GameChanges operator|(GameChanges other) const {
    GameChanges both;
    both.bits_ = static_cast<std::uint8_t>(bits_ | other.bits_);
    return both;
  }
  constexpr GameChanges& operator|=(GameChanges other) { return *this = *this | other; }
  // Every flag at once: a new game, a resumed one, another grid size.
  static constexpr GameChanges All() {
    GameChanges all;
    all.bits_ = 0x3F;
    return all;
  }

 private:
  std::uint8_t bits_ = 0;
};

constexpr GameChanges operator|(GameChange a, GameChange b) { return GameChanges(a) | b; }

// Told by the game after every change, once the change is complete (and,
// for a digit that is about to be refused, just before the message, so the
// player sees what was refused). The game is consistent when called.
class GameListener {
 public:
  virtual ~GameListener() = default;
  virtual void GameChanged(GameChanges changes) = 0;
};

}  // namespace korvani
