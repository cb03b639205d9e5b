// Korvani Sudoku. Licensed under the MIT licence.
#include "cli/global_options.h"

#include <charconv>
#include <ostream>

#include "cli/command_line.h"

namespace korvani::cli {

void AddGlobalOptions(CLI::App& program, GlobalOptionWords& words) {
  AddValueOption(program, "--seed", words.seed);
  AddValueOption(program, "--profile", words.profile_path);
  program.add_flag("--expert", words.expert);
}

std::optional<GlobalOptions> CheckGlobalOptions(const CLI::App& program,
                                                const GlobalOptionWords& words, std::ostream& err,
                                                std::string_view usage) {
  for (const auto& [name, value] :
       {std::pair{"--seed", &words.seed}, std::pair{"--profile", &words.profile_path}}) {
    if (program.count(name) > 0 && value->empty()) {
      err << "korvani-cli: " << name << " needs a value\n" << usage;
      return std::nullopt;
    }
  }
  GlobalOptions options;
  options.profile_path = words.profile_path;
  if (words.expert) options.techniques = TechniqueSet::kExpert;
  if (program.count("--seed") > 0) {
    // The whole range of the random source's seed, not only what
    // ParseWholeNumber's long long holds.
    std::uint64_t seed = 0;
    const char* const end = words.seed.data() + words.seed.size();
    const auto [stop, ec] = std::from_chars(words.seed.data(), end, seed);
    if (ec != std::errc() || stop != end) {
      err << "korvani-cli: --seed takes a whole number, not '" << words.seed << "'\n";
      return std::nullopt;
    }
    options.seed = seed;
  }
  return options;
}

}  // namespace korvani::cli
