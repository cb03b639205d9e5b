// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/expert/potential.h"

namespace korvani::expert {

int LengthBonus(int length) {
  int bonus = 0;
  int step = 4;
  bool half_again = true;
  while (length > step) {
    ++bonus;
    step = half_again ? step * 3 / 2 : step * 4 / 3;
    half_again = !half_again;
  }
  return bonus;
}

}  // namespace korvani::expert
