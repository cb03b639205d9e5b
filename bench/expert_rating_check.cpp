// Korvani Sudoku. Licensed under the MIT licence.
// Accuracy and speed of the expert rating against the Sudoku Explainer
// ratings of the SE bank (tests/data/corpus/se_bank_rated_9x9.txt): the
// figures of docs/performance.md. Every puzzle is rated once; the time is
// the CPU time of the rating thread, so a loaded machine skews it less.
//
//   expert_rating_check [--every N] [--min R] [--max R] [--threads N]
//                       [--details FILE] [--file FILE] [--first N]
//                       [--sample N] [--shuffles N] [--as-given]
//
// Each puzzle done is written to standard error at once.
// --file rates another list of "grid rating" lines (a held-back part of the
// bank kept outside the repository), or of bare grids (the forum's hardest
// lists), for which the distribution of our ratings is printed; --first
// reads only the file's first N lines; --sample N rates N of the chosen
// puzzles drawn at random (a fixed seed). --shuffles N also rates N
// equivalent copies of each puzzle (digits relabelled, rows, bands,
// columns and stacks permuted, every other copy transposed) and counts the
// puzzles whose copies all rate as the puzzle does. --as-given rates the
// puzzles as they stand instead of their canonical forms, which shows what
// the canonical form costs in agreement with the scale's own solver.
#include <time.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/exhaustive_solver.h"
#include "engine/expert/expert_solver.h"
#include "support/test_data.h"

namespace {

using korvani::expert::ExpertOutcome;
using korvani::expert::ExpertRating;
using korvani::expert::ExpertSolver;
using korvani::expert::FormatRating;
using korvani::expert::RatingForm;
using korvani::expert::TechniqueName;

// A file line without a rating.
constexpr int kUnrated = -1;

struct Puzzle {
  std::string grid;
  int bank = kUnrated;  // tenths
  int ours = 0;
  bool solved = false;
  double ms = 0;
  std::string hardest;
  std::string wrong;         // the first step that contradicts the solution
  int copies_differing = 0;  // equivalent copies rated otherwise than the puzzle
  std::string differing;     // the first such copy and its rating
};

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

int Tenths(const std::string& text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return static_cast<int>(std::lround(value * 10));
}

// The bands a setter offers: below 3.5, 3.5-4.9, 5.0-6.9, 7.0-8.9, 9.0 and up.
int Band(int tenths) {
  return tenths < 35 ? 0 : tenths < 50 ? 1 : tenths < 70 ? 2 : tenths < 90 ? 3 : 4;
}

// Every removal must spare the solution's digit and every placement
// agree with it; a step that does not is a fault of its technique.
std::string FirstWrongStep(const std::string& grid, const ExpertRating& rating) {
  const std::string solution = korvani::SolveExhaustive(grid, 3).solution;
  if (solution.size() != 81) return {};
  for (const auto& step : rating.steps) {
    bool wrong =
        step.cell != 0 && solution[static_cast<std::size_t>(step.cell - 1)] != '0' + step.digit;
    for (const auto& c : step.removed) {
      wrong |= solution[static_cast<std::size_t>(c.cell - 1)] == '0' + c.digit;
    }
    if (wrong) return std::string(TechniqueName(step.technique)) + " " + step.variant;
  }
  return {};
}

// An equivalent copy of `grid`: digits relabelled, rows within bands,
// bands, columns within stacks and stacks permuted at random, transposed
// when asked.
std::string EquivalentCopy(const std::string& grid, std::mt19937& random, bool transpose) {
  auto lines = [&random] {
    std::array<int, 3> outer{0, 1, 2};
    std::shuffle(outer.begin(), outer.end(), random);
    std::array<int, 9> order{};
    for (int band = 0; band < 3; ++band) {
      std::array<int, 3> inner{0, 1, 2};
      std::shuffle(inner.begin(), inner.end(), random);
      for (int i = 0; i < 3; ++i) order[band * 3 + i] = outer[band] * 3 + inner[i];
    }
    return order;
  };
  const std::array<int, 9> rows = lines();
  const std::array<int, 9> columns = lines();
  std::array<char, 10> label{};
  std::iota(label.begin(), label.end(), '0');
  std::shuffle(label.begin() + 1, label.end(), random);
  std::string copy(81, '0');
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      const int from = transpose ? columns[c] * 9 + rows[r] : rows[r] * 9 + columns[c];
      const char given = grid[static_cast<std::size_t>(from)];
      copy[static_cast<std::size_t>(r * 9 + c)] =
          given >= '1' && given <= '9' ? label[static_cast<std::size_t>(given - '0')] : '0';
    }
  }
  return copy;
}

