// Korvani Sudoku. Licensed under the MIT licence.
// Nudges: a hint given a step at a time.
#include <algorithm>
#include <optional>

#include "game/game_session.h"
#include "game/player_texts.h"

namespace korvani {

void GameSession::Nudge() {
  if (game_.Paused()) return;
  switch (game_.Nudge().stage) {
    case NudgeStage::kWhere:
      game_.SetNudge(OutlineOf(NudgeStage::kCell));
      return;
    case NudgeStage::kCell:
      // The designed offer ends the nudge, whatever the answer: the next
      // one starts over, from the grid as it is then.
      OfferHint(nudge_hint_);
      game_.SetNudge({});
      return;
    case NudgeStage::kNone:
      break;
  }
  std::optional<HintOutcome> hint = FindHint();
  if (!hint) return;
  const std::optional<NudgePlan> plan = PlanNudge(LastExplained(), hint->cell);
  if (!plan) {
    // A hint whose steps cannot be read is still a hint.
    OfferHint(*hint);
    return;
  }
  nudge_hint_ = std::move(*hint);
  nudge_plan_ = *plan;
  analyst_.OpenReplayAt(nudge_plan_.look.step);
  game_.SetNudge(OutlineOf(NudgeStage::kWhere));
}

NudgeOutline GameSession::OutlineOf(NudgeStage stage) const {
  NudgeOutline outline;
  outline.stage = stage;
  const NudgeFinding& look = nudge_plan_.look;
  outline.units = look.units;
  outline.cells = look.cells;
  if (stage == NudgeStage::kCell) {
    outline.cell = nudge_plan_.cell;
    // Where the hint took several steps, the one that decides the cell is
    // shown as well.
    for (const UnitRef& unit : nudge_plan_.decider.units) {
      if (std::find(outline.units.begin(), outline.units.end(), unit) == outline.units.end()) {
        outline.units.push_back(unit);
      }
    }
  }
  return outline;
}

std::string GameSession::NudgeText() const {
  switch (game_.Nudge().stage) {
    case NudgeStage::kWhere:
      return texts::NudgeWhere(nudge_plan_.look, game_.Shape());
    case NudgeStage::kCell:
      return texts::NudgeCell(nudge_plan_, game_.Shape());
    case NudgeStage::kNone:
      break;
  }
  return {};
}

}  // namespace korvani
