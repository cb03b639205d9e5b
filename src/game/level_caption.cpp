// Korvani Sudoku. Licensed under the MIT licence.
#include "game/level_caption.h"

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
  return std::nullopt;
}

}  // namespace korvani
