// Korvani Sudoku. Licensed under the MIT licence.
#include "cli/words.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace korvani::cli {

std::optional<int> ParseMenuLevel(std::string_view word, const LevelNames& names) {
  int number = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), number);
  if (ec == std::errc() && end == word.data() + word.size()) {
    if (number >= 0 && number <= kHardestMenuLevel) return number;
    return std::nullopt;
  }
  for (int level = 0; level <= kHardestMenuLevel; ++level) {
    const std::string& name = names[level];
    const bool same = name.size() == word.size() &&
                      std::equal(name.begin(), name.end(), word.begin(), [](char a, char b) {
                        return std::tolower(static_cast<unsigned char>(a)) ==
                               std::tolower(static_cast<unsigned char>(b));
                      });
    if (same) return level;
  }
  return std::nullopt;
}

std::string WithUnixLineEnds(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out.push_back(text[i]);
  }
  return out;
}

}  // namespace korvani::cli
