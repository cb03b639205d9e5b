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
  // Copied a line at a time: a solve's log runs to kilobytes, and an
  // explained solve of a whole file is mostly this copy.
  std::string out;
  out.reserve(text.size());
  std::size_t start = 0;
  for (std::size_t end = text.find("\r\n"); end != std::string_view::npos;
       end = text.find("\r\n", start)) {
    out.append(text.substr(start, end - start));
    out.push_back('\n');
    start = end + 2;
  }
  out.append(text.substr(start));
  return out;
}

}  // namespace korvani::cli
