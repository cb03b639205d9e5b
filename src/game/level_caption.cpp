// Korvani Sudoku. Licensed under the MIT licence.
#include "game/level_caption.h"

#include "creator/expert_bands.h"

namespace korvani {
namespace {

constexpr std::string_view kPlainLead = "Level : ";
constexpr std::string_view kDealtLead = "Current Skill Level: ";

}  // namespace

std::string CaptionText(const LevelCaption& caption, const LevelNames& names) {
  switch (caption.source) {
    case LevelSource::kNone:
      return std::string(kPlainLead);
    case LevelSource::kDealt:
      return std::string(kDealtLead) + names[caption.level];
    case LevelSource::kTested:
      return std::string(kPlainLead) + names[caption.level];
    case LevelSource::kDealtBand:
      if (caption.level < 0 || caption.level >= static_cast<int>(kExpertBands.size())) break;
      return std::string(kDealtLead) +
             std::string(ExpertBandName(kExpertBands[static_cast<std::size_t>(caption.level)]));
  }
  return std::string(kPlainLead);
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
