// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/hint_reasoning.h"

#include <vector>

#include "engine/step_text.h"

namespace korvani {

std::string HintReasoning(std::span<const Step> steps, const Board& board, int max_lines) {
  // The block of the last method: the written steps since the method last
  // changed. The closing lines of a finished solve belong to no block.
  std::size_t first_step = 0;
  std::size_t end = 0;
  Method method = Method::kNone;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    if (step.kind == StepKind::kFinish) break;
    if (!IsWritten(step.kind)) continue;
    if (end == 0 || step.method != method) {
      first_step = i;
      method = step.method;
    }
    end = i + 1;
  }
  if (end == 0) return {};

  std::vector<std::string> lines;
  lines.emplace_back(InfoOf(method).header);
  for (std::size_t i = first_step; i < end; ++i) {
    if (IsWritten(steps[i].kind)) lines.push_back(StepLine(steps[i], board));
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
