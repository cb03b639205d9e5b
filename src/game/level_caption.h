// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "creator/book_level.h"
#include "creator/levels.h"

namespace korvani {

// Where the level shown beside the grid came from: nothing yet (after
// Clear, Load or a paste), the level a puzzle was dealt at (New), the
// grade of the grid on screen (Test level), or the expert band a puzzle
// was dealt at (New, beyond Hard).
enum class LevelSource { kNone, kDealt, kTested, kDealtBand };

struct LevelCaption {
  LevelSource source = LevelSource::kNone;
  // A level index 0..6, or for kDealtBand an ExpertBand's index; unused
  // for kNone.
  int level = 0;

  friend bool operator==(const LevelCaption&, const LevelCaption&) = default;
};

// The designed caption of the level label: "Level : " for none,
// "Current Skill Level: " and the level's (or band's) name after New,
// "Level : " and the name after Test level.
std::string CaptionText(const LevelCaption& caption, const LevelNames& names);

// The level the caption names: the designed level or the band; nullopt
// for none and for a band index out of range.
std::optional<BookLevel> LevelOfCaption(const LevelCaption& caption);

// The caption that CaptionText turns into `text`; nullopt for any other
// text. Reads the games kept by versions that stored the caption's text.
std::optional<LevelCaption> CaptionFromText(std::string_view text, const LevelNames& names);

}  // namespace korvani
