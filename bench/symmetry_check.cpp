// Korvani Sudoku. Licensed under the MIT licence.
// Checks symmetric generation over many puzzles made with fixed seeds, as
// `generate --symmetry` makes them: for every kind and level, the share of
// puzzles whose givens keep the kind, that have exactly one solution
// (complete search) and whose acceptance grade equals the level, how often
// a fresh ten-run grade agrees, and the time per puzzle next to the plain
// generator's ("none"). Prints one Markdown table row per size, kind and
// level, then the Hard times side by side.
//
//   symmetry_check [PUZZLES_9x9 [PUZZLES_16x16 [PUZZLES_BAND [KIND...]]]]
//                                                 (1000, 50, 20, every kind)
//
// The expert bands (9x9) get PUZZLES_BAND puzzles per band and kind: the
// share that keeps the kind, has one solution and rates in the band.
//
// Exits 1 when a puzzle was not made, breaks its symmetry, lacks a single
// solution or has an acceptance grade other than its level.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "creator/generator.h"
#include "creator/grader.h"
#include "creator/grid_check.h"
#include "creator/levels.h"
#include "creator/random_source.h"
#include "creator/setter_generator.h"
#include "creator/symmetry.h"
#include "engine/engine.h"
#include "engine/expert/expert_solver.h"
#include "platform/toolkit.h"

