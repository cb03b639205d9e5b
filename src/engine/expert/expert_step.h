// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/expert/cell_set.h"
#include "engine/expert/geometry.h"

namespace korvani::expert {

// The expert techniques, in the order the solve first tries them (Sudoku
// Explainer's scale as Sukaku Explainer extends it). Values are in tenths:
// 12 stands for 1.2; where a technique's value depends on the pattern, the
// comment gives the range.
enum class Technique : std::uint8_t {
  kFullHouse,                   // 1.0: the last open cell of a row, column or box
  kHiddenSingleBox,             // 1.2
  kHiddenSingleLine,            // 1.5
  kDirectPointing,              // 1.7: pointing that leaves a hidden single in a box
  kDirectClaiming,              // 1.9: claiming that leaves a hidden single in a line
  kDirectHiddenPair,            // 2.0: a hidden pair that leaves a hidden single in its unit
  kNakedSingle,                 // 2.3
  kDirectHiddenTriple,          // 2.5
  kPointing,                    // 2.6
  kClaiming,                    // 2.8
  kNakedPair,                   // 3.0
  kXWing,                       // 3.2
  kHiddenPair,                  // 3.4
  kNakedTriple,                 // 3.6
  kSwordfish,                   // 3.8
  kHiddenTriple,                // 4.0
  kSkyscraper,                  // 4.0: two conjugate pairs in parallel lines
  kTwoStringKite,               // 4.1: a row's and a column's conjugate pair
  kTurbotFish,                  // 4.2: two conjugate pairs, one of them in a box
  kGroupedStrongLinks,          // 4.3: two strong links, an end a group of cells
  kXYWing,                      // 4.2
  kXYZWing,                     // 4.4
  kUniqueRectangle,             // 4.5 to 4.8 (type 3 by the size of its subset)
  kUniqueLoop,                  // 4.6 to 5.3: by the loop's length and type
  kNakedQuad,                   // 5.0
  kJellyfish,                   // 5.2
  kHiddenQuad,                  // 5.4
  kThreeStrongLinks,            // 5.4 to 5.7
  kWXYZWing,                    // 5.5 or 5.6 by its largest cell
  kBug,                         // 5.6 to 6.2, by type
  kVWXYZWing,                   // 6.2 to 6.4 by its largest cell
  kAlignedPairExclusion,        // 6.2
  kXCycle,                      // 6.5 and up: loops and chains add by length
  kYCycle,                      // 6.5 and up: a loop of bivalue cells
  kXChain,                      // 6.6 and up: a forcing chain of one digit
  kBidirectionalCycle,          // 7.0 and up: a loop mixing both kinds of link
  kForcingChain,                // 7.0 and up
  kAlignedTripleExclusion,      // 7.5
  kNishio,                      // 7.5 and up
  kCellForcingChains,           // 8.0 and up
  kRegionForcingChains,         // 8.0 and up
  kContradictionForcingChains,  // 8.5 and up (9.0, 9.5, ... nested)
  kDoubleForcingChains,         // 8.5 and up
  kDynamicCellForcingChains,    // 8.5 and up
  kDynamicRegionForcingChains,  // 8.5 and up
};

inline constexpr int kTechniqueCount = static_cast<int>(Technique::kDynamicRegionForcingChains) + 1;

// The technique's name as headers and summaries write it ("X-Wing").
std::string_view TechniqueName(Technique technique);
// The least value a step of the technique can have, in tenths.
int BaseValue(Technique technique);

// A candidate: digit 1..9 of a cell, the cell 1-based (1..81) as the step
// log and the engine count cells.
struct Candidate {
  int cell = 0;
  int digit = 0;
  friend bool operator==(const Candidate&, const Candidate&) = default;
};

// One link of a chain as the step explains it: a candidate said to be true
// (`on`) or false. Cells are 1-based.
struct ChainNode {
  int cell = 0;
  int digit = 0;
  bool on = false;
  // For a candidate an inner deduction turned off: its index in the step's
  // `inner`; -1 for a plain link.
  int via = -1;
  friend bool operator==(const ChainNode&, const ChainNode&) = default;
};

// One step of an expert solve: what was found, where, and what it changed.
// The fields follow the engine's own step record (method, unit kind, cell,
// digits, cells, removed candidates); EngineSteps (engine_steps.h) turns a
// step into those records for the hints and the replay. The chain
// branches and strong links are the expert set's own.
struct ExpertStep {
  Technique technique = Technique::kFullHouse;
  int value = 0;  // in tenths: 42 for 4.2
  UnitKind unit_kind = UnitKind::kNone;
  int unit = -1;                   // 0..26 (rows, columns, boxes) when the pattern has one
  int cell = 0;                    // the cell the step decides (1-based); 0 when it only removes
  int digit = 0;                   // the digit placed, or the pattern's single digit
  Digits digits = 0;               // the pattern's digits
  std::vector<int> cells;          // the pattern's cells, 1-based
  std::vector<int> units;          // further units the pattern spans (fish rows and columns)
  std::vector<Candidate> removed;  // the candidates the step removes
  // Strong-link chains: each link's two ends, in chain order (a group of
  // cells where an end is a group).
  struct LinkEnds {
    std::vector<int> from;
    std::vector<int> to;
  };
  std::vector<LinkEnds> links;
  // Chains: each branch runs from an assumption to the conclusion; a
  // forcing chain has one, a cell or region forcing chain one per choice.
  std::vector<std::vector<ChainNode>> branches;
  int chain_length = 0;  // the length the value was reckoned from
  // The forcing chains' nesting: 0 for plain dynamic chains, 1 when the
  // chains also use pointing, claiming, pairs and X-Wings ("(+)"), 2 to 4
  // when they use forcing chains, multiple forcing chains or dynamic
  // forcing chains of their own.
  int nesting = 0;
  // The deductions inside a nested chain that a node's `via` names, each a
  // step of its own on the grid the outer chain had reached.
  std::vector<ExpertStep> inner;
  std::string variant;  // "type 2", "cell", ...: a refinement of the technique
};

// The technique's name with its nesting: "Dynamic Cell Forcing Chains (+)".
std::string StepName(const ExpertStep& step);

}  // namespace korvani::expert
