// Korvani Sudoku. Licensed under the MIT licence.
#include "cli/grid_input.h"

#include <istream>
#include <ostream>

namespace korvani::cli {
namespace {

bool Take(std::string_view command, std::string_view where, const ParsedGrid& parsed,
          std::ostream& err, const GridHandler& handle) {
  if (!parsed.error.empty()) {
    err << "korvani-cli: " << command << ": " << where << ": " << parsed.error << '\n';
    return false;
  }
  return handle(parsed, where);
}

}  // namespace

int ReadGrids(std::string_view command, const std::vector<std::string>& arguments, std::istream& in,
              std::ostream& err, const GridHandler& handle, bool& all_good) {
  int count = 0;
  if (!arguments.empty()) {
    for (const std::string& argument : arguments) {
      const std::string where = "grid " + std::to_string(++count);
      all_good &= Take(command, where, ParseTypedGrid(argument), err, handle);
    }
    return count;
  }
  GridLineReader reader(in);
  while (const auto line = reader.Next()) {
    ++count;
    const std::string where = "line " + std::to_string(line->number);
    if (!line->error.empty()) {
      err << "korvani-cli: " << command << ": " << where << ": " << line->error << '\n';
      all_good = false;
      continue;
    }
    all_good &= Take(command, where, ParseTypedGrid(line->text), err, handle);
  }
  return count;
}

bool IsOptionWord(std::string_view word) { return word.size() > 1 && word.front() == '-'; }

}  // namespace korvani::cli
