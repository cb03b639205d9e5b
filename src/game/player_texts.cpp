// Korvani Sudoku. Licensed under the MIT licence.
#include "game/player_texts.h"

#include <cctype>
#include <vector>

#include "creator/expert_bands.h"
#include "engine/expert/expert_solver.h"
#include "game/game_clock.h"

namespace korvani::texts {
namespace {

constexpr std::string_view kPlainLead = "Level : ";
constexpr std::string_view kDealtLead = "Current Skill Level: ";

std::string SizeName(int box_size) { return box_size == 4 ? "16x16" : "9x9"; }

std::string CellName(const GridShape& shape, int cell) {
  return std::string(1, static_cast<char>('A' + shape.RowOf(cell))) +
         std::to_string(shape.ColumnOf(cell) + 1);
}

// "B", "7" or "D4": a row by its letter, a column by its number, a box by
// its top-left cell.
std::string UnitMark(const GridShape& shape, const UnitRef& unit) {
  switch (unit.kind) {
    case UnitKind::kRow:
      return std::string(1, static_cast<char>('A' + unit.unit));
    case UnitKind::kColumn:
      return std::to_string(unit.unit + 1);
    default: {
      const int side = shape.BoxSize();
      return CellName(shape, shape.CellAt(unit.unit / side * side, unit.unit % side * side));
    }
  }
}

std::string_view UnitKindName(UnitKind kind, bool plural) {
  switch (kind) {
    case UnitKind::kRow:
      return plural ? "rows " : "row ";
    case UnitKind::kColumn:
      return plural ? "columns " : "column ";
    default:
      return plural ? "blocks " : "block ";
  }
}

// "B3", "B3 and F7", "B3, B7 and F3".
std::string ListText(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
    text += items[i];
  }
  return text;
}

// "row E and block D4", "rows B and F, columns 3 and 7": units of a kind
// together, in the order the finding names them.
std::string UnitsText(const GridShape& shape, const std::vector<UnitRef>& units) {
  std::vector<std::string> groups;
  bool all_single = true;
  for (std::size_t i = 0; i < units.size();) {
    std::vector<std::string> marks;
    std::size_t j = i;
    for (; j < units.size() && units[j].kind == units[i].kind; ++j) {
      marks.push_back(UnitMark(shape, units[j]));
    }
    all_single = all_single && marks.size() == 1;
    groups.push_back(std::string(UnitKindName(units[i].kind, marks.size() > 1)) + ListText(marks));
    i = j;
  }
  if (groups.size() == 2 && all_single) return groups[0] + " and " + groups[1];
  std::string text;
  for (const std::string& group : groups) text += (text.empty() ? "" : ", ") + group;
  return text;
}

std::string WhereText(const GridShape& shape, const NudgeFinding& finding) {
  if (!finding.units.empty()) return UnitsText(shape, finding.units);
  if (finding.cells.empty()) return "the whole grid";
  std::vector<std::string> names;
  for (int cell : finding.cells) names.push_back(CellName(shape, cell));
  return (names.size() == 1 ? "cell " : "cells ") + ListText(names);
}

std::string TechniqueText(const NudgeFinding& finding) {
  switch (finding.technique) {
    case NudgeTechnique::kNakedSingle:
      return "a naked single";
    case NudgeTechnique::kHiddenSingle:
      return "a hidden single";
    case NudgeTechnique::kBoxLine:
      return "box-line reduction";
    case NudgeTechnique::kPointing:
      return "pointing candidates";
    case NudgeTechnique::kNakedPair:
      return "a naked pair";
    case NudgeTechnique::kExpert:
      return finding.expert_name;
    case NudgeTechnique::kOther:
      break;
  }
  return "the next logical step";
}

}  // namespace

std::string Clash(char digit) {
  return std::string("Oops! The number ") + digit +
         " cannot be placed here.\r\n"
         "It must have already been used within this 3x3 block, row or column...";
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
    for (Level level : kLevels) {
      const LevelCaption caption{source, level};
      if (CaptionText(caption, names) == text) return caption;
    }
  }
  for (ExpertBand band : kExpertBands) {
    const LevelCaption caption{LevelSource::kDealt, band};
    if (CaptionText(caption, names) == text) return caption;
  }
  return std::nullopt;
}

std::string FileMissing(std::string_view path) {
  // Said plainly: "could not be opened: No such file or directory" reads
  // like a fault when the file was only moved or renamed.
  return "The file " + std::string(path) + " does not exist.";
}

namespace {

// `message`, then on a line of its own what is wrong: `detail` as a
// sentence about `subject` ("The file") when it is a phrase about it.
std::string WithReason(std::string_view message, std::string_view subject,
                       std::string_view detail) {
  std::string text(message);
  if (detail.empty()) return text;
  std::string reason(detail);
  if (reason.starts_with("has ") || reason.starts_with("holds ") || reason.starts_with("uses ") ||
      reason.starts_with("is ")) {
    reason = std::string(subject) + " " + reason;
  } else {
    reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
  }
  return text + "\r\n" + reason + ".";
}

}  // namespace

