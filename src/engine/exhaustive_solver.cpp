// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/exhaustive_solver.h"
