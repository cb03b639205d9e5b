// Korvani Sudoku. Licensed under the MIT licence.
// The state of the game, cell entry, pencil marks, undo and the kept game.
#include "game/game.h"

#include <algorithm>
#include <utility>

#include "creator/grid_check.h"
#include "game/wrong_digits.h"

namespace korvani {
namespace {

const CellState kNoCell{};

}  // namespace

Game::Game(int box_size, MillisecondClock now_ms) : shape_(box_size), clock_(std::move(now_ms)) {
  Resize(shape_.BoxSize());
  // Nothing to play yet: the clock waits for a puzzle.
  clock_.Restart(0, true);
}

void Game::AddListener(GameListener* listener) {
  if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) {
    listeners_.push_back(listener);
  }
}

void Game::RemoveListener(GameListener* listener) {
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void Game::Notify(GameChanges changes) {
  // A copy: a listener may add or remove listeners while it is told.
  const std::vector<GameListener*> listeners = listeners_;
  for (GameListener* listener : listeners) listener->GameChanged(changes);
}

void Game::Resize(int box_size) {
  shape_ = GridShape(box_size);
  const std::size_t slots = static_cast<std::size_t>(shape_.CellCount()) + 1;
  givens_.assign(slots - 1, '0');
  cells_.assign(slots, CellState{});
  wrong_.assign(slots, false);
  focus_cell_ = 1;
  hint_cell_ = 0;
  ForgetNudge();
  caption_ = LevelCaption{};
  dealt_level_.reset();
  score_.reset();
  progress_ = GameProgress::kOpen;
  file_path_.clear();
}

const CellState& Game::Cell(int cell) const {
  return shape_.Contains(cell) ? cells_[static_cast<std::size_t>(cell)] : kNoCell;
}

std::string Game::Grid() const {
  std::string grid;
  grid.reserve(static_cast<std::size_t>(shape_.CellCount()));
  for (int cell = 1; cell <= shape_.CellCount(); ++cell) grid += Cell(cell).digit;
  return grid;
}

bool Game::HasGivens() const { return givens_.find_first_not_of('0') != std::string::npos; }

bool Game::IsGiven(int cell) const {
  return shape_.Contains(cell) && givens_[static_cast<std::size_t>(cell - 1)] != '0';
}

void Game::SetFilePath(std::string path) {
  if (path == file_path_) return;
  file_path_ = std::move(path);
  Notify(GameChange::kCaption);
}

std::string Game::GridFileLine() const {
  std::string line = Grid();
  // Only a grid with givens needs the second field: without it the file is
  // the designed one-line grid, and every reader of the first field reads
  // it either way.
  if (HasGivens()) line += "," + givens_;
  return line;
}

bool Game::IsWrong(int cell) const {
  return shape_.Contains(cell) && wrong_[static_cast<std::size_t>(cell)];
}

std::optional<BookLevel> Game::DealtLevel() const {
  if (!dealt_level_ || !HasGivens()) return std::nullopt;
  return Grid() == givens_ ? dealt_level_ : std::nullopt;
}

std::string Game::AllowedDigits(int cell) const {
  if (!shape_.Contains(cell)) return "";
  // The check reads what the cells show, so givens and the player's own
  // digits count alike; the cell itself is skipped.
  std::string allowed(shape_.Digits());
  for (int peer : shape_.Peers(cell)) {
    const std::size_t at = allowed.find(Cell(peer).digit);
    if (at != std::string::npos) allowed.erase(at, 1);
  }
  return allowed;
}

std::optional<Clash> Game::HandleChange(int cell, char ch, const ClashReport& report) {
  CellState& state = At(cell);
  if (ch == '\0') {
    state.digit = '0';
    MoveFocusOn(cell);
    return std::nullopt;
  }
  if (shape_.DigitNumber(ch) == 0) {
    state.digit = '0';
    state.ink = Ink::kPlain;
    MoveFocusOn(cell);
    return std::nullopt;
  }
  state.digit = ch;
  std::optional<Clash> clash;
  for (int peer : shape_.Peers(cell)) {
    if (Cell(peer).digit != ch) continue;
    clash = Clash{cell, ch, peer};
    // The refused digit shows while the player is told, as it was typed,
    // and the grid shows which digit it clashes with.
    clash_cell_ = peer;
    Notify(GameChange::kCells);
    if (report) report(*clash);
    clash_cell_ = 0;
    state.digit = '0';
    break;
  }
  MoveFocusOn(cell);
  return clash;
}

MoveOutcome Game::EnterCharacter(int cell, char ch, const ClashReport& report) {
  if (!shape_.Contains(cell) || Paused() || IsGiven(cell)) return {};
  const CellState before = Cell(cell);
  // A cell holds one character: '\0' would read as "empty" here, and a
  // typed NUL is no digit.
  const std::optional<Clash> clash = HandleChange(cell, ch == '\0' ? ' ' : ch, report);
  MoveOutcome outcome = RecordCellMove(cell, before);
  outcome.clash = clash;
  return outcome;
}

MoveOutcome Game::EmptyCell(int cell) {
  if (!shape_.Contains(cell) || Paused() || IsGiven(cell)) return {};
  const CellState before = Cell(cell);
  HandleChange(cell, '\0', {});
  return RecordCellMove(cell, before);
}

MoveOutcome Game::RecordCellMove(int cell, const CellState& before) {
  CellState& now = At(cell);
  if (now.digit == before.digit) {
    // A refused digit or a dropped character: only the ink may have
    // changed, which is no move of the player's.
    Notify(GameChange::kCells | GameChange::kFocus);
    return {};
  }
  GameStep step;
  step.focus_cell = cell;
  const int digit = shape_.DigitNumber(now.digit);
  // A mark is a note about an empty cell; a cell with a digit has none.
  if (digit != 0) now.marks = 0;
  step.changes.push_back({cell, before, now});
  if (digit != 0 && remove_marks_on_placing_) {
    for (int peer : shape_.Peers(cell)) {
      CellState& other = At(peer);
      if ((other.marks & MarkBit(digit)) == 0) continue;
      const CellState peer_before = other;
      other.marks &= ~MarkBit(digit);
      step.changes.push_back({peer, peer_before, other});
    }
  }
  history_.Record(std::move(step));
  ClearWrong();
  ForgetNudge();
  Notify(GameChange::kCells | GameChange::kFocus | GameChange::kHistory);
  return UpdateProgress();
}

void Game::RecordGridStep(const std::vector<CellState>& before) {
  GameStep step;
  step.focus_cell = focus_cell_;
  for (int cell = 1; cell <= shape_.CellCount(); ++cell) {
    const CellState& was = before[static_cast<std::size_t>(cell)];
    if (!(Cell(cell) == was)) step.changes.push_back({cell, was, Cell(cell)});
  }
  history_.Record(std::move(step));
  ClearWrong();
  ForgetNudge();
}

void Game::SetFocusCell(int cell) {
  if (!shape_.Contains(cell) || cell == focus_cell_) return;
  focus_cell_ = cell;
  Notify(GameChange::kFocus);
}

void Game::MoveFocus(int row_step, int column_step) {
  const int size = shape_.GridSize();
  const int row = ((shape_.RowOf(focus_cell_) + row_step) % size + size) % size;
  const int column = ((shape_.ColumnOf(focus_cell_) + column_step) % size + size) % size;
  SetFocusCell(shape_.CellAt(row, column));
}

MoveOutcome Game::ApplyStep(GameStep& step, bool forward) {
  if (step.swap) {
    // The game being left keeps the time spent on it, so that going back
    // to it later gives it back as it was left.
    GameState& leaving = forward ? step.swap->before : step.swap->after;
    leaving.elapsed_ms = clock_.ElapsedMs();
    SetState(forward ? step.swap->after : step.swap->before);
  }
  for (const CellChange& change : step.changes) {
    if (shape_.Contains(change.cell)) At(change.cell) = forward ? change.after : change.before;
  }
  if (shape_.Contains(step.focus_cell)) focus_cell_ = step.focus_cell;
  ClearWrong();
  hint_cell_ = 0;
  // Even a pencil mark taken back: the player has gone back in the game.
  ForgetNudge();
  Notify(step.swap ? GameChanges::All()
                   : GameChange::kCells | GameChange::kFocus | GameChange::kHistory);
  return step.swap ? MoveOutcome{} : UpdateProgress();
}

MoveOutcome Game::Undo() {
  if (Paused()) return {};
  GameStep* step = history_.Undo();
  return step != nullptr ? ApplyStep(*step, false) : MoveOutcome{};
}

MoveOutcome Game::Redo() {
  if (Paused()) return {};
  GameStep* step = history_.Redo();
  return step != nullptr ? ApplyStep(*step, true) : MoveOutcome{};
}

void Game::SetPaused(bool paused) {
  if (paused == Paused()) return;
  if (paused) {
    clock_.Pause();
  } else {
    clock_.Resume();
  }
  Notify(GameChange::kClock);
}

void Game::ClearWrong() { std::fill(wrong_.begin(), wrong_.end(), false); }

MoveOutcome Game::UpdateProgress() {
  const std::string grid = Grid();
  const bool full = grid.find('0') == std::string::npos;
  if (progress_ == GameProgress::kAssisted) {
    // Solve taken back, in part or whole: the player plays on against the
    // clock, though the game no longer counts; filled in again, it stops.
    const bool held = !ClockRuns(progress_, grid);
    if (clock_.Held() != held) {
      clock_.SetHeld(held);
      Notify(GameChange::kClock);
    }
    return {};
  }
  if (progress_ == GameProgress::kFinished && !full) {
    // A move after the finish (an Undo, a Reset): the game goes on, and so
    // does its clock.
    progress_ = GameProgress::kPlaying;
    clock_.SetHeld(false);
    Notify(GameChange::kClock);
    return {};
  }
  if (progress_ != GameProgress::kPlaying || !full) return {};
  const std::vector<int> wrong =
      WrongCells(shape_, grid, givens_, solution_of_ == givens_ ? solution_ : std::string());
  MoveOutcome outcome;
  if (wrong.empty()) {
    progress_ = GameProgress::kFinished;
    clock_.SetHeld(true);
    Notify(GameChange::kClock);
    outcome.completion = GridCompletion::kFinished;
    return outcome;
  }
  for (int cell : wrong) wrong_[static_cast<std::size_t>(cell)] = true;
  Notify(GameChange::kCells);
  outcome.completion = GridCompletion::kFullButWrong;
  outcome.wrong_digits = wrong.size();
  return outcome;
}

GameState Game::State() const {
  GameState state;
  state.box_size = shape_.BoxSize();
  state.givens = givens_;
  state.cells.assign(cells_.begin() + 1, cells_.end());
  state.caption = caption_;
  state.elapsed_ms = clock_.ElapsedMs();
  state.progress = progress_;
  state.file_path = file_path_;
  return state;
}

void Game::SetState(const GameState& state) {
  Resize(state.box_size);
  givens_ = state.givens;
  std::copy(state.cells.begin(), state.cells.end(), cells_.begin() + 1);
  caption_ = state.caption;
  if (caption_.source == LevelSource::kDealt) dealt_level_ = LevelOfCaption(caption_);
  progress_ = state.progress;
  file_path_ = state.file_path;
  clock_.Restart(state.elapsed_ms, !ClockRuns(progress_, Grid()));
  ScoreGrid(caption_.source == LevelSource::kTested ? Grid() : givens_);
}

SavedGame Game::Snapshot() const {
  SavedGame saved;
  static_cast<GameState&>(saved) = State();
  saved.steps = history_.Steps();
  saved.history_position = history_.Position();
  return saved;
}

bool Game::Restore(const SavedGame& saved) {
  if (saved.box_size != 3 && saved.box_size != 4) return false;
  const GridShape shape(saved.box_size);
  const auto count = static_cast<std::size_t>(shape.CellCount());
  if (saved.givens.size() != count || saved.cells.size() != count) return false;
  if (saved.history_position > saved.steps.size()) return false;
  std::string grid;
  for (const CellState& cell : saved.cells) {
    if (!cell.Empty() && shape.DigitNumber(cell.digit) == 0) return false;
    if ((cell.marks >> shape.GridSize()) != 0) return false;
    grid += cell.digit;
  }
  for (std::size_t at = 0; at < count; ++at) {
    const char given = saved.givens[at];
    if (given == '0') continue;
    // A given is locked: a cell showing anything else cannot come back.
    if (shape.DigitNumber(given) == 0 || grid[at] != given) return false;
  }
  // What the change handling would have refused cannot come back either.
  if (!HasNoConflicts(grid, saved.box_size)) return false;
  for (const GameStep& step : saved.steps) {
    for (const CellChange& change : step.changes) {
      if (!shape.Contains(change.cell)) return false;
    }
    if (step.swap) {
      for (const GameState* state : {&step.swap->before, &step.swap->after}) {
        const GridShape other(state->box_size);
        const auto cells = static_cast<std::size_t>(other.CellCount());
        if ((state->box_size != 3 && state->box_size != 4) || state->cells.size() != cells ||
            state->givens.size() != cells) {
          return false;
        }
      }
    }
  }

  SetState(saved);
  history_.Restore(saved.steps, saved.history_position);
  Notify(GameChanges::All());
  return true;
}

bool Game::Over() const { return IsOver(State()); }

}  // namespace korvani
