// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace korvani {

// The levels beyond Hard, dealt and filed by the expert rating (in tenths
// of the scale) rather than by the designed grade. 9x9 only.
enum class ExpertBand { kTough, kFiendish, kDiabolical, kExtreme };

// What a request for a band on a 16x16 grid is told.
inline constexpr std::string_view kBandsNineByNineOnly =
    "The levels beyond Hard are made for 9x9 grids only.";

// A rating above every rating: the upper end of the hardest band.
inline constexpr int kNoUpperRating = 1000;

// Whether New may make a puzzle of a band when the book holds none. The
// hardest puzzles are too rare among random ones to make on the spot: the
// book is filled with them from a file instead.
enum class WhenBookEmpty { kMake, kAskToFill };

// One band: its name as menus, captions and book sections use it, the
// ratings in tenths it spans, both ends included, and what New does when
// the book holds none.
struct ExpertBandRow {
  ExpertBand band;
  std::string_view name;
  int least;
  int most;  // kNoUpperRating for the hardest band
  WhenBookEmpty when_empty;
};

// The bands, easiest first, each starting where the one before ends. A
// new band is one more enumerator and one more row here; menus, the book,
// captions and the command line follow the table.
inline constexpr std::array kExpertBandTable = {
    ExpertBandRow{ExpertBand::kTough, "Tough", 35, 49, WhenBookEmpty::kMake},
    ExpertBandRow{ExpertBand::kFiendish, "Fiendish", 50, 69, WhenBookEmpty::kMake},
    ExpertBandRow{ExpertBand::kDiabolical, "Diabolical", 70, 89, WhenBookEmpty::kMake},
    ExpertBandRow{ExpertBand::kExtreme, "Extreme", 90, kNoUpperRating, WhenBookEmpty::kAskToFill},
};

// The bands in the order of the table.
inline constexpr std::array<ExpertBand, kExpertBandTable.size()> kExpertBands = [] {
  std::array<ExpertBand, kExpertBandTable.size()> bands{};
  for (std::size_t row = 0; row < bands.size(); ++row) bands[row] = kExpertBandTable[row].band;
  return bands;
}();

// The band's name: "Tough", "Fiendish", "Diabolical", "Extreme".
std::string_view ExpertBandName(ExpertBand band);
// The band's ratings in tenths, both ends included: 35..49, 50..69,
// 70..89, 90.. (the upper end of the hardest band is kNoUpperRating).
int LeastRating(ExpertBand band);
int MostRating(ExpertBand band);
// Whether New makes a puzzle of the band when the book holds none.
bool MadeWhenBookEmpty(ExpertBand band);
// The name with the ratings it spans, for a menu: "Tough (3.5 to 4.9)",
// "Extreme (9.0 and up)".
std::string ExpertBandMenuText(ExpertBand band);
// The band a rating falls in; nullopt below the easiest band.
std::optional<ExpertBand> BandOfRating(int tenths);
// The band of a name, letter case aside; nullopt for any other text.
std::optional<ExpertBand> ExpertBandFromName(std::string_view name);

}  // namespace korvani
