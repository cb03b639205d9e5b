// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "cli/progress_line.h"
#include "creator/typed_grid.h"

// The runs of the commands that handle many items alike (solve, grade,
// generate): the items spread over threads, what each leaves written in
// the items' order, and the progress line.

namespace korvani::cli {

// What one item of a run leaves for the output streams.
struct ItemOutput {
  std::string out;
  std::string err;
  bool good = true;  // false: the item counts as bad input (exit status 1)
};

// Writes `output` to the streams in place of the progress line, which
// then counts one more item done. False when a write failed: the run
// should end, as nothing more can be told.
bool WriteItemOutput(const ItemOutput& output, Streams io, ProgressLine& progress);

// What a worker thread does with the grid at `index` (0, 1, ... in input
// order, refused ones counted).
using GridWorker = std::function<ItemOutput(std::size_t index, const ParsedGrid& grid)>;
// Makes one worker, on its own thread, with an engine of its own.
using GridWorkerFactory = std::function<GridWorker()>;

// Reads the grids of `command` from `arguments`, or the lines of io.in when
// there are none (see GridSource), and has `jobs` workers made by
// `make_worker` handle the good ones. The outputs are written in input
// order, a refused grid's message in its place, so the output is the same
// for any `jobs`; a failed write ends the run. Returns the exit status: 0
// when every grid was good; 1 when one was refused or a worker said bad,
// or standard input could not be read to its end (said once, after the
// grids read before); 2 when there were no grids at all (said as a usage
// error).
int RunGrids(std::string_view command, std::vector<std::string> arguments, int jobs,
             ProgressDisplay display, Streams io, const GridWorkerFactory& make_worker);

// Runs the items 0 .. count-1 through `jobs` workers made by `make_worker`
// (each takes an item number and gives its output) and writes the outputs
// in item order; the progress line counts `noun`. A failed write ends the
// run. Returns false when an output was bad.
using NumberedWorker = std::function<ItemOutput(std::size_t item)>;
bool RunNumbered(std::string_view command, std::string noun, const std::vector<std::size_t>& items,
                 int jobs, ProgressDisplay display, Streams io,
                 const std::function<NumberedWorker()>& make_worker);

}  // namespace korvani::cli
