// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/step_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <string_view>

namespace korvani {
namespace {

using std::string_view_literals::operator""sv;

constexpr std::string_view kCrLf = "\r\n";

// A small non-negative number in decimal, without a temporary string.
void AppendNumber(std::string& out, int value) {
  char buffer[12];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  out.append(buffer, static_cast<std::size_t>(end - buffer));
}

void AppendDigits(std::string& out, DigitMask digits) {
  for (; digits != 0; digits &= digits - 1) out.push_back(DigitCharOf(digits));
}

// "<verb><digit> from [<label>] leaves only <left>", or "] leaves " when
// several candidates remain and the method says so.
void AppendRemoval(std::string& out, std::string_view verb, const Step& step, const Board& board,
                   bool always_only) {
  out += verb;
  AppendDigits(out, step.digits);
  out += " from ["sv;
  board.AppendCellLabel(out, step.cell);
  out += always_only || IsSingle(step.left) ? "] leaves only " : "] leaves ";
  AppendDigits(out, step.left);
}

// The name of a line as the claims write it: a row letter or a column
// number.
void AppendLineName(std::string& out, UnitKind kind, int unit) {
  if (kind == UnitKind::kRow) {
    out.push_back(static_cast<char>('A' + unit));
  } else {
    AppendNumber(out, unit + 1);
  }
}

}  // namespace

void AppendStepLine(std::string& out, const Step& step, const Board& board) {
  const bool row = step.unit_kind == UnitKind::kRow;
  switch (step.kind) {
    case StepKind::kPlacement:
      out += "Set cell ["sv;
      board.AppendCellLabel(out, step.cell);
      out += "] to "sv;
      AppendDigits(out, step.left);
      out += ": Removing "sv;
      AppendDigits(out, step.left);
      out += " from related row, column & block ("sv;
      AppendNumber(out, step.number);
      out += " to go)"sv;
      break;
    case StepKind::kPeerSingle:
      AppendRemoval(out, "Removing ", step, board, true);
      break;
    case StepKind::kHiddenSingle:
      out += "Number "sv;
      AppendDigits(out, step.digits);
      out += " appearce only once at ["sv;
      board.AppendCellLabel(out, step.cell);
      if (row) {
        out += "] in row "sv;
        out.push_back(static_cast<char>('A' + step.unit));
      } else if (step.unit_kind == UnitKind::kColumn) {
        out += "] in column "sv;
        AppendNumber(out, step.unit + 1);
      } else {
        out += "] in block ["sv;
        board.AppendCellLabel(out, board.BoxCorner(step.unit));
        out += "]"sv;
      }
      break;
    case StepKind::kBoxLineClaim:
      out += "Number "sv;
      AppendDigits(out, step.digits);
      out += " could only exist in block ["sv;
      board.AppendCellLabel(out, step.cell);
      out += row ? "] in row " : "] in column ";
      AppendLineName(out, step.unit_kind, step.unit);
      break;
    case StepKind::kPointingClaim:
      out += "in block ["sv;
      board.AppendCellLabel(out, step.cell);
      out += "] number "sv;
      AppendDigits(out, step.digits);
      out += row ? " could only be in row " : " could only be in column ";
      AppendLineName(out, step.unit_kind, step.unit);
      break;
    case StepKind::kNakedPair:
      out += "found "sv;
      AppendDigits(out, step.digits);
      out += " in cell ["sv;
      board.AppendCellLabel(out, step.cells[0]);
      out += "] and ["sv;
      board.AppendCellLabel(out, step.cells[1]);
      if (step.unit_kind == UnitKind::kBox) {
        out += "] in Block "sv;
        board.AppendCellLabel(out, board.BoxCorner(step.unit));
      } else {
        out += row ? "] in row " : "] in column ";
        AppendLineName(out, step.unit_kind, step.unit);
      }
      break;
    case StepKind::kRemoval:
      // Box-line removals are written only when they leave one candidate.
      if (step.method == Method::kBoxLine) {
        AppendRemoval(out, "Removing ", step, board, true);
      } else {
        AppendRemoval(out, "removing ", step, board, false);
      }
      break;
    case StepKind::kHiddenSubset: {
      out += "The values "sv;
      bool first = true;
      for (DigitMask d = step.digits; d != 0; d &= d - 1) {
        if (!first) out += " and "sv;
        out.push_back(DigitCharOf(d));
        first = false;
      }
      out += " are set to field ["sv;
      const int n = std::popcount(step.digits);
      for (int e = 0; e < n; ++e) {
        if (e > 0) out += " and ["sv;
        board.AppendCellLabel(out, step.cells[static_cast<std::size_t>(e)]);
        out += "]"sv;
      }
      break;
    }
    case StepKind::kDeadlyRectangle:
      out += "Found square from ["sv;
      board.AppendCellLabel(out, step.cells[0]);
      out += "] to ["sv;
      board.AppendCellLabel(out, step.cells[3]);
      out += "]"sv;
      break;
    case StepKind::kGuess:
      out += "Guessing "sv;
      AppendDigits(out, step.digits);
      out += " at position ["sv;
      board.AppendCellLabel(out, step.cell);
      out += "]"sv;
      break;
    case StepKind::kQuietRemoval:
    case StepKind::kFinish:
      break;
  }
}

std::string StepLine(const Step& step, const Board& board) {
  std::string line;
  AppendStepLine(line, step, board);
  return line;
}

void AppendClosingLines(std::string& out, bool solved_outright, std::uint64_t solution_count) {
  out += kCrLf;
  out += solved_outright ? "number of possible solution is " : "minimum possible solution is ";
  out += std::to_string(solution_count);
  out += kCrLf;
  out += "Last status"sv;
  out += kCrLf;
}

void AppendCandidatePicture(std::string& out, const Board& board) {
  const int grid_size = board.GridSize();
  int w = 6;
  for (int i = 1; i <= board.CellCount(); ++i) w = std::max(w, std::popcount(board.Mask(i)));
  const int h = w / 2;
  out += kCrLf;
  out += " |"sv;
  for (int k = 1; k <= grid_size; ++k) {
    out.append(static_cast<std::size_t>(h), ' ');
    out += std::to_string(k);
    out.append(static_cast<std::size_t>(w - h - (k >= 10 ? 2 : 1)), ' ');
  }
  out += kCrLf;
  out.append(static_cast<std::size_t>(w * grid_size), '-');
  out += kCrLf;
  std::string row_line;
  std::string s;
  for (int j = 0; j < grid_size; ++j) {
    row_line.assign(static_cast<std::size_t>(2 + w * grid_size), ' ');
    row_line[0] = static_cast<char>('A' + j);
    row_line[1] = '|';
    for (int k = 0; k < grid_size; ++k) {
      s.clear();
      board.AppendCandidateText(s, j * grid_size + k + 1);
      const int len = static_cast<int>(s.size());
      // 1-based start position of the centred text.
      const int start = h + w * k + 3 - len / 2;
      row_line.replace(static_cast<std::size_t>(start - 1), s.size(), s);
    }
    out += row_line;
    out += kCrLf;
  }
}

HintWording HintOf(const Step& step, const Board& board) {
  HintWording hint;
  bool ruled_out = false;
  switch (step.kind) {
    case StepKind::kPeerSingle:
      hint.decides = true;
      break;
    case StepKind::kHiddenSingle:
      hint.decides = true;
      break;
    case StepKind::kRemoval:
      // A removal that leaves several candidates decides nothing.
      hint.decides = step.method == Method::kBoxLine || IsSingle(step.left);
      ruled_out = step.method == Method::kNakedPairs;
      break;
    default:
      break;
  }
  if (!hint.decides || step.cell < 1 || step.cell > board.CellCount()) {
    hint.decides = false;
    return hint;
  }
  const DigitMask digit = step.kind == StepKind::kHiddenSingle ? step.digits : step.left;
  hint.digit = digit == 0 ? '\0' : DigitCharOf(digit);
  hint.text = ruled_out ? "By ruling out possibilities, row " : "Row ";
  hint.text += std::to_string(board.RowOf(step.cell) + 1);
  hint.text += " column "sv;
  hint.text += std::to_string(board.ColumnOf(step.cell) + 1);
  hint.text += " could only be "sv;
  AppendDigits(hint.text, digit);
  return hint;
}

}  // namespace korvani
