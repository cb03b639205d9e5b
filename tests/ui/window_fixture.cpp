// Korvani Sudoku. Licensed under the MIT licence.
#include "window_fixture.h"

#include <QTest>
#include <set>
#include <sstream>

namespace korvani::ui::testing {

void WindowTest::Type(int index, const QString& text) {
  CellEdit* cell = Cell(index);
  cell->setFocus();
  QTest::keyClicks(cell, text);
}

std::vector<std::string> CorpusGrids(const std::string& file_name, std::size_t count) {
  std::ifstream in(std::string(KORVANI_SHARED_DIR) + "/corpus/" + file_name);
  std::vector<std::string> grids;
  std::string line;
  while (grids.size() < count && std::getline(in, line)) {
    std::istringstream fields(line);
    std::string grid;
    if (fields >> grid) grids.push_back(grid);
  }
  return grids;
}

bool IsSolutionOf(const std::string& solution, const std::string& puzzle, int box_size) {
  const int size = box_size * box_size;
  if (solution.size() != static_cast<std::size_t>(size * size) ||
      puzzle.size() != solution.size()) {
    return false;
  }
  for (std::size_t at = 0; at < puzzle.size(); ++at) {
    if (puzzle[at] != '0' && puzzle[at] != solution[at]) return false;
  }
  for (int unit = 0; unit < size; ++unit) {
    std::set<char> row, column, box;
    for (int i = 0; i < size; ++i) {
      row.insert(solution[static_cast<std::size_t>(unit * size + i)]);
      column.insert(solution[static_cast<std::size_t>(i * size + unit)]);
      const int r = (unit / box_size) * box_size + i / box_size;
      const int c = (unit % box_size) * box_size + i % box_size;
      box.insert(solution[static_cast<std::size_t>(r * size + c)]);
    }
    if (row.size() != static_cast<std::size_t>(size) || row.count('0') != 0 ||
        column.size() != static_cast<std::size_t>(size) ||
        box.size() != static_cast<std::size_t>(size)) {
      return false;
    }
  }
  return true;
}

}  // namespace korvani::ui::testing
