// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <string>

#include "creator/symmetry.h"
#include "profile/profile_store.h"

namespace korvani::ui {

// The symmetry of new puzzles, kept between runs in the book's [Options]
// section as "Symmetry=" and the kind's name ("rotate180").

// The kept kind; kNone when the book has none, cannot be read or keeps a
// name this version does not know.
Symmetry StoredSymmetryOption(ProfileStore& profile, const std::string& book_path);
// Keeps `symmetry` in the book; writes nothing when the book keeps it
// already (no entry counts as kNone, so a book whose user never chose
// stays as it is) or cannot be read (it has said why).
void StoreSymmetryOption(ProfileStore& profile, const std::string& book_path, Symmetry symmetry);

}  // namespace korvani::ui
