// Korvani Sudoku. Licensed under the MIT licence.
#include "cli/global_options.h"

#include <algorithm>
#include <charconv>
#include <thread>

namespace korvani::cli {

GlobalOptions DefaultGlobalOptions() {
  GlobalOptions global;
  // hardware_concurrency may not know (0).
  const unsigned cores = std::thread::hardware_concurrency();
  global.jobs = cores == 0 ? 1 : static_cast<int>(std::min<unsigned>(cores, kMaxJobs));
  return global;
}

void AddGlobalOptions(OptionSet& options, GlobalOptions& global) {
  options.Value("--seed", "a whole number", [&global](std::string_view text) {
    // The whole range of the random source's seed, not only what a long
    // long holds.
    std::uint64_t seed = 0;
    const auto [stop, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (ec != std::errc() || stop != text.data() + text.size()) return false;
    global.seed = seed;
    return true;
  });
  options.Text("--profile", "a file name", global.profile_path);
  options.Flag("--expert", [&global] { global.techniques = TechniqueSet::kExpert; });
  options.Number("--jobs", global.jobs, 1, kMaxJobs);
  options.Flag("--quiet", [&global] { global.progress = ProgressChoice::kNever; });
}

}  // namespace korvani::cli
