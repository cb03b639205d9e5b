// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/grid_text.h"
