// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <optional>
#include <stop_token>
#include <string>

#include "creator/book_level.h"
#include "creator/generator.h"
#include "creator/grader.h"
#include "creator/puzzle_shape.h"
#include "creator/random_source.h"
#include "creator/symmetry.h"
#include "engine/engine.h"

namespace korvani {

// What a setter asks for besides a level: a symmetry of the givens, a
// pattern they must fill exactly, puzzles in which every given is needed,
// a number of givens. A puzzle that meets the request still has exactly
// one solution and grades at its level (or rates in its band) as every
// puzzle does.
struct SetterRequest {
  BookLevel level = Level::kEasy;  // a menu level, or (9x9) an expert band
  Symmetry symmetry = Symmetry::kNone;
  // The cells the givens must fill, exactly: box_size^4 characters, "x"
  // for a given and "." for an empty cell ("" for no pattern).
  std::string pattern;
  bool minimal = false;
  GivensRange givens;
  // The most tries before giving up: puzzles made and judged, or with a
  // pattern, solution grids tried on it. 0 takes DefaultTries.
  int tries = 0;
};

// The tries a request gets when it names none: enough that a request that
// can be met practically always is (see docs/performance.md).
int DefaultTries(const SetterRequest& request);

// What is wrong with `request` for grids of `box_size`, as a sentence for
// the user; "" when it can be tried. (A pattern of the wrong length, a
// pattern without the symmetry asked for, a band on a 16x16 grid, a
// number of givens the pattern does not have or a range that is empty.)
std::string CheckSetterRequest(const SetterRequest& request, int box_size);

enum class SetterOutcome {
  kMade,
  kNotFound,   // every try failed; the request may be out of reach
  kCancelled,  // the stop token or the wait window's Cancel
};

struct SetterResult {
  SetterOutcome outcome = SetterOutcome::kNotFound;
  std::string puzzle;                   // the GridString when made
  Symmetry symmetry = Symmetry::kNone;  // the kind it keeps (kRandom drawn)
  int rating = 0;                       // an expert band's rating in tenths
  int tries = 0;                        // tries used
};

// Makes puzzles for setters' requests with the designed generator, the
// expert generator or a pattern, for the engine's current size. Without
// any request beyond a level it makes what the designed generator and the
// book's acceptance make, draw for draw.
class SetterGenerator {
 public:
  SetterGenerator(Generator& generator, Grader& grader, Engine& engine, RandomSource& random);

  // A puzzle for `request`, which CheckSetterRequest found sound; stops at
  // the first puzzle that meets it, after the request's tries, or when
  // `stop` is set.
  SetterResult Make(const SetterRequest& request, std::stop_token stop = {});

 private:
  SetterResult MakeDesigned(const SetterRequest& request, Level level, std::stop_token stop);
  SetterResult MakeInBand(const SetterRequest& request, ExpertBand band, std::stop_token stop);
  SetterResult MakeOnPattern(const SetterRequest& request, std::stop_token stop);
  // `puzzle` with every orbit of clues taken away (in random order) that
  // leaves exactly one solution and a quick grade no harder than `level`.
  std::string ThinAtLevel(std::string puzzle, Level level, const CellOrbits& orbits);
  // True when `puzzle` grades or rates at the request's level or band;
  // an expert rating goes to `rating`.
  bool AtLevel(const std::string& puzzle, const BookLevel& level, std::stop_token stop,
               int& rating);

  Generator& generator_;
  Grader& grader_;
  Engine& engine_;
  RandomSource& random_;
};

}  // namespace korvani
