// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <vector>

#include "engine/expert/expert_step.h"
#include "engine/expert/potential.h"

namespace korvani::expert {

// The potentials of a chain as the nodes a step records.
inline std::vector<ChainNode> ChainNodes(const std::vector<int>& potentials) {
  std::vector<ChainNode> nodes;
  nodes.reserve(potentials.size());
  for (int p : potentials) nodes.push_back(NodeOf(p));
  return nodes;
}

}  // namespace korvani::expert
