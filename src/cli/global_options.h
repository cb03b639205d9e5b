// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

// The options that come before the command and apply to all of them. A new
// one is added in this header's three places and its .cpp, nowhere else:
// the commands see only the checked GlobalOptions.

namespace korvani::cli {

// The global options of the usage line, between the program and COMMAND.
inline constexpr std::string_view kGlobalUsage = "[--seed N] [--profile PATH] [--expert]";

// Which techniques a command solves and rates with.
enum class TechniqueSet {
  kDesigned,  // the six designed techniques, as the program always has
  kExpert,    // --expert: the expert set and its rating as well
};

// The global options, checked.
struct GlobalOptions {
  std::optional<std::uint64_t> seed;                  // --seed N; the clock otherwise
  std::string profile_path;                           // --profile PATH; the default book otherwise
  TechniqueSet techniques = TechniqueSet::kDesigned;  // --expert
};

// The global options' words as CLI11 found them, before they are checked.
struct GlobalOptionWords {
  std::string seed;
  std::string profile_path;
  bool expert = false;
};

// Adds the global options to `program`, bound to `words`.
void AddGlobalOptions(CLI::App& program, GlobalOptionWords& words);

// The global options of a parsed `program`. std::nullopt after writing a
// usage error to `err` ("korvani-cli: --seed takes a whole number, not
// 'x'"), followed by `usage` when the option's value is missing.
std::optional<GlobalOptions> CheckGlobalOptions(const CLI::App& program,
                                                const GlobalOptionWords& words, std::ostream& err,
                                                std::string_view usage);

}  // namespace korvani::cli
