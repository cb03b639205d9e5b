// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/hint_reasoning.h"

#include <vector>

namespace korvani {

std::string HintReasoning(std::string_view solve_log, int max_lines) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < solve_log.size()) {
    std::size_t end = solve_log.find('\n', start);
    if (end == std::string_view::npos) end = solve_log.size();
    std::string_view line = solve_log.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Each method's block starts afresh at its header; pictures of the
    // grid come before headers, so they never reach the block.
    if (line.starts_with("Solving using ")) {
      lines.clear();
      lines.push_back(line);
    } else if (!line.empty() && !lines.empty()) {
      lines.push_back(line);
    }
    start = end + 1;
  }
  std::string text;
  std::size_t first = 0;
  if (max_lines > 1 && lines.size() > static_cast<std::size_t>(max_lines)) {
    // Keep the header, then the latest steps.
    text += lines.front();
    text += "\n...\n";
    first = lines.size() - static_cast<std::size_t>(max_lines - 1);
  }
  for (std::size_t i = first; i < lines.size(); ++i) {
    text += lines[i];
    text += '\n';
  }
  return text;
}

}  // namespace korvani
