// Korvani Sudoku. Licensed under the MIT licence.
#include "ui/symmetry_option.h"

#include <optional>
#include <string_view>

namespace korvani::ui {
namespace {

constexpr std::string_view kOptionsSection = "Options";
constexpr std::string_view kSymmetryKey = "Symmetry";

ProfileSnapshot ReadOptions(ProfileStore& profile, const std::string& book_path) {
  // A missing book only means the defaults.
  return profile.ReadProfile(book_path, nullptr, ProfileStore::MissingFile::kEmpty);
}

Symmetry KeptIn(const ProfileSnapshot& book) {
  return SymmetryFromName(book.ReadProfileValue(kOptionsSection, kSymmetryKey))
      .value_or(Symmetry::kNone);
}

}  // namespace

Symmetry StoredSymmetryOption(ProfileStore& profile, const std::string& book_path) {
  return KeptIn(ReadOptions(profile, book_path));
}

void StoreSymmetryOption(ProfileStore& profile, const std::string& book_path, Symmetry symmetry) {
  const ProfileSnapshot book = ReadOptions(profile, book_path);
  if (!book.Writable() || KeptIn(book) == symmetry) return;
  profile.SetProfileValue(book_path, kOptionsSection, kSymmetryKey,
                          std::string(SymmetryName(symmetry)));
}

}  // namespace korvani::ui
