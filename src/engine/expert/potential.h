// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <cstdint>

#include "engine/expert/expert_step.h"

// Potentials: a candidate said to be true (on) or false (off), the nodes of
// every chain. Candidate numbers run 0..728 (cell * 9 + digit - 1), and a
// potential is candidate * 2 + 1 when on, candidate * 2 when off.
namespace korvani::expert {

inline constexpr int kCandidateCount = 81 * 9;
inline constexpr int kPotentialCount = kCandidateCount * 2;

constexpr int CandidateNumber(int cell, int digit) { return cell * 9 + digit - 1; }
constexpr int CellOfCandidate(int candidate) { return candidate / 9; }
constexpr int DigitOfCandidate(int candidate) { return candidate % 9 + 1; }
constexpr int On(int candidate) { return candidate * 2 + 1; }
constexpr int Off(int candidate) { return candidate * 2; }
constexpr bool IsOn(int potential) { return (potential & 1) != 0; }
constexpr int CandidateOfPotential(int potential) { return potential >> 1; }
constexpr int Opposite(int potential) { return potential ^ 1; }

inline ChainNode NodeOf(int potential) {
  const int candidate = CandidateOfPotential(potential);
  return {CellOfCandidate(candidate) + 1, DigitOfCandidate(candidate), IsOn(potential)};
}

// The tenths a chain of `length` potentials adds to its technique's base
// value: nothing up to a short chain, then one tenth each time the length
// passes the next step of 4, 6, 8, 12, 16, 24, 32, 48, ... (each step half
// again or a third again the one before), so that long chains count more
// without running off the scale.
int LengthBonus(int length);

}  // namespace korvani::expert
