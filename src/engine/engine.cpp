// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/engine.h"

namespace korvani {

Engine::Engine(Toolkit& toolkit) : solver_(board_, log_, toolkit) {}

void Engine::ClearBoard() {
  board_.Clear();
  log_.Clear(board_.CellCount());
  solver_.ClearTrail();
}

}  // namespace korvani
