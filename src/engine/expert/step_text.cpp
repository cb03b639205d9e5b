// Korvani Sudoku. Licensed under the MIT licence.
#include <string>
#include <vector>

#include "engine/expert/expert_log.h"

namespace korvani::expert {
namespace {

std::string Label(int one_based_cell) { return "[" + CellName(one_based_cell - 1) + "]"; }

// "[A1]", "[A1] and [A5]", "[A1], [A5] and [C2]".
std::string LabelList(const std::vector<int>& cells) {
  std::string text;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) text += i + 1 == cells.size() ? " and " : ", ";
    text += Label(cells[i]);
  }
  return text;
}

// A unit as the designed log names it: "row A", "column 7", "block [A4]".
std::string UnitText(int unit) {
  if (KindOfUnit(unit) == UnitKind::kBox) return "block [" + CellName(kUnitCells[unit][0]) + "]";
  return UnitName(unit);
}

// "rows B and F", "columns 3, 5 and 7".
std::string LinesText(const std::vector<int>& units, std::size_t from, std::size_t count) {
  std::string text = KindOfUnit(units[from]) == UnitKind::kRow ? "rows " : "columns ";
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) text += i + 1 == count ? " and " : ", ";
    const int index = IndexInKind(units[from + i]);
    text += KindOfUnit(units[from + i]) == UnitKind::kRow
                ? std::string(1, static_cast<char>('A' + index))
                : std::to_string(index + 1);
  }
  return text;
}

std::string SubsetName(Technique technique) {
  switch (technique) {
    case Technique::kNakedPair:
      return "naked pair";
    case Technique::kNakedTriple:
      return "naked triple";
    case Technique::kNakedQuad:
      return "naked quad";
    case Technique::kHiddenPair:
    case Technique::kDirectHiddenPair:
      return "hidden pair";
    case Technique::kHiddenTriple:
    case Technique::kDirectHiddenTriple:
      return "hidden triple";
    default:
      return "hidden quad";
  }
}

bool IsChain(const ExpertStep& step) { return !step.branches.empty(); }

// The name a nested chain's line gives an inner deduction: the pattern's
// technique, or the inner chain numbered among the step's inner chains.
std::string InnerLabel(const ExpertStep& step, int via) {
  const ExpertStep& inner = step.inner[static_cast<std::size_t>(via)];
  if (!IsChain(inner)) return std::string(TechniqueName(inner.technique));
  int number = 0;
  for (int i = 0; i <= via; ++i) number += IsChain(step.inner[static_cast<std::size_t>(i)]);
  return "inner chain " + std::to_string(number);
}

std::string NodeText(const ChainNode& node, const ExpertStep& step) {
  std::string text = Label(node.cell) + (node.on ? "=" : "<>") + std::to_string(node.digit);
  if (node.via >= 0 && node.via < static_cast<int>(step.inner.size())) {
    text += " (by " + InnerLabel(step, node.via) + ")";
  }
  return text;
}

std::string ChainText(const std::vector<ChainNode>& chain, const ExpertStep& step) {
  std::string text;
  for (std::size_t i = 0; i < chain.size(); ++i) {
    if (i > 0) text += " -> ";
    text += NodeText(chain[i], step);
  }
  return text;
}

// An end of a strong link: "[A1]" or a group "[A1/A2/A3]".
std::string EndText(const std::vector<int>& cells) {
  std::string text = "[";
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) text += "/";
    text += CellName(cells[i] - 1);
  }
  return text + "]";
}

