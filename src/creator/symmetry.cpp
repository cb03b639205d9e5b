// Korvani Sudoku. Licensed under the MIT licence.
#include "creator/symmetry.h"

#include <algorithm>
#include <cctype>

#include "engine/text_characters.h"

namespace korvani {
namespace {

struct NamedKind {
  Symmetry symmetry;
  std::string_view name;
};

constexpr std::array<NamedKind, 8> kNames = {{
    {Symmetry::kNone, "none"},
    {Symmetry::kRotate180, "rotate180"},
    {Symmetry::kRotate90, "rotate90"},
    {Symmetry::kMirror, "mirror"},
    {Symmetry::kFlip, "flip"},
    {Symmetry::kDiagonal, "diagonal"},
    {Symmetry::kAntidiagonal, "antidiagonal"},
    {Symmetry::kRandom, "random"},
}};

struct Place {
  int row;
  int column;
};

// The images of (row, column) under the kind's maps, itself first; n is
// the highest row and column index. Up to four, some of them the same.
struct Images {
  std::array<Place, 4> places{};
  int count = 0;
};

Images ImagesOf(Symmetry symmetry, Place p, int n) {
  switch (symmetry) {
    case Symmetry::kRotate180:
      return {{{p, {n - p.row, n - p.column}}}, 2};
    case Symmetry::kRotate90:
      return {{{p, {p.column, n - p.row}, {n - p.row, n - p.column}, {n - p.column, p.row}}}, 4};
    case Symmetry::kMirror:
      return {{{p, {p.row, n - p.column}}}, 2};
    case Symmetry::kFlip:
      return {{{p, {n - p.row, p.column}}}, 2};
    case Symmetry::kDiagonal:
      return {{{p, {p.column, p.row}}}, 2};
    case Symmetry::kAntidiagonal:
      return {{{p, {n - p.column, n - p.row}}}, 2};
    case Symmetry::kNone:
    case Symmetry::kRandom:
      break;
  }
  return {{{p}}, 1};
}

bool IsGiven(char ch) { return ch != '0' && ch != '.'; }

}  // namespace

std::string_view SymmetryName(Symmetry symmetry) {
  for (const NamedKind& kind : kNames) {
    if (kind.symmetry == symmetry) return kind.name;
  }
  return "";
}

std::optional<Symmetry> SymmetryFromName(std::string_view name) {
  for (const NamedKind& kind : kNames) {
    if (IsNameIgnoringCase(name, kind.name)) {
      return kind.symmetry;
    }
  }
  return std::nullopt;
}

std::string_view SymmetryNameList() {
  return "none|rotate180|rotate90|mirror|flip|diagonal|antidiagonal|random";
}

std::string SymmetrySectionSuffix(Symmetry symmetry) {
  if (symmetry == Symmetry::kNone || symmetry == Symmetry::kRandom) return "";
  std::string suffix(SymmetryName(symmetry));
  suffix.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(suffix.front())));
  return suffix;
}

Symmetry ResolveSymmetry(Symmetry symmetry, RandomSource& random) {
  if (symmetry != Symmetry::kRandom) return symmetry;
  return kSymmetricKinds[static_cast<std::size_t>(
      random.DrawBelow(static_cast<int>(kSymmetricKinds.size())))];
}

CellOrbits::CellOrbits(Symmetry symmetry, int box_size) {
  const int grid_size = box_size * box_size;
  orbits_.resize(static_cast<std::size_t>(grid_size * grid_size));
  for (int cell = 0; cell < grid_size * grid_size; ++cell) {
    Orbit& orbit = orbits_[static_cast<std::size_t>(cell)];
    const Images images = ImagesOf(symmetry, {cell / grid_size, cell % grid_size}, grid_size - 1);
    for (int i = 0; i < images.count; ++i) {
      const Place& image = images.places[static_cast<std::size_t>(i)];
      const int other = image.row * grid_size + image.column;
      const auto end = orbit.cells.begin() + orbit.size;
      if (std::find(orbit.cells.begin(), end, other) == end) orbit.cells[orbit.size++] = other;
    }
    std::sort(orbit.cells.begin(), orbit.cells.begin() + orbit.size);
  }
}

OrbitClues EmptyOrbit(std::string& grid, const Orbit& orbit) {
  OrbitClues clues{};
  for (int i = 0; i < orbit.size; ++i) {
    char& place = grid[static_cast<std::size_t>(orbit.cells[static_cast<std::size_t>(i)])];
    clues[static_cast<std::size_t>(i)] = place;
    place = '0';
  }
  return clues;
}

void RestoreOrbit(std::string& grid, const Orbit& orbit, const OrbitClues& clues) {
  for (int i = 0; i < orbit.size; ++i) {
    grid[static_cast<std::size_t>(orbit.cells[static_cast<std::size_t>(i)])] =
        clues[static_cast<std::size_t>(i)];
  }
}

bool HasSymmetry(std::string_view grid, Symmetry symmetry, int box_size) {
  const std::size_t cell_count =
      static_cast<std::size_t>(box_size) * box_size * box_size * box_size;
  if (grid.size() != cell_count) return false;
  if (symmetry == Symmetry::kRandom) {
    return std::ranges::any_of(kSymmetricKinds,
                               [&](Symmetry kind) { return HasSymmetry(grid, kind, box_size); });
  }
  const CellOrbits orbits(symmetry, box_size);
  for (int cell = 0; cell < orbits.CellCount(); ++cell) {
    const Orbit& orbit = orbits.Of(cell);
    for (int i = 1; i < orbit.size; ++i) {
      if (IsGiven(grid[static_cast<std::size_t>(orbit.cells[0])]) !=
          IsGiven(grid[static_cast<std::size_t>(orbit.cells[static_cast<std::size_t>(i)])])) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace korvani
