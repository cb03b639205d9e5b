// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <cstdint>
#include <string>

#include "cli/commands.h"
#include "cli/progress_line.h"
#include "creator/symmetry.h"

namespace korvani::cli {

// The most puzzles one book fill makes.
inline constexpr int kMaxFillCount = 1000000;

// What korvani-cli book fill was asked to do.
struct BookFillRequest {
  std::string path;  // the book
  int level = 0;     // 0..4
  int count = 1;     // new puzzles to file under the level
  int box_size = 3;
  // The givens of every puzzle keep it; such puzzles file under their
  // level's section of the kind (kRandom: a kind drawn for each).
  Symmetry symmetry = Symmetry::kNone;
  int jobs = 1;
  ProgressDisplay display = ProgressDisplay::kHidden;
  std::uint64_t seed = 0;
};

// Makes puzzles of the level on `jobs` threads, each graded and checked as
// a filing does, and files them in batches: one hold of the book's lock
// and one rewrite of the book a batch, never one a puzzle, so that the
// window and other commands that file into the same book meanwhile keep
// everything they file, and so does this run. Puzzle k comes from the
// seed and k alone, and the batches are filed in k's order. A puzzle the
// book holds already is skipped; one that grades another level when it is
// filed goes under that level, as every filing does, and is not counted.
// Stops once `count` puzzles are filed under the level. Says what it filed
// on io.out; returns the exit status: 0, or 1 when the book could not be
// read or written (said once on io.err).
int RunBookFill(const BookFillRequest& request, Streams io);

}  // namespace korvani::cli
