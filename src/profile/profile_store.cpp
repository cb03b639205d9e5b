// Korvani Sudoku. Licensed under the MIT licence.
#include "profile/profile_store.h"
