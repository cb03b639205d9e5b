// Korvani Sudoku. Licensed under the MIT licence.
#pragma once