std::string LoadRefusal(std::string_view message, int other_grid_size, std::string_view detail) {
  // The designed message says only that something is wrong; the second
  // line says what, and how to get the file in.
  if (other_grid_size != 0) {
    const std::string size =
        std::to_string(other_grid_size) + "x" + std::to_string(other_grid_size);
    return std::string(message) + "\r\nThis file holds a " + size + " grid: choose View \u2192 " +
           size + ", then Load it again.";
  }
  return WithReason(message, "The file", detail);
}

std::string PasteRefusal(std::string_view message, std::string_view detail) {
  return WithReason(message, "The pasted text", detail);
}

std::string ExpertRating(int tenths) {
  std::string line = "Expert rating: " + expert::FormatRating(tenths);
  if (const std::optional<ExpertBand> band = BandOfRating(tenths)) {
    line += " (" + std::string(ExpertBandName(*band)) + ")";
  }
  return line;
}

std::string SavedAsBand(ExpertBand band) {
  return "Puzzle saved as " + std::string(ExpertBandName(band));
}

std::string WrongDigitsQuestion(std::size_t wrong, std::string_view question) {
  const std::string told =
      wrong == 1 ? "1 of your digits does not fit the solution; it is shown in red."
                 : std::to_string(wrong) +
                       " of your digits do not fit the solution; they are shown in red.";
  return told + "\r\n\r\n" + std::string(question);
}

std::string CompletedBySearch(bool several) {
  return std::string(
             "This puzzle needs more trial and error than the step log shows.\r\n"
             "The grid has been completed by a full search.") +
         (several ? "\r\nThe grid has more than one solution; this is one of them." : "");
}

std::string HintOffer(std::string_view sentence, int row, int column) {
  // The designed sentence counts rows by number; the grid's headings name
  // them by letter, so the cell is named as the player sees it too.
  return std::string(sentence) + "\r\n\r\nThat is cell " +
         std::string(1, static_cast<char>('A' + row)) + std::to_string(column + 1) + ".";
}

std::string ExpertHintSentence(bool after_removals, int row, int column, char digit) {
  return std::string(after_removals ? "By ruling out possibilities, row " : "Row ") +
         std::to_string(row) + " column " + std::to_string(column) + " could only be " +
         std::string(1, digit);
}

std::string NudgeWhere(const NudgeFinding& look, const GridShape& shape) {
  return "Look at " + WhereText(shape, look) + ": " + TechniqueText(look) + ".";
}

std::string NudgeCell(const NudgePlan& plan, const GridShape& shape) {
  const NudgeFinding& decider = plan.decider;
  std::string text = "Look at cell " + CellName(shape, plan.cell) + ": " + TechniqueText(decider);
  // A naked single is the cell's own affair; other findings lie in a unit.
  if (decider.technique != NudgeTechnique::kNakedSingle && !decider.units.empty()) {
    text += " in " + UnitsText(shape, decider.units);
  }
  if (plan.look.step != decider.step) text += ", after " + TechniqueText(plan.look);
  return text + ".";
}

std::string CheckVerdict(int wrong, int mine, bool full) {
  if (wrong == 1) return "1 of your digits is wrong; it is shown in red.";
  if (wrong > 1) return std::to_string(wrong) + " of your digits are wrong; they are shown in red.";
  if (full) return "Every digit is right: the puzzle is solved. Well done!";
  if (mine == 0) return "There are no digits of yours to check yet.";
  if (mine == 1) return "Your one digit so far is right.";
  return "All " + std::to_string(mine) + " of your digits are right so far.";
}

std::string FullButWrong(std::size_t wrong) {
  return wrong == 1 ? "The grid is full, but 1 digit is wrong; it is shown in red."
                    : "The grid is full, but " + std::to_string(wrong) +
                          " digits are wrong; they are shown in red.";
}

std::string CompletedIn(std::int64_t elapsed_ms) {
  return "Well done! You completed the grid in " + ClockText(elapsed_ms) + ".";
}

std::string SolvedIn(std::string_view level, int box_size, std::int64_t elapsed_ms, bool best,
                     std::optional<std::int64_t> previous, std::string_view path,
                     std::string_view problem) {
  const std::string name(level);
  const std::string kind = SizeName(box_size) + " " + name + " puzzle";
  std::string text =
      "Well done! You solved this " + name + " puzzle in " + ClockText(elapsed_ms) + ".";
  if (best) {
    text += previous ? "\r\nThat is your new best time for a " + kind + " (it was " +
                           ClockText(*previous) + ")."
                     : "\r\nThat is your first, and so your best, time for a " + kind + ".";
  } else if (previous) {
    text += "\r\nYour best time for a " + kind + " is " + ClockText(*previous) + ".";
  }
  if (!problem.empty()) {
    text += "\r\nThe best time could not be kept in " + std::string(path) + ": " +
            std::string(problem) + ".";
  }
  return text;
}

}  // namespace korvani::texts