namespace korvani {
namespace {

// One engine, grader, generator and setter on their own random source.
struct Creator {
  Creator(int box_size, std::uint64_t seed)
      : engine(toolkit),
        random(seed),
        grader(engine, random, toolkit, names),
        generator(grader, engine, random, toolkit),
        setter(generator, grader, engine, random) {
    engine.SetBoxSize(box_size);
    engine.InitBoard();
  }
  SilentToolkit toolkit;
  LevelNames names;
  Engine engine;
  RandomSource random;
  Grader grader;
  Generator generator;
  SetterGenerator setter;
};

struct Figures {
  int wanted = 0;
  int made = 0;
  int symmetric = 0;
  int unique = 0;
  int acceptance_agrees = 0;
  int fresh_agrees = 0;
  long long tries = 0;
  std::vector<double> milliseconds;
};

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

double Mean(const std::vector<double>& values) {
  if (values.empty()) return 0;
  return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double Percent(int part, int whole) { return whole > 0 ? 100.0 * part / whole : 0; }

Figures Check(int box_size, Symmetry symmetry, int level, int count) {
  // Fixed and different for every size, kind and level; the fresh grades
  // draw from a source of their own.
  const std::uint64_t seed = 100000u * static_cast<std::uint64_t>(box_size) +
                             1000u * static_cast<std::uint64_t>(symmetry) +
                             static_cast<std::uint64_t>(level);
  Creator maker(box_size, seed);
  Creator judge(box_size, seed + 500000u);
  Figures figures;
  figures.wanted = count;
  SetterRequest request;
  request.level = level;
  request.symmetry = symmetry;
  for (int n = 0; n < count; ++n) {
    const auto start = std::chrono::steady_clock::now();
    const SetterResult result = maker.setter.Make(request);
    figures.milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
    figures.tries += result.tries;
    if (result.outcome != SetterOutcome::kMade) continue;
    ++figures.made;
    figures.symmetric += HasSymmetry(result.puzzle, symmetry, box_size);
    figures.unique += CheckUniqueness(result.puzzle, box_size) == Uniqueness::kUnique;
    figures.acceptance_agrees += maker.generator.LastAcceptance().silent_level == level;
    figures.fresh_agrees += judge.grader.GradePuzzle(result.puzzle, kGradeSilent) == level;
  }
  return figures;
}

Figures CheckBand(Symmetry symmetry, ExpertBand band, int count) {
  Creator maker(
      3, 900000u + 1000u * static_cast<std::uint64_t>(symmetry) + static_cast<std::uint64_t>(band));
  const expert::ExpertSolver solver;
  Figures figures;
  figures.wanted = count;
  SetterRequest request;
  request.level = band;
  request.symmetry = symmetry;
  for (int n = 0; n < count; ++n) {
    const auto start = std::chrono::steady_clock::now();
    const SetterResult result = maker.setter.Make(request);
    figures.milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
    figures.tries += result.tries;
    if (result.outcome != SetterOutcome::kMade) continue;
    ++figures.made;
    figures.symmetric += HasSymmetry(result.puzzle, symmetry, 3);
    figures.unique += CheckUniqueness(result.puzzle, 3) == Uniqueness::kUnique;
    const expert::ExpertRating rating = solver.Rate(result.puzzle);
    figures.acceptance_agrees += rating.outcome == expert::ExpertOutcome::kSolved &&
                                 rating.rating >= LeastRating(band) &&
                                 rating.rating <= MostRating(band);
  }
  return figures;
}

bool RunBands(int count, const std::vector<Symmetry>& kinds) {
  bool all_sound = true;
  std::printf(
      "\n| Symmetry | Band | Puzzles | Symmetric | One solution | Rated in the band | "
      "Minimal puzzles rated per puzzle | Median ms | Mean ms |\n"
      "|---|---|---:|---:|---:|---:|---:|---:|---:|\n");
  for (const Symmetry symmetry : kinds) {
    for (const ExpertBand band : kExpertBands) {
      const Figures f = CheckBand(symmetry, band, count);
      std::printf("| %s | %s | %d/%d | %.1f %% | %.1f %% | %.1f %% | %.1f | %.1f | %.1f |\n",
                  std::string(SymmetryName(symmetry)).c_str(),
                  std::string(ExpertBandName(band)).c_str(), f.made, f.wanted,
                  Percent(f.symmetric, f.made), Percent(f.unique, f.made),
                  Percent(f.acceptance_agrees, f.made),
                  f.made > 0 ? static_cast<double>(f.tries) / f.made : 0, Median(f.milliseconds),
                  Mean(f.milliseconds));
      std::fflush(stdout);
      all_sound = all_sound && f.made == f.wanted && f.symmetric == f.made && f.unique == f.made &&
                  f.acceptance_agrees == f.made;
    }
  }
  return all_sound;
}

bool RunCheck(int count9, int count16, const std::vector<Symmetry>& kinds) {
  const LevelNames names;
  bool all_sound = true;
  std::map<std::pair<int, Symmetry>, Figures> hard;
  std::printf(
      "| Size | Symmetry | Level | Puzzles | Symmetric | One solution | Acceptance grade = level "
      "| Fresh ten-run grade agrees | Generations per puzzle | Median ms | Mean ms |\n"
      "|---|---|---|---:|---:|---:|---:|---:|---:|---:|---:|\n");
  for (const int box_size : {3, 4}) {
    const int count = box_size == 3 ? count9 : count16;
    if (count <= 0) continue;
    for (const Symmetry symmetry : kinds) {
      for (int level = 0; level <= kHardestMenuLevel; ++level) {
        const Figures f = Check(box_size, symmetry, level, count);
        std::printf(
            "| %s | %s | %d %s | %d/%d | %.1f %% | %.1f %% | %.1f %% | %.1f %% | %.2f | %.1f "
            "| %.1f |\n",
            box_size == 3 ? "9x9" : "16x16", std::string(SymmetryName(symmetry)).c_str(), level,
            names[level].c_str(), f.made, f.wanted, Percent(f.symmetric, f.made),
            Percent(f.unique, f.made), Percent(f.acceptance_agrees, f.made),
            Percent(f.fresh_agrees, f.made), f.made > 0 ? static_cast<double>(f.tries) / f.made : 0,
            Median(f.milliseconds), Mean(f.milliseconds));
        std::fflush(stdout);
        all_sound = all_sound && f.made == f.wanted && f.symmetric == f.made &&
                    f.unique == f.made && f.acceptance_agrees == f.made;
        if (level == kHardestMenuLevel) hard[{box_size, symmetry}] = f;
      }
    }
  }
  std::printf(
      "\n| Size | Symmetry | Hard mean ms | Hard median ms | Mean / plain mean |\n"
      "|---|---|---:|---:|---:|\n");
  for (const auto& [key, f] : hard) {
    const auto plain = hard.find({key.first, Symmetry::kNone});
    const double ratio = plain == hard.end() || Mean(plain->second.milliseconds) <= 0
                             ? 0
                             : Mean(f.milliseconds) / Mean(plain->second.milliseconds);
    std::printf("| %s | %s | %.1f | %.1f | %.2f |\n", key.first == 3 ? "9x9" : "16x16",
                std::string(SymmetryName(key.second)).c_str(), Mean(f.milliseconds),
                Median(f.milliseconds), ratio);
  }
  return all_sound;
}

}  // namespace
}  // namespace korvani

int main(int argc, char** argv) {
  const int count9 = argc > 1 ? std::atoi(argv[1]) : 1000;
  const int count16 = argc > 2 ? std::atoi(argv[2]) : 50;
  const int count_band = argc > 3 ? std::atoi(argv[3]) : 20;
  std::vector<korvani::Symmetry> kinds;
  for (int i = 4; i < argc; ++i) {
    const auto kind = korvani::SymmetryFromName(argv[i]);
    if (!kind || *kind == korvani::Symmetry::kRandom) {
      std::fprintf(stderr, "symmetry_check: '%s' is not a kind of symmetry\n", argv[i]);
      return 2;
    }
    kinds.push_back(*kind);
  }
  if (kinds.empty()) {
    kinds.push_back(korvani::Symmetry::kNone);
    kinds.insert(kinds.end(), korvani::kSymmetricKinds.begin(), korvani::kSymmetricKinds.end());
  }
  const bool levels_sound = korvani::RunCheck(count9, count16, kinds);
  const bool bands_sound = count_band <= 0 || korvani::RunBands(count_band, kinds);
  return levels_sound && bands_sound ? 0 : 1;
}
