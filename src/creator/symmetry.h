// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "creator/random_source.h"

// The symmetries a setter can ask of the givens' positions: which empty
// cells go together, so that the pattern of givens looks the same after
// turning or reflecting the grid. Only positions count, never digits.

namespace korvani {

// A kind of symmetry of the givens' positions, rows r and columns c counted
// from 0 and n the highest index (8 or 15):
//  kRotate180    (r, c) with (n-r, n-c): a half turn
//  kRotate90     (r, c) with (c, n-r) and its turns: a quarter turn
//  kMirror       (r, c) with (r, n-c): left and right
//  kFlip         (r, c) with (n-r, c): top and bottom
//  kDiagonal     (r, c) with (c, r): across the diagonal from the top left
//  kAntidiagonal (r, c) with (n-c, n-r): across the one from the top right
// kNone keeps no symmetry (the designed generator); kRandom asks for one
// of the six symmetric kinds, drawn for each puzzle (see ResolveSymmetry).
enum class Symmetry {
  kNone,
  kRotate180,
  kRotate90,
  kMirror,
  kFlip,
  kDiagonal,
  kAntidiagonal,
  kRandom,
};

// Every kind, kNone first and kRandom last, in the order of their names.
inline constexpr std::array kSymmetryKinds = {
    Symmetry::kNone, Symmetry::kRotate180, Symmetry::kRotate90,     Symmetry::kMirror,
    Symmetry::kFlip, Symmetry::kDiagonal,  Symmetry::kAntidiagonal, Symmetry::kRandom};

// The six kinds that keep a symmetry, in the order of their names.
inline constexpr std::array kSymmetricKinds = {Symmetry::kRotate180, Symmetry::kRotate90,
                                               Symmetry::kMirror,    Symmetry::kFlip,
                                               Symmetry::kDiagonal,  Symmetry::kAntidiagonal};

// The kind's name as the command line and the book's options write it:
// "none", "rotate180", "rotate90", "mirror", "flip", "diagonal",
// "antidiagonal", "random".
std::string_view SymmetryName(Symmetry symmetry);
// The kind of a name (letter case aside); nullopt for any other text.
std::optional<Symmetry> SymmetryFromName(std::string_view name);
// "none|rotate180|...|random", for usage texts and messages.
std::string_view SymmetryNameList();

// What the puzzle book's sections of puzzles keeping `symmetry` add to the
// level's section name: the kind's name with a capital ("Rotate180",
// "Antidiagonal"); "" for kNone and kRandom, whose puzzles stand in the
// level's own section.
std::string SymmetrySectionSuffix(Symmetry symmetry);

// `symmetry`, or for kRandom one of kSymmetricKinds drawn from `random`
// (one draw; no draw for any other kind).
Symmetry ResolveSymmetry(Symmetry symmetry, RandomSource& random);

// The cells that go together under one kind: 1, 2 or 4 cells, the first
// being the lowest.
struct Orbit {
  std::array<int, 4> cells{};  // 0-based cell indexes, ascending
  int size = 0;
};

// Every cell's orbit under one kind for one grid size. kNone and kRandom
// (unresolved) give one cell per orbit.
class CellOrbits {
 public:
  // `box_size` 3 or 4.
  CellOrbits(Symmetry symmetry, int box_size);
  // The orbit of `cell` (0-based, below box_size^4).
  const Orbit& Of(int cell) const { return orbits_[static_cast<std::size_t>(cell)]; }
  // True when `cell` is the lowest cell of its orbit.
  bool Leads(int cell) const { return Of(cell).cells[0] == cell; }
  int CellCount() const { return static_cast<int>(orbits_.size()); }

 private:
  std::vector<Orbit> orbits_;
};

// What stood in an orbit's cells before EmptyOrbit.
using OrbitClues = std::array<char, 4>;

// Writes "0" into the cells of `orbit` in `grid` (a GridString holding
// them) and returns what stood there, for RestoreOrbit.
OrbitClues EmptyOrbit(std::string& grid, const Orbit& orbit);
// Puts `clues` back into the cells of `orbit`.
void RestoreOrbit(std::string& grid, const Orbit& orbit, const OrbitClues& clues);

// True when the givens of `grid` (a GridString of box_size^4 characters;
// anything but "0" and "." is a given) stand where `symmetry` puts them:
// every orbit all givens or all empty. Always true for kNone; kRandom is
// true when any symmetric kind fits. False for a text of another length.
bool HasSymmetry(std::string_view grid, Symmetry symmetry, int box_size);

}  // namespace korvani
