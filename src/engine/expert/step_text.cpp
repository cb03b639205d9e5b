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

std::string StateText(const ChainNode& node) {
  return Label(node.cell) + (node.on ? "=" : "<>") + std::to_string(node.digit);
}

bool SameState(const ChainNode& a, const ChainNode& b) {
  return a.cell == b.cell && a.digit == b.digit && a.on == b.on;
}

// A link that rests on an inner deduction names it: "(by Naked Pair)",
// "(by inner chain 2)".
std::string NodeText(const ChainNode& node, const ExpertStep& step) {
  std::string text = StateText(node);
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

// "a", "a and b", "a, b and c".
std::string AndList(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
    text += items[i];
  }
  return text;
}

bool IsCycle(Technique technique) {
  return technique == Technique::kXCycle || technique == Technique::kYCycle ||
         technique == Technique::kBidirectionalCycle;
}

// What a chain shows, in one sentence, from where its branches start and
// end: "[A1]=5 leads to both [C3]=4 and [C3]<>4" (a contradiction), "each
// candidate of [B5] leads to [H7]<>9", "each place of 3 in row F leads to
// [F5]<>4", "[A1]=5 and [A1]<>5 both lead to [A2]<>5", "[A5]=7 leads to
// [A5]<>7". With `lengths`, the branches' lengths in links follow. "" for
// a loop, whose start is its end.
std::string ChainSummary(const ExpertStep& step, bool lengths) {
  const auto& branches = step.branches;
  if (branches.empty() || IsCycle(step.technique)) return {};
  for (const auto& branch : branches) {
    if (branch.empty()) return {};
  }
  const ChainNode& first = branches[0].front();
  const ChainNode& last = branches[0].back();
  bool same_start = true;
  bool same_end = true;
  std::vector<std::string> starts;
  std::vector<std::string> ends;
  std::vector<std::string> links;
  for (const auto& branch : branches) {
    same_start &= SameState(branch.front(), first);
    same_end &= SameState(branch.back(), last);
    starts.push_back(StateText(branch.front()));
    ends.push_back(StateText(branch.back()));
    links.push_back(std::to_string(branch.size() - 1));
  }
  std::string text;
  if (branches.size() == 1) {
    text = starts[0] + " leads to " + ends[0];
  } else if (same_start) {
    text = starts[0] + " leads to " + (branches.size() == 2 ? "both " : "") + AndList(ends);
  } else if (!same_end) {
    return {};
  } else if (step.technique == Technique::kCellForcingChains ||
             step.technique == Technique::kDynamicCellForcingChains) {
    text = "each candidate of " + Label(first.cell) + " leads to " + ends[0];
  } else if ((step.technique == Technique::kRegionForcingChains ||
              step.technique == Technique::kDynamicRegionForcingChains) &&
             step.unit >= 0) {
    text = "each place of " + std::to_string(first.digit) + " in " + UnitText(step.unit) +
           " leads to " + ends[0];
  } else {
    text = AndList(starts) + (branches.size() == 2 ? " both lead to " : " each lead to ") + ends[0];
  }
  if (lengths)
    text += " (" + AndList(links) + (links.size() == 1 && links[0] == "1" ? " link)" : " links)");
  return text;
}

// Inner chains longer than this are summed up rather than written out.
constexpr std::size_t kWrittenInnerStates = 12;

// An inner chain on a line of its own: a short one link by link, any
// other as what it shows and how long it is, so that a nested chain
// stays its outer chain with the inner ones named, not a page of links.
std::string InnerChainLine(const ExpertStep& step, int index) {
  const ExpertStep& inner = step.inner[static_cast<std::size_t>(index)];
  std::string text = InnerLabel(step, index) + ", " + StepName(inner) + ": ";
  // Its own inner chains have no lines here, so a chain that uses them
  // is summed up.
  bool plain = inner.branches.size() == 1 && inner.branches[0].size() <= kWrittenInnerStates;
  if (plain) {
    for (const ChainNode& node : inner.branches[0]) {
      plain &= node.via < 0 || node.via >= static_cast<int>(inner.inner.size()) ||
               !IsChain(inner.inner[static_cast<std::size_t>(node.via)]);
    }
  }
  const std::string summary = plain ? std::string() : ChainSummary(inner, true);
  if (!summary.empty()) return text + summary;
  for (std::size_t b = 0; b < inner.branches.size(); ++b) {
    if (b > 0) text += "; ";
    text += ChainText(inner.branches[b], inner);
  }
  return text;
}

// A chain of several branches, or one with inner chains: the name and
// value, what the chain shows, then each branch on a line of its own and
// each inner chain on one.
std::string ChainFinding(const ExpertStep& step, const std::string& value) {
  std::string text = "found " + StepName(step);
  if (!step.variant.empty()) text += " (" + step.variant + ")";
  text += value;
  const std::string summary = ChainSummary(step, false);
  text += summary.empty() ? ":" : ": " + summary;
  for (const auto& branch : step.branches) text += "\r\n  " + ChainText(branch, step);
  for (std::size_t i = 0; i < step.inner.size(); ++i) {
    if (IsChain(step.inner[i])) text += "\r\n  " + InnerChainLine(step, static_cast<int>(i));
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
  // A chain of one branch: on the same line.
  std::string text = "found " + StepName(step);
  if (!step.variant.empty()) text += " (" + step.variant + ")";
  return step.branches.empty() ? text : text + ": " + ChainText(step.branches[0], step);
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
  const std::string value = " (rating " + FormatRating(step.value) + ")";
  if (step.branches.size() > 1 || !step.inner.empty()) return ChainFinding(step, value);
  return Pattern(step) + value;
}

}  // namespace korvani::expert
