// Korvani Sudoku. Licensed under the MIT licence.
// Checks symmetric generation over many puzzles made with fixed seeds, as
// `generate --symmetry` makes them: for every kind and level, the share of
// puzzles whose givens keep the kind, that have exactly one solution
// (complete search) and whose acceptance grade equals the level, how often
// a fresh ten-run grade agrees, and the CPU time per puzzle next to the plain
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
#include "creator_kit.h"
#include "engine/engine.h"
#include "engine/expert/expert_solver.h"
#include "platform/toolkit.h"

namespace korvani {
namespace {

struct Figures {
  MadeRun run;
  int symmetric = 0;
  int unique = 0;
  int acceptance_agrees = 0;
  int fresh_agrees = 0;
};

// True when every puzzle asked for was made, symmetric, with one solution
// and at its level.
bool AllSound(const Figures& f) {
  return f.run.made == f.run.wanted && f.symmetric == f.run.made && f.unique == f.run.made &&
         f.acceptance_agrees == f.run.made;
}

// Makes `count` puzzles for `request` with `maker` and counts those
// symmetric and with one solution; `judge` counts the rest of the figures
// for a puzzle made.
template <typename Judge>
Figures Measure(CreatorKit& maker, const SetterRequest& request, int box_size, int count,
                Judge judge) {
  Figures figures;
  figures.run = MakeMany(maker, request, count, [&](const std::string& puzzle) {
    figures.symmetric += HasSymmetry(puzzle, request.symmetry, box_size);
    figures.unique += CheckUniqueness(puzzle, box_size) == Uniqueness::kUnique;
    judge(puzzle, figures);
  });
  return figures;
}

Figures Check(int box_size, Symmetry symmetry, int level, int count) {
  // Fixed and different for every size, kind and level; the fresh grades
  // draw from a source of their own.
  const std::uint64_t seed = 100000u * static_cast<std::uint64_t>(box_size) +
                             1000u * static_cast<std::uint64_t>(symmetry) +
                             static_cast<std::uint64_t>(level);
  CreatorKit maker(box_size, seed);
  CreatorKit judge(box_size, seed + 500000u);
  SetterRequest request;
  request.level = static_cast<Level>(level);
  request.symmetry = symmetry;
  return Measure(maker, request, box_size, count, [&](const std::string& puzzle, Figures& figures) {
    figures.acceptance_agrees += maker.generator.LastAcceptance().silent_level == level;
    figures.fresh_agrees += LevelIndex(judge.grader.GradePuzzle(puzzle, kGradeSilent)) == level;
  });
}

Figures CheckBand(Symmetry symmetry, ExpertBand band, int count) {
  CreatorKit maker(
      3, 900000u + 1000u * static_cast<std::uint64_t>(symmetry) + static_cast<std::uint64_t>(band));
  const expert::ExpertSolver solver;
  SetterRequest request;
  request.level = band;
  request.symmetry = symmetry;
  return Measure(maker, request, 3, count, [&](const std::string& puzzle, Figures& figures) {
    const expert::ExpertRating rating = solver.Rate(puzzle);
    figures.acceptance_agrees += rating.outcome == expert::ExpertOutcome::kSolved &&
                                 rating.rating >= LeastRating(band) &&
                                 rating.rating <= MostRating(band);
  });
}

bool RunBands(int count, const std::vector<Symmetry>& kinds) {
  bool all_sound = true;
  std::printf(
      "\n| Symmetry | Band | Puzzles | Symmetric | One solution | Rated in the band | "
      "Minimal puzzles rated per puzzle | Median CPU ms | Mean CPU ms |\n"
      "|---|---|---:|---:|---:|---:|---:|---:|---:|\n");
  for (const Symmetry symmetry : kinds) {
    for (const ExpertBand band : kExpertBands) {
      const Figures f = CheckBand(symmetry, band, count);
      std::printf("| %s | %s | %d/%d | %.1f %% | %.1f %% | %.1f %% | %.1f | %.1f | %.1f |\n",
                  std::string(SymmetryName(symmetry)).c_str(),
                  std::string(ExpertBandName(band)).c_str(), f.run.made, f.run.wanted,
                  Percent(f.symmetric, f.run.made), Percent(f.unique, f.run.made),
                  Percent(f.acceptance_agrees, f.run.made),
                  f.run.made > 0 ? static_cast<double>(f.run.tries) / f.run.made : 0,
                  Median(f.run.milliseconds), Mean(f.run.milliseconds));
      std::fflush(stdout);
      all_sound = all_sound && AllSound(f);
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
      "| Fresh ten-run grade agrees | Generations per puzzle | Median CPU ms | Mean CPU ms |\n"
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
            names[level].c_str(), f.run.made, f.run.wanted, Percent(f.symmetric, f.run.made),
            Percent(f.unique, f.run.made), Percent(f.acceptance_agrees, f.run.made),
            Percent(f.fresh_agrees, f.run.made),
            f.run.made > 0 ? static_cast<double>(f.run.tries) / f.run.made : 0,
            Median(f.run.milliseconds), Mean(f.run.milliseconds));
        std::fflush(stdout);
        all_sound = all_sound && AllSound(f);
        if (level == kHardestMenuLevel) hard[{box_size, symmetry}] = f;
      }
    }
  }
  std::printf(
      "\n| Size | Symmetry | Hard mean CPU ms | Hard median CPU ms | Mean / plain mean |\n"
      "|---|---|---:|---:|---:|\n");
  for (const auto& [key, f] : hard) {
    const auto plain = hard.find({key.first, Symmetry::kNone});
    const double ratio = plain == hard.end() || Mean(plain->second.run.milliseconds) <= 0
                             ? 0
                             : Mean(f.run.milliseconds) / Mean(plain->second.run.milliseconds);
    std::printf("| %s | %s | %.1f | %.1f | %.2f |\n", key.first == 3 ? "9x9" : "16x16",
                std::string(SymmetryName(key.second)).c_str(), Mean(f.run.milliseconds),
                Median(f.run.milliseconds), ratio);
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
