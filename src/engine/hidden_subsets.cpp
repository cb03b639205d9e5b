// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/engine.h"
