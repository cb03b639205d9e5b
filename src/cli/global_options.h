// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cli/option_set.h"

// The options that apply to every command. They come before the command
// (and may follow it); a new one is added in this header's two places and
// its .cpp, nowhere else: the commands see only the checked GlobalOptions.

namespace korvani::cli {

// The global options of the usage line, between the program and COMMAND.
inline constexpr std::string_view kGlobalUsage =
    "[--seed N] [--profile PATH] [--expert] [--jobs N] [--quiet]";

// Which techniques a command solves and rates with.
enum class TechniqueSet {
  kDesigned,  // the six designed techniques, as the program always has
  kExpert,    // --expert: the expert set and its rating as well
};

// Whether a long run may show its progress line.
enum class ProgressChoice {
  kOnATerminal,  // when standard error is a terminal
  kNever,        // --quiet
};

// The most --jobs takes: far more threads than cores only wastes memory.
inline constexpr int kMaxJobs = 1024;

// The global options, checked.
struct GlobalOptions {
  std::optional<std::uint64_t> seed;                  // --seed N; the clock otherwise
  std::string profile_path;                           // --profile PATH; the default book otherwise
  TechniqueSet techniques = TechniqueSet::kDesigned;  // --expert
  int jobs = 1;  // --jobs N: worker threads; the number of cores otherwise
  ProgressChoice progress = ProgressChoice::kOnATerminal;  // --quiet
};

// The options as they stand when none is given: --jobs is the number of
// cores.
GlobalOptions DefaultGlobalOptions();

// Declares the global options on `options`, read into `global`.
void AddGlobalOptions(OptionSet& options, GlobalOptions& global);

}  // namespace korvani::cli
