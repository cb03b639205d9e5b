// Korvani Sudoku. Licensed under the MIT licence.
#include "creator/levels.h"

namespace korvani {

void LevelNames::InitLevelNames() {
  names_ = {"Easy", "Mild", "Moderate", "Difficult", "Hard", "Harder", ""};
}

const std::string& LevelNames::operator[](int level) const {
  if (level < 0 || level >= kLevelCount) return empty_;
  return names_[static_cast<std::size_t>(level)];
}

std::string LevelNames::Describe(int level) const {
  const std::string& name = (*this)[level];
  return name.empty() ? std::string(kBeyondTechniques) : name;
}

}  // namespace korvani