// What the step's pattern is, without its value.
std::string Pattern(const ExpertStep& step) {
  const std::string name(TechniqueName(step.technique));
  const std::string digit = std::to_string(step.digit);
  switch (step.technique) {
    case Technique::kFullHouse:
      return "Full House: " + Label(step.cell) + " is the last open cell of " + UnitText(step.unit);
    case Technique::kHiddenSingleBox:
    case Technique::kHiddenSingleLine:
      return "Hidden Single: number " + digit + " appears only once at " + Label(step.cell) +
             " in " + UnitText(step.unit);
    case Technique::kNakedSingle:
      return "Naked Single: " + Label(step.cell) + " has only the candidate " + digit + " left";
    case Technique::kPointing:
    case Technique::kDirectPointing:
      return "in " + UnitText(step.unit) + " number " + digit + " could only be in " +
             UnitText(step.units[0]);
    case Technique::kClaiming:
    case Technique::kDirectClaiming:
      return "Number " + digit + " could only exist in " + UnitText(step.units[0]) + " in " +
             UnitText(step.unit);
    case Technique::kNakedPair:
    case Technique::kNakedTriple:
    case Technique::kNakedQuad:
    case Technique::kHiddenPair:
    case Technique::kHiddenTriple:
    case Technique::kHiddenQuad:
    case Technique::kDirectHiddenPair:
    case Technique::kDirectHiddenTriple:
      return "found " + SubsetName(step.technique) + " " + DigitText(step.digits) + " in cells " +
             LabelList(step.cells) + " in " + UnitText(step.unit);
    case Technique::kXWing:
    case Technique::kSwordfish:
    case Technique::kJellyfish: {
      const std::size_t size = step.units.size() / 2;
      return "found " + name + " on " + digit + " in " + LinesText(step.units, 0, size) + ", " +
             LinesText(step.units, size, size);
    }
    case Technique::kXYWing:
    case Technique::kXYZWing:
      return "found " + name + " with pivot " + Label(step.cells[0]) + " and pincers " +
             LabelList({step.cells[1], step.cells[2]}) + ": one of them holds " + digit;
    case Technique::kWXYZWing:
    case Technique::kVWXYZWing:
      return "found " + name + " on " + DigitText(step.digits) + " in cells " +
             LabelList(step.cells) + ": one of them holds " + digit;
    case Technique::kSkyscraper:
    case Technique::kTwoStringKite:
    case Technique::kTurbotFish:
    case Technique::kGroupedStrongLinks:
    case Technique::kThreeStrongLinks: {
      std::string text = "found " + name;
      if (!step.variant.empty()) text += " (" + step.variant + ")";
      text += " on " + digit + ":";
      for (std::size_t i = 0; i < step.links.size(); ++i) {
        text += i == 0 ? " " : " - ";
        text += EndText(step.links[i].from) + "=" + EndText(step.links[i].to);
      }
      return text;
    }
    case Technique::kUniqueRectangle:
    case Technique::kUniqueLoop:
      return "found " + name + " " + step.variant + " on " + DigitText(step.digits) + " in " +
             LabelList(step.cells);
    case Technique::kBug:
      return "found " + name + " " + step.variant + " with extra candidates " +
             DigitText(step.digits) + " in " + LabelList(step.cells);
    case Technique::kAlignedPairExclusion:
    case Technique::kAlignedTripleExclusion:
      return "found " + name + " on " + LabelList(step.cells);
    default:
      break;
  }
  // The chains: a single chain on the same line, branches on lines of
  // their own; a nested chain's inner chains follow, each on one line and
  // named as its branches name it.
  std::string text = "found " + StepName(step);
  if (!step.variant.empty()) text += " (" + step.variant + ")";
  if (step.branches.size() == 1 && step.inner.empty()) {
    return text + ": " + ChainText(step.branches[0], step);
  }
  for (const auto& branch : step.branches) text += "\r\n  " + ChainText(branch, step);
  for (std::size_t i = 0; i < step.inner.size(); ++i) {
    const ExpertStep& inner = step.inner[i];
    if (!IsChain(inner)) continue;
    text += "\r\n  " + InnerLabel(step, static_cast<int>(i)) + ", " + StepName(inner) + ": ";
    for (std::size_t b = 0; b < inner.branches.size(); ++b) {
      if (b > 0) text += "; ";
      text += ChainText(inner.branches[b], inner);
    }
  }
  return text;
}

}  // namespace

std::string DigitText(Digits digits) {
  std::string text;
  for (Digits rest = digits; rest != 0; rest &= rest - 1) {
    text += static_cast<char>('0' + FirstDigit(rest));
  }
  return text;
}

std::string StepFinding(const ExpertStep& step) {
  std::string text = Pattern(step);
  // The value goes on the first line, where the pattern is named.
  const std::string value = " (rating " + FormatRating(step.value) + ")";
  const auto line_end = text.find("\r\n");
  if (line_end == std::string::npos) return text + value;
  // Branches follow on lines of their own, announced by a colon.
  return text.insert(line_end, value + ":");
}

}  // namespace korvani::expert