void RateAll(std::vector<Puzzle>& puzzles, int threads, RatingForm form, int shuffles) {
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    const ExpertSolver solver(form);
    for (std::size_t i = next++; i < puzzles.size(); i = next++) {
      Puzzle& p = puzzles[i];
      const double start = ThreadCpuMs();
      const ExpertRating rating = solver.Rate(p.grid);
      p.ms = ThreadCpuMs() - start;
      p.ours = rating.rating;
      p.solved = rating.outcome == ExpertOutcome::kSolved;
      p.wrong = FirstWrongStep(p.grid, rating);
      for (const auto& step : rating.steps) {
        if (step.value == rating.rating) {
          p.hardest = std::string(TechniqueName(step.technique));
          if (!step.variant.empty()) p.hardest += " " + step.variant;
          if (step.chain_length > 0) p.hardest += " length " + std::to_string(step.chain_length);
          break;
        }
      }
      std::mt19937 random(static_cast<unsigned>(i) + 28u);
      for (int copy = 0; copy < shuffles; ++copy) {
        const std::string shuffled = EquivalentCopy(p.grid, random, copy % 2 == 1);
        const int copy_rating = solver.Rate(shuffled).rating;
        if (copy_rating == p.ours) continue;
        if (p.copies_differing++ == 0) p.differing = shuffled + " " + FormatRating(copy_rating);
      }
      // A line per puzzle as it is done, so that a long run that is cut
      // short keeps what it measured.
      std::fprintf(stderr, "%zu %s %s %.0f ms%s\n", i + 1, p.grid.c_str(),
                   p.solved ? FormatRating(p.ours).c_str() : "none", p.ms,
                   p.copies_differing > 0 ? " (a copy rates otherwise)" : "");
    }
  };
  std::vector<std::thread> pool;
  for (int t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (auto& t : pool) t.join();
}

double Percent(int part, int whole) { return whole == 0 ? 0 : 100.0 * part / whole; }

// For lists with ratings: agreement with them, per rating and overall.
void ReportAgainstBank(const std::vector<Puzzle>& puzzles) {
  std::map<int, std::vector<const Puzzle*>> by_bank;
  for (const Puzzle& p : puzzles) by_bank[p.bank].push_back(&p);
  std::printf("bank  count  exact  within0.1  within0.2  within0.3  mean(ours-bank)  unsolved\n");
  for (const auto& [bank, list] : by_bank) {
    int exact = 0, w1 = 0, w2 = 0, w3 = 0, unsolved = 0;
    double diff = 0;
    for (const Puzzle* p : list) {
      const int d = std::abs(p->ours - p->bank);
      exact += d == 0;
      w1 += d <= 1;
      w2 += d <= 2;
      w3 += d <= 3;
      unsolved += !p->solved;
      diff += p->ours - p->bank;
    }
    const int n = static_cast<int>(list.size());
    std::printf("%s  %5d  %5.1f%%  %8.1f%%  %8.1f%%  %8.1f%%  %+14.2f  %8d\n",
                FormatRating(bank).c_str(), n, Percent(exact, n), Percent(w1, n), Percent(w2, n),
                Percent(w3, n), diff / n / 10, unsolved);
  }
  int low = 0, low_exact = 0, high = 0, high_exact = 0, high_within = 0, band_same = 0;
  int solved = 0;
  for (const Puzzle& p : puzzles) {
    if (!p.wrong.empty()) std::printf("WRONG STEP %s in %s\n", p.wrong.c_str(), p.grid.c_str());
    const int d = std::abs(p.ours - p.bank);
    if (p.bank <= 62) {
      ++low;
      low_exact += d == 0;
    } else if (p.bank <= 93) {
      ++high;
      high_exact += d == 0;
      high_within += d <= 2;
    }
    band_same += Band(p.ours) == Band(p.bank);
    solved += p.solved;
  }
  const int n = static_cast<int>(puzzles.size());
  std::printf("\nrated up to 6.2: %d puzzles, same rating %.1f%% (target 97%%)\n", low,
              Percent(low_exact, low));
  std::printf(
      "rated 6.3 to 9.3: %d puzzles, same rating %.1f%% (target 85%%), within 0.2 %.1f%% "
      "(target 97%%)\n",
      high, Percent(high_exact, high), Percent(high_within, high));
  std::printf(
      "same band (below 3.5, 3.5-4.9, 5.0-6.9, 7.0-8.9, 9.0 and up): %.1f%% of %d (target "
      "99%%)\n",
      Percent(band_same, n), n);
  std::printf("solved without guessing: %d of %d\n", solved, n);
}

