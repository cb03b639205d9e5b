// Korvani Sudoku. Licensed under the MIT licence.
#include <gtest/gtest.h>
