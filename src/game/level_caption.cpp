// Korvani Sudoku. Licensed under the MIT licence.
#include "game/level_caption.h"

#include "creator/expert_bands.h"

namespace korvani {
namespace {

constexpr std::string_view kPlainLead = "Level : ";
constexpr std::string_view kDealtLead = "Current Skill Level: ";

}  // namespace

std::optional<BookLevel> LevelOfCaption(const LevelCaption& caption) {
  switch (caption.source) {
    case LevelSource::kNone:
      break;
    case LevelSource::kDealt:
    case LevelSource::kTested:
      return caption.level;
    case LevelSource::kDealtBand:
      if (caption.level < 0 || caption.level >= static_cast<int>(kExpertBands.size())) break;
      return kExpertBands[static_cast<std::size_t>(caption.level)];
  }
  return std::nullopt;
}

std::string CaptionText(const LevelCaption& caption, const LevelNames& names) {
  const std::optional<BookLevel> level = LevelOfCaption(caption);
  if (!level) return std::string(kPlainLead);
  const std::string_view lead = caption.source == LevelSource::kTested ? kPlainLead : kDealtLead;
  return std::string(lead) + BookLevelName(*level, names);
}

std::optional<LevelCaption> CaptionFromText(std::string_view text, const LevelNames& names) {
  // Level 6 has no name, so its grade reads like no level at all.
  if (text == kPlainLead) return LevelCaption{};
  for (LevelSource source : {LevelSource::kDealt, LevelSource::kTested}) {
    for (int level = 0; level < kLevelCount; ++level) {
      const LevelCaption caption{source, level};
      if (CaptionText(caption, names) == text) return caption;
    }
  }
  for (int band = 0; band < static_cast<int>(kExpertBands.size()); ++band) {
    const LevelCaption caption{LevelSource::kDealtBand, band};
    if (CaptionText(caption, names) == text) return caption;
  }
  return std::nullopt;
}

}  // namespace korvani
