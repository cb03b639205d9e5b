// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace korvani {

// The levels beyond Hard, dealt and filed by the expert rating (in tenths
// of the scale) rather than by the designed grade. 9x9 only.
enum class ExpertBand { kTough, kFiendish, kDiabolical };

// What a request for a band on a 16x16 grid is told.
inline constexpr std::string_view kBandsNineByNineOnly =
    "The levels beyond Hard are made for 9x9 grids only.";

inline constexpr std::array kExpertBands = {ExpertBand::kTough, ExpertBand::kFiendish,
                                            ExpertBand::kDiabolical};

// The band's name as menus, captions and book sections use it: "Tough",
// "Fiendish", "Diabolical".
std::string_view ExpertBandName(ExpertBand band);
// The band's ratings in tenths, both ends included: 35..49, 50..69, 70..
// (the upper end of the last band is above any rating).
int LeastRating(ExpertBand band);
int MostRating(ExpertBand band);
// The name with the ratings it spans, for a menu: "Tough (3.5 to 4.9)".
std::string ExpertBandMenuText(ExpertBand band);
// The band a rating falls in; nullopt below 3.5.
std::optional<ExpertBand> BandOfRating(int tenths);
// The band of a name, letter case aside; nullopt for any other text.
std::optional<ExpertBand> ExpertBandFromName(std::string_view name);

}  // namespace korvani
