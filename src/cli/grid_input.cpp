// Korvani Sudoku. Licensed under the MIT licence.
#include "cli/grid_input.h"

#include <istream>
#include <ostream>
#include <utility>

#include "cli/standard_streams.h"

namespace korvani::cli {

GridSource::GridSource(std::vector<std::string> arguments, std::istream& in)
    : in_(in), arguments_(std::move(arguments)), lines_(in) {}

std::optional<GridText> GridSource::Next() {
  if (!arguments_.empty()) {
    if (next_argument_ >= arguments_.size()) return std::nullopt;
    const std::size_t index = next_argument_++;
    return GridText{"grid " + std::to_string(index + 1), std::move(arguments_[index]), {}};
  }
  auto line = lines_.Next();
  if (!line) return std::nullopt;
  return GridText{"line " + std::to_string(line->number), std::move(line->text),
                  std::move(line->error)};
}

std::string GridSource::InputProblem() const {
  return arguments_.empty() ? StreamProblem(in_) : "";
}

bool CheckInputRead(std::string_view command, const GridSource& source, std::ostream& err) {
  const std::string problem = source.InputProblem();
  if (problem.empty()) return true;
  err << "korvani-cli: " << command << ": cannot read standard input: " << problem << "\n";
  return false;
}

ParsedGrid ParseGridText(std::string_view command, const GridText& grid) {
  ParsedGrid parsed;
  if (grid.error.empty()) parsed = ParseTypedGrid(grid.text);
  const std::string error = grid.error.empty() ? parsed.error : grid.error;
  if (!error.empty()) {
    parsed = ParsedGrid{};
    parsed.error = "korvani-cli: " + std::string(command) + ": " + grid.where + ": " + error + "\n";
  }
  return parsed;
}

int ReadGrids(std::string_view command, const std::vector<std::string>& arguments, std::istream& in,
              std::ostream& err, const GridHandler& handle, bool& all_good) {
  int count = 0;
  GridSource source(arguments, in);
  while (const auto grid = source.Next()) {
    ++count;
    const ParsedGrid parsed = ParseGridText(command, *grid);
    if (!parsed.error.empty()) {
      err << parsed.error;
      all_good = false;
      continue;
    }
    all_good &= handle(parsed, grid->where, static_cast<std::size_t>(count - 1));
  }
  all_good &= CheckInputRead(command, source, err);
  return count;
}

}  // namespace korvani::cli
