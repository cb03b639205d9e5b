// Korvani Sudoku. Licensed under the MIT licence.
#include <algorithm>
#include <bit>
#include <cctype>

#include "engine/engine.h"

namespace korvani {
namespace {

constexpr std::string_view kCrLf = "\r\n";

void AppendNumber(std::string& out, std::int64_t value) { out += std::to_string(value); }

}  // namespace

void Engine::WriteStep(int code, char kind, int cell, std::string_view t1, std::string_view t2,
                       std::string_view t3, std::string_view t4) {
  kind = static_cast<char>(std::toupper(static_cast<unsigned char>(kind)));
  const bool text = log_text_enabled_;
  std::string& t = line_;
  t.clear();

  if (current_method_ != last_logged_method_ && current_method_ != 0) {
    if (last_logged_method_ != 0) AppendGridDump();
    if (text) {
      t += kCrLf;
      if (code == kMethodGuessing) {
        t += "Solving using guessing";
      } else {
        t += "Solving using method ";
        AppendNumber(t, current_method_);
      }
      t += kCrLf;
    }
  }

  const bool unit_kind = kind == 'R' || kind == 'C' || kind == 'B';
  // Appends the label of the call's cell, its candidate text and so on only
  // when the text is wanted: the quiet grading runs skip all of it.
  auto label = [&] { AppendCellLabel(t, cell); };
  auto candidates = [&] { AppendCandidateText(t, cell); };
  auto leaves = [&] {
    t += IsSingle(candidates_[cell]) ? "] leaves only " : "] leaves ";
    candidates();
  };
  // "<verb><digit> from [<label>" and then what is left.
  auto removal = [&](std::string_view verb) {
    t += verb;
    t += t1;
    t += " from [";
    label();
  };
  auto removal_leaves_only = [&] {
    removal("Removing ");
    t += "] leaves only ";
    candidates();
  };

  switch (code) {
    case 1:
      if (kind == '\0') {
        --open_cell_count_;
        if (text) {
          t += "Set cell [";
          label();
          t += "] to ";
          candidates();
          t += ": Removing ";
          candidates();
          t += " from related row, column & block (";
          AppendNumber(t, open_cell_count_);
          t += " to go)";
        }
      } else if (unit_kind) {
        difficulty_score_ += 1;
        if (text) {
          removal_leaves_only();
        }
      }
      break;
    case 2:
      difficulty_score_ += 30;
      if (text && unit_kind) {
        t += "Number ";
        t += t1;
        t += " appearce only once at [";
        label();
        if (kind == 'R') {
          t += "] in row ";
          t.push_back(static_cast<char>('A' + RowOf(cell)));
        } else if (kind == 'C') {
          t += "] in column ";
          AppendNumber(t, ColumnOf(cell) + 1);
        } else {
          t += "] in block [";
          t += t2;
          t += "]";
        }
      }
      break;
    case 3:
      if (kind == 'R' || kind == 'C') difficulty_score_ += 100;
      if (!text) break;
      if (kind == '\0') {
        removal_leaves_only();
      } else if (kind == 'R' || kind == 'C') {
        t += "Number ";
        t += t1;
        t += " could only exist in block [";
        label();
        t += kind == 'R' ? "] in row " : "] in column ";
        t += t2;
      }
      break;
    case 4:
      difficulty_score_ += 100;
      if (kind == 'R' || kind == 'C') difficulty_score_ += 100;
      if (!text) break;
      if (kind == '\0') {
        removal("removing ");
        leaves();
      } else if (kind == 'R' || kind == 'C') {
        t += "in block [";
        label();
        t += "] number ";
        t += t1;
        t += kind == 'R' ? " could only be in row " : " could only be in column ";
        t += t2;
      }
      break;
    case 5:
      difficulty_score_ += 80;
      if (text) t += t1;
      break;
    case 6:
      difficulty_score_ += 50;
      solution_count_ *= 2;
      if (text) {
        t += "Found square from [";
        t += t1;
        t += "] to [";
        t += t2;
        t += "]";
      }
      break;
    case 7:
      if (unit_kind) difficulty_score_ += 50;
      if (!text) break;
      if (kind == '\0') {
        removal("removing ");
        leaves();
      } else if (unit_kind) {
        t += "found ";
        t += t1;
        t += " in cell [";
        t += t2;
        t += "] and [";
        t += t3;
        if (kind == 'R') {
          t += "] in row ";
          t += t3.substr(0, 1);
        } else if (kind == 'C') {
          t += "] in column ";
          t += t3.empty() ? t3 : t3.substr(1);
        } else {
          t += "] in Block ";
          t += t4;
        }
      }
      break;
    case kMethodGuessing:
      if (text) {
        t += "Guessing ";
        t += t1;
        t += " at position [";
        label();
        t += "]";
      }
      break;
    case 0: {
      if (text) {
        t += kCrLf;
        t += IsSolved() && !guess_used_ ? "number of possible solution is "
                                        : "minimum possible solution is ";
        t += std::to_string(solution_count_);
        t += kCrLf;
        t += "Last status";
        solve_log_ += t;
        solve_log_ += kCrLf;
        t.clear();
      }
      AppendGridDump();
      break;
    }
    default:
      break;
  }

  // Hint capture: the first step that decides a cell the user left empty.
  if (hint_mode_ && cell >= 1 && cell <= cell_count_ && cell_values_[cell] == '\0') {
    const bool single = IsSingle(candidates_[cell]);
    bool capture = false;
    bool ruled_out = false;
    std::string digit;
    if ((code == 1 || code == 2) && unit_kind) {
      capture = true;
      digit = code == 2 ? std::string(t1) : Candidates(cell);
    } else if ((code == 3 && kind == '\0') || (code == 4 && kind == '\0' && single)) {
      // A pointing removal that leaves several candidates decides nothing.
      capture = true;
      digit = Candidates(cell);
    } else if (code == 7 && kind == '\0' && single) {
      capture = true;
      ruled_out = true;
      digit = Candidates(cell);
    }
    if (capture) {
      hint_row_ = RowOf(cell) + 1;
      hint_column_ = ColumnOf(cell) + 1;
      hint_digit_ = digit;
      hint_text_ = ruled_out ? "By ruling out possibilities, row " : "Row ";
      hint_text_ += std::to_string(hint_row_);
      hint_text_ += " column ";
      hint_text_ += std::to_string(hint_column_);
      hint_text_ += " could only be ";
      hint_text_ += digit;
      hint_stop_ = true;
    }
  }

  if (!t.empty()) {
    solve_log_ += t;
    solve_log_ += kCrLf;
  }
  last_logged_method_ = current_method_;
}

void Engine::AppendGridDump() {
  if (!log_text_enabled_) return;
  int w = 6;
  for (int i = 1; i <= cell_count_; ++i) w = std::max(w, std::popcount(candidates_[i]));
  const int h = w / 2;
  std::string& d = solve_log_;
  d += kCrLf;
  d += " |";
  for (int k = 1; k <= grid_size_; ++k) {
    d.append(static_cast<std::size_t>(h), ' ');
    d += std::to_string(k);
    d.append(static_cast<std::size_t>(w - h - (k >= 10 ? 2 : 1)), ' ');
  }
  d += kCrLf;
  d.append(static_cast<std::size_t>(w * grid_size_), '-');
  d += kCrLf;
  std::string row_line;
  std::string s;
  for (int j = 0; j < grid_size_; ++j) {
    row_line.assign(static_cast<std::size_t>(2 + w * grid_size_), ' ');
    row_line[0] = static_cast<char>('A' + j);
    row_line[1] = '|';
    for (int k = 0; k < grid_size_; ++k) {
      s.clear();
      AppendCandidateText(s, j * grid_size_ + k + 1);
      const int len = static_cast<int>(s.size());
      // 1-based start position of the centred text.
      const int start = h + w * k + 3 - len / 2;
      row_line.replace(static_cast<std::size_t>(start - 1), s.size(), s);
    }
    d += row_line;
    d += kCrLf;
  }
}

}  // namespace korvani