// For lists without ratings: how our ratings spread, and how many are
// missing.
void ReportDistribution(const std::vector<Puzzle>& puzzles) {
  std::map<int, int> by_ours;
  int unsolved = 0, from_90 = 0, from_105 = 0;
  for (const Puzzle& p : puzzles) {
    if (!p.wrong.empty()) std::printf("WRONG STEP %s in %s\n", p.wrong.c_str(), p.grid.c_str());
    if (!p.solved) {
      ++unsolved;
      std::printf("NO RATING %s\n", p.grid.c_str());
      continue;
    }
    ++by_ours[p.ours];
    from_90 += p.ours >= 90;
    from_105 += p.ours >= 105;
  }
  std::printf("ours  count\n");
  for (const auto& [ours, count] : by_ours)
    std::printf("%s  %5d\n", FormatRating(ours).c_str(), count);
  const int n = static_cast<int>(puzzles.size());
  std::printf("\nwithout a rating: %d of %d\n", unsolved, n);
  std::printf("rated 9.0 or more: %d (%.1f%%); 10.5 or more: %d (%.1f%%)\n", from_90,
              Percent(from_90, n), from_105, Percent(from_105, n));
}

void ReportShuffles(const std::vector<Puzzle>& puzzles, int shuffles) {
  int same = 0;
  for (const Puzzle& p : puzzles) {
    same += p.copies_differing == 0;
    if (p.copies_differing > 0) {
      std::printf("COPY RATES OTHERWISE %s %s: %s\n", p.grid.c_str(), FormatRating(p.ours).c_str(),
                  p.differing.c_str());
    }
  }
  const int n = static_cast<int>(puzzles.size());
  std::printf("all %d equivalent copies rate as the puzzle: %d of %d (%.1f%%)\n", shuffles, same, n,
              Percent(same, n));
}

void ReportTimes(const std::vector<Puzzle>& puzzles) {
  std::vector<double> times;
  for (const Puzzle& p : puzzles) times.push_back(p.ms);
  std::sort(times.begin(), times.end());
  std::printf("CPU time per puzzle: median %.1f ms, 95%% %.1f ms, max %.1f ms\n",
              times[times.size() / 2], times[times.size() * 95 / 100], times.back());
}

}  // namespace

int main(int argc, char** argv) {
  int every = 1;
  int first = -1;
  int shuffles = 0;
  int sample = 0;
  int min = 0;
  int max = 1000;
  int threads = 1;
  std::string details;
  std::string path = korvani::testing::CorpusPath("se_bank_rated_9x9.txt");
  RatingForm form = RatingForm::kCanonical;
  for (int i = 1; i < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--as-given") {
      form = RatingForm::kAsGiven;
      --i;
      continue;
    }
    if (i + 1 >= argc) {
      std::fprintf(stderr, "expert_rating_check: %s needs a value\n", option.c_str());
      return 2;
    }
    const std::string value = argv[i + 1];
    if (option == "--every") {
      every = std::max(1, std::stoi(value));
    } else if (option == "--min") {
      min = Tenths(value);
    } else if (option == "--max") {
      max = Tenths(value);
    } else if (option == "--threads") {
      threads = std::max(1, std::stoi(value));
    } else if (option == "--details") {
      details = value;
    } else if (option == "--file") {
      path = value;
    } else if (option == "--first") {
      first = std::stoi(value);
    } else if (option == "--sample") {
      sample = std::max(0, std::stoi(value));
    } else if (option == "--shuffles") {
      shuffles = std::max(0, std::stoi(value));
    } else {
      std::fprintf(stderr, "expert_rating_check: unknown option %s\n", option.c_str());
      return 2;
    }
  }
  std::vector<Puzzle> puzzles;
  int index = 0;
  bool rated = true;
  for (const std::string& line : korvani::testing::ReadTextLines(path)) {
    if (first-- == 0) break;
    std::istringstream fields(line);
    Puzzle p;
    std::string rating;
    if (!(fields >> p.grid)) continue;
    if (fields >> rating) {
      p.bank = Tenths(rating);
      if (p.bank < min || p.bank > max) continue;
    } else {
      rated = false;
    }
    if (index++ % every != 0) continue;
    puzzles.push_back(std::move(p));
  }
  if (puzzles.empty()) {
    std::fprintf(stderr, "expert_rating_check: no puzzles read from %s\n", path.c_str());
    return 1;
  }
  if (sample > 0 && static_cast<std::size_t>(sample) < puzzles.size()) {
    std::mt19937 random(28);
    std::shuffle(puzzles.begin(), puzzles.end(), random);
    puzzles.resize(static_cast<std::size_t>(sample));
  }
  RateAll(puzzles, threads, form, shuffles);
  if (rated) {
    ReportAgainstBank(puzzles);
  } else {
    ReportDistribution(puzzles);
  }
  if (shuffles > 0) ReportShuffles(puzzles, shuffles);
  ReportTimes(puzzles);
  if (!details.empty()) {
    std::ofstream out(details);
    for (const Puzzle& p : puzzles) {
      out << p.grid << ' ' << FormatRating(p.bank) << ' ' << FormatRating(p.ours) << ' '
          << (p.solved ? "solved" : "stuck") << ' ' << p.ms << ' ' << p.hardest << '\n';
    }
  }
  return 0;
}
