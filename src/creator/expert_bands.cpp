// Korvani Sudoku. Licensed under the MIT licence.
#include "creator/expert_bands.h"

#include <algorithm>
#include <cctype>

namespace korvani {

std::string_view ExpertBandName(ExpertBand band) {
  switch (band) {
    case ExpertBand::kTough:
      return "Tough";
    case ExpertBand::kFiendish:
      return "Fiendish";
    case ExpertBand::kDiabolical:
      return "Diabolical";
  }
  return "";
}

int LeastRating(ExpertBand band) {
  switch (band) {
    case ExpertBand::kTough:
      return 35;
    case ExpertBand::kFiendish:
      return 50;
    case ExpertBand::kDiabolical:
      return 70;
  }
  return 0;
}

int MostRating(ExpertBand band) {
  switch (band) {
    case ExpertBand::kTough:
      return 49;
    case ExpertBand::kFiendish:
      return 69;
    case ExpertBand::kDiabolical:
      break;
  }
  return 1000;
}

std::string ExpertBandMenuText(ExpertBand band) {
  const auto tenths = [](int value) {
    return std::to_string(value / 10) + "." + std::to_string(value % 10);
  };
  std::string text(ExpertBandName(band));
  text += " (" + tenths(LeastRating(band));
  text += band == ExpertBand::kDiabolical ? " and up)" : " to " + tenths(MostRating(band)) + ")";
  return text;
}

std::optional<ExpertBand> BandOfRating(int tenths) {
  for (ExpertBand band : kExpertBands) {
    if (tenths >= LeastRating(band) && tenths <= MostRating(band)) return band;
  }
  return std::nullopt;
}

std::optional<ExpertBand> ExpertBandFromName(std::string_view name) {
  const auto lower = [](unsigned char ch) { return std::tolower(ch); };
  for (ExpertBand band : kExpertBands) {
    const std::string_view known = ExpertBandName(band);
    if (std::ranges::equal(known, name, {}, lower, lower)) return band;
  }
  return std::nullopt;
}

}  // namespace korvani
