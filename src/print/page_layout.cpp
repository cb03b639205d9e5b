// Korvani Sudoku. Licensed under the MIT licence.
#include "print/page_layout.h"

#include <algorithm>

namespace korvani {
namespace {

// With several grids to a page, each keeps 15 % of its share free so that
// neighbouring grids and their captions do not touch.
constexpr double kSharedPageFill = 0.85;

}  // namespace

PageGeometry ComputePageGeometry(double scale_width, double scale_height) {
  PageGeometry page;
  page.usable_width = scale_width - 3;
  page.usable_height = scale_height - 2;
  page.half_width = page.usable_width / 2;
  page.quarter_width = page.half_width / 2;
  page.half_height = page.usable_height / 2;
  page.quarter_height = page.half_height / 2;
  return page;
}

int SupportedPuzzlesPerPage(int puzzles_per_page) {
  return puzzles_per_page == 2 || puzzles_per_page == 4 ? puzzles_per_page : 1;
}

PageLayout ComputePageLayout(const PageGeometry& page, int puzzles_per_page, int grid_size) {
  PageLayout layout;
  layout.puzzles_per_page = SupportedPuzzlesPerPage(puzzles_per_page);
  const double hw = page.half_width;
  const double qw = page.quarter_width;
  const double hh = page.half_height;
  const double qh = page.quarter_height;
  // The usable area starts 2 cm from the left and 1 cm from the top, hence
  // the +2 and +1 on every centre.
  switch (layout.puzzles_per_page) {
    case 2:
      layout.cell = kSharedPageFill * std::min(page.usable_width, hh) / grid_size;
      layout.slots[0] = {qh + 1, hw + 2};
      layout.slots[1] = {hh + qh + 1, hw + 2};
      break;
    case 4:
      layout.cell = kSharedPageFill * std::min(hw, hh) / grid_size;
      layout.slots[0] = {qh + 1, qw + 2};
      layout.slots[1] = {qh + 1, hw + qw + 2};
      layout.slots[2] = {hh + qh + 1, qw + 2};
      layout.slots[3] = {hh + qh + 1, hw + qw + 2};
      break;
    default:
      layout.cell = std::min(page.usable_width, page.usable_height) / grid_size;
      layout.slots[0] = {hh + 1, hw + 2};
      break;
  }
  layout.side = grid_size * layout.cell;
  // The table above holds centres; the grid's corner is half a side back.
  for (int s = 0; s < layout.puzzles_per_page; ++s) {
    layout.slots[s].top -= layout.side / 2;
    layout.slots[s].left -= layout.side / 2;
  }
  return layout;
}

}  // namespace korvani
