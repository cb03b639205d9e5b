// Korvani Sudoku. Licensed under the MIT licence.
#include "cli/setter_options.h"

#include <optional>
#include <utility>

#include "engine/grid_writing.h"

namespace korvani::cli {

void DeclareSymmetry(OptionSet& options, Symmetry& symmetry) {
  std::vector<std::string> names;
  for (Symmetry kind : kSymmetryKinds) names.emplace_back(SymmetryName(kind));
  options.Value("--symmetry", OptionSet::ListOfWords(names), [&symmetry](std::string_view text) {
    const std::optional<Symmetry> kind = SymmetryFromName(text);
    if (kind) symmetry = *kind;
    return kind.has_value();
  });
}

namespace {

constexpr std::pair<std::string_view, OutputFormat> kFormats[] = {{"line", OutputFormat::kLine},
                                                                  {"sdk", OutputFormat::kSdk},
                                                                  {"ss", OutputFormat::kSs},
                                                                  {"grid", OutputFormat::kGrid},
                                                                  {"json", OutputFormat::kJson}};

}  // namespace

void DeclareFormat(OptionSet& options, OutputFormat& format) {
  options.Choice("--format", format,
                 {kFormats[0], kFormats[1], kFormats[2], kFormats[3], kFormats[4]});
}

std::string_view FormatName(OutputFormat format) {
  for (const auto& [name, kind] : kFormats) {
    if (kind == format) return name;
  }
  return "";
}

std::string WriteInFormat(std::string_view grid, int box_size, OutputFormat format) {
  switch (format) {
    case OutputFormat::kSdk:
      return WriteGrid(grid, box_size, GridFormat::kSdk);
    case OutputFormat::kSs:
      return WriteGrid(grid, box_size, GridFormat::kSs);
    case OutputFormat::kGrid:
      return WriteGrid(grid, box_size, GridFormat::kGrid);
    case OutputFormat::kLine:
    case OutputFormat::kJson:
      break;
  }
  return std::string(grid) + "\n";
}

bool ParseGivensRange(std::string_view text, GivensRange& range) {
  const std::size_t dash = text.find('-');
  const std::optional<long long> fewest = ParseWholeNumber(text.substr(0, dash));
  const std::optional<long long> most =
      dash == std::string_view::npos ? fewest : ParseWholeNumber(text.substr(dash + 1));
  if (!fewest || !most || *fewest > *most || *most > 256) return false;
  range = {static_cast<int>(*fewest), static_cast<int>(*most)};
  return true;
}

}  // namespace korvani::cli
