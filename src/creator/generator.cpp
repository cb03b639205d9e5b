// Korvani Sudoku. Licensed under the MIT licence.
#include "creator/generator.h"

#include <cmath>
#include <utility>
#include <vector>

#include "creator/grid_check.h"

namespace korvani {
namespace {

constexpr int kSeedCount = 10;
// The guesses the complete search may spend on whether a removal left
// several solutions before the grade is asked instead: plenty for 9x9.
constexpr std::int64_t kQuickLookNodeLimit = 2000;
// Above every level index: the grade given to a removal that left two
// solutions.
constexpr int kTooHard = kLevelCount;
constexpr int kEasy = LevelIndex(Level::kEasy);

}  // namespace

Generator::Generator(Grader& grader, Engine& engine, RandomSource& random, Toolkit& toolkit)
    : grader_(grader), engine_(engine), random_(random), toolkit_(toolkit) {}

std::optional<std::string> Generator::GeneratePuzzle(Level wanted, const RemovalRules& rules) {
  toolkit_.ShowWaitWindow(WaitWindow::kNew);
  stats_ = GeneratorStats{};
  const int box_size = engine_.BoxSize() == 3 ? 3 : 4;
  // Grades are compared by their index: the thinning goes on while the
  // grid is easier than wanted.
  const int level = LevelIndex(wanted);

  // One quick grade of the working grid. The generator cannot always hit a
  // level, so the user gets a way out: after every grade the wait window's
  // Cancel is asked for, and a cancel ends the whole call.
  bool cancelled = false;
  // Thinning only asks whether the grid is still Easy, which needs no
  // solve: the same answer, and the same draws, for a fraction of the cost.
  auto quick_easy = [&](const std::string& grid) {
    ++stats_.grades_tried;
    const bool easy = grader_.IsQuickEasy(grid);
    if (toolkit_.CancelRequested()) cancelled = true;
    return easy;
  };
  // Hardening needs the level, but neither when the grid is Easy (below
  // every level asked for here) nor when it has several solutions: the
  // techniques then get stuck or meet a deadly rectangle, and the removal
  // is put back either way. The complete search tells the latter for a
  // fraction of a solve; the grade's draws are taken all the same.
  auto quick_grade = [&](const std::string& grid) {
    ++stats_.grades_tried;
    int grade = kTooHard;
    if (CheckUniqueness(grid, box_size, kQuickLookNodeLimit) == Uniqueness::kSeveralSolutions) {
      ++stats_.several_solutions_refused;
      grader_.PassQuickGrade(grid);
    } else {
      grade = LevelIndex(grader_.QuickGradeUnlessEasy(grid));
      // A solve that had to resolve a deadly rectangle counts the grid as
      // solved, yet the grid has two solutions: such a removal is put back
      // as one that made the grid too hard. (An Easy grade met none, and
      // left the report of an earlier grade.)
      if (grade != kEasy && grader_.LastReport().SeveralSolutionsSeen()) {
        ++stats_.several_solutions_refused;
        grade = kTooHard;
      }
    }
    if (toolkit_.CancelRequested()) cancelled = true;
    return grade;
  };
  // The grades prove a single solution; the complete search checks the
  // proof before a puzzle leaves, and a result that fails costs an attempt.
  auto confirmed = [&](const std::string& grid) {
    if (CheckUniqueness(grid, box_size) == Uniqueness::kUnique) return true;
    ++stats_.unconfirmed;
    return false;
  };
  auto finish = [&](std::optional<std::string> result) {
    toolkit_.UnloadWaitWindow(WaitWindow::kNew);
    return result;
  };

  const auto& seeds = SeedGrids(box_size);
  // Halves go to the even neighbour under the default rounding mode, which
  // is why index 0 comes up half as often as the others.
  int seed_index = static_cast<int>(std::nearbyint(random_.Draw() * kSeedCount));
  while (seed_index > kSeedCount - 1) {
    seed_index = static_cast<int>(std::nearbyint(random_.Draw() * kSeedCount));
  }
  stats_.seed_index = seed_index;
  const std::string seed(seeds[static_cast<std::size_t>(seed_index)]);
  const int cell_count = static_cast<int>(seed.size());

  // Without a symmetry every orbit is one cell, and each step below draws
  // and removes exactly as the designed generator does.
  const CellOrbits orbits(ResolveSymmetry(rules.symmetry, random_), box_size);

  std::vector<int> list(static_cast<std::size_t>(cell_count) + 1);
  for (;;) {
    ++stats_.attempts;
    std::string grid = seed;
    int clues = cell_count;
    // Empties the orbit of `cell` (1-based), keeping what stood there for
    // put_back; false, and nothing changed, when that would leave fewer
    // givens than the rules allow.
    OrbitClues removed{};
    auto remove = [&](int cell) {
      const Orbit& orbit = orbits.Of(cell - 1);
      if (clues - orbit.size < rules.fewest_givens) return false;
      removed = EmptyOrbit(grid, orbit);
      clues -= orbit.size;
      return true;
    };
    auto put_back = [&](int cell) {
      const Orbit& orbit = orbits.Of(cell - 1);
      RestoreOrbit(grid, orbit, removed);
      clues += orbit.size;
    };

    // Phase 1: empty random cells while the grid stays Easy.
    while (clues > 0) {
      int p = static_cast<int>(random_.Draw() * cell_count) + 1;
      if (p > cell_count) p = cell_count;
      if (grid[static_cast<std::size_t>(p - 1)] == '0') continue;
      if (!remove(p)) break;
      const bool easy = quick_easy(grid);
      if (cancelled) return finish(std::nullopt);
      if (easy) continue;
      put_back(p);
      break;
    }

    // The list holds one cell of each orbit still given: its lowest.
    int last = -1;
    for (int p = 1; p <= cell_count; ++p) {
      if (grid[static_cast<std::size_t>(p - 1)] != '0' && orbits.Leads(p - 1)) {
        list[static_cast<std::size_t>(++last)] = p;
      }
    }
    // Index 0 is never drawn, so the lowest clue stays first in the list.
    for (int i = 0; i < last; ++i) {
      int a = static_cast<int>(random_.Draw() * last) + 1;
      if (a > last) a = last;
      int b = static_cast<int>(random_.Draw() * last) + 1;
      if (b > last) b = last;
      std::swap(list[static_cast<std::size_t>(a)], list[static_cast<std::size_t>(b)]);
    }

    // Phase 2: thin further, keeping about half of the removals that leave
    // the grid Easy.
    for (int k = 0; k <= last;) {
      const int p = list[static_cast<std::size_t>(k)];
      if (!remove(p)) {
        ++k;
        continue;
      }
      const bool easy = quick_easy(grid);
      if (cancelled) return finish(std::nullopt);
      if (easy && static_cast<float>(random_.Draw()) <= 0.5f) {
        list[static_cast<std::size_t>(k)] = list[static_cast<std::size_t>(last)];
        --last;
      } else {
        put_back(p);
        ++k;
      }
    }
    if (level <= kEasy) {
      if (confirmed(grid)) return finish(std::move(grid));
      continue;
    }

    // Phase 3: harden until one removal lands exactly on the wanted level.
    for (int l = 0; l <= last;) {
      const int p = list[static_cast<std::size_t>(l)];
      if (!remove(p)) {
        ++l;
        continue;
      }
      const int grade = quick_grade(grid);
      if (cancelled) return finish(std::nullopt);
      if (grade == level) {
        if (confirmed(grid)) return finish(std::move(grid));
        break;
      }
      if (grade < level && static_cast<float>(random_.Draw()) <= 0.5f) {
        list[static_cast<std::size_t>(l)] = list[static_cast<std::size_t>(last)];
        --last;
      } else {
        put_back(p);
        ++l;
      }
    }
  }
}

std::optional<std::string> Generator::GenerateAccepted(Level level, const RemovalRules& rules) {
  acceptance_ = AcceptanceStats{};
  for (;;) {
    std::optional<std::string> puzzle = GeneratePuzzle(level, rules);
    if (!puzzle) return std::nullopt;
    ++acceptance_.generations;
    acceptance_.totals.seed_index = stats_.seed_index;
    acceptance_.totals.grades_tried += stats_.grades_tried;
    acceptance_.totals.attempts += stats_.attempts;
    acceptance_.totals.several_solutions_refused += stats_.several_solutions_refused;
    acceptance_.totals.unconfirmed += stats_.unconfirmed;
    if (Accepts(*puzzle, level)) return puzzle;
  }
}

bool Generator::Accepts(const std::string& puzzle, Level level) {
  // One quick grade is one shuffle's opinion; ten must agree on average.
  const Level graded = grader_.TestLevel(puzzle, kGradeSilent);
  acceptance_.silent_level = LevelIndex(graded);
  if (graded != level || grader_.LastReport().SeveralSolutionsSeen()) return false;
  if (CheckUniqueness(puzzle, engine_.BoxSize() == 3 ? 3 : 4) != Uniqueness::kUnique) {
    ++acceptance_.totals.unconfirmed;
    return false;
  }
  return true;
}

}  // namespace korvani
