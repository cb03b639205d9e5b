// Korvani Sudoku. Licensed under the MIT licence.
#include "creator/expert_bands.h"

#include <algorithm>
#include <cctype>

namespace korvani {
namespace {

const ExpertBandRow& RowOf(ExpertBand band) {
  return *std::ranges::find(kExpertBandTable, band, &ExpertBandRow::band);
}

}  // namespace

std::string_view ExpertBandName(ExpertBand band) { return RowOf(band).name; }

int LeastRating(ExpertBand band) { return RowOf(band).least; }

int MostRating(ExpertBand band) { return RowOf(band).most; }

bool MadeWhenBookEmpty(ExpertBand band) { return RowOf(band).when_empty == WhenBookEmpty::kMake; }

std::string ExpertBandMenuText(ExpertBand band) {
  const auto tenths = [](int value) {
    return std::to_string(value / 10) + "." + std::to_string(value % 10);
  };
  const ExpertBandRow& row = RowOf(band);
  std::string text(row.name);
  text += " (" + tenths(row.least);
  text += row.most == kNoUpperRating ? " and up)" : " to " + tenths(row.most) + ")";
  return text;
}

std::optional<ExpertBand> BandOfRating(int tenths) {
  for (const ExpertBandRow& row : kExpertBandTable) {
    if (tenths >= row.least && tenths <= row.most) return row.band;
  }
  return std::nullopt;
}

std::optional<ExpertBand> ExpertBandFromName(std::string_view name) {
  const auto lower = [](unsigned char ch) { return std::tolower(ch); };
  for (const ExpertBandRow& row : kExpertBandTable) {
    if (std::ranges::equal(row.name, name, {}, lower, lower)) return row.band;
  }
  return std::nullopt;
}

}  // namespace korvani
