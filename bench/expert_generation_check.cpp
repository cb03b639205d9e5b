// Korvani Sudoku. Licensed under the MIT licence.
// Makes puzzles of every expert band with fixed seeds and prints, per band,
// how many minimal puzzles were rated per puzzle kept and the time one
// puzzle took (median and slowest), as one Markdown table row per band.
//
//   expert_generation_check [PUZZLES_PER_BAND]    (default 10)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "creator/expert_generator.h"

int main(int argc, char** argv) {
  using korvani::ExpertBand;
  const int per_band = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  std::printf("| band | puzzles | minimal puzzles rated per puzzle | median s | slowest s |\n");
  std::printf("|---|---|---|---|---|\n");
  for (ExpertBand band : korvani::kExpertBands) {
    korvani::ExpertGenerator generator(20261214 + static_cast<int>(band));
    std::vector<double> seconds;
    int attempts = 0;
    int made = 0;
    for (int i = 0; i < per_band; ++i) {
      const auto start = std::chrono::steady_clock::now();
      const auto puzzle = generator.Generate(band, 100000);
      seconds.push_back(
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      attempts += generator.LastStats().attempts;
      if (puzzle) ++made;
    }
    std::sort(seconds.begin(), seconds.end());
    std::printf("| %s | %d | %.1f | %.2f | %.2f |\n",
                std::string(korvani::ExpertBandMenuText(band)).c_str(), made,
                static_cast<double>(attempts) / per_band, seconds[seconds.size() / 2],
                seconds.back());
    std::fflush(stdout);
  }
  return 0;
}
