// Korvani Sudoku. Licensed under the MIT licence.
#include "ui/game_keeper.h"

#include <QDir>
#include <QFile>
#include <QTimer>
#include <algorithm>

#include "game/game.h"
#include "ui/game_file.h"

namespace korvani::ui {
namespace {

// Long enough to be after the grid is painted and to gather a run of
// typing into one write; short enough that a crash loses next to nothing.
constexpr int kWriteDelayMs = 250;

}  // namespace

GameKeeper::GameKeeper(Game& game, Toolkit& toolkit, QString path,
                       std::function<bool(const QString&)> ask, QObject* parent)
    : QObject(parent),
      game_(game),
      toolkit_(toolkit),
      path_(std::move(path)),
      ask_(std::move(ask)),
      delay_(new QTimer(this)) {
  delay_->setSingleShot(true);
  delay_->setInterval(kWriteDelayMs);
  connect(delay_, &QTimer::timeout, this, &GameKeeper::Write);
  game_.AddListener(this);
}

GameKeeper::~GameKeeper() {
  game_.RemoveListener(this);
  SaveNow();
}

void GameKeeper::GameChanged(GameChanges changes) {
  // Where the player looks is not kept; everything else is.
  if (changes.Has(GameChange::kCells) || changes.Has(GameChange::kCaption) ||
      changes.Has(GameChange::kHistory) || changes.Has(GameChange::kClock) ||
      changes.Has(GameChange::kShape)) {
    delay_->start();
  }
}

bool GameKeeper::Pending() const { return delay_->isActive(); }

void GameKeeper::SaveNow() {
  if (!delay_->isActive()) return;
  delay_->stop();
  Write();
}

void GameKeeper::KeepNow() {
  delay_->stop();
  Write();
}

void GameKeeper::Write() {
  if (path_.isEmpty()) return;
  const std::string grid = game_.Grid();
  bool marks = false;
  for (int cell = 1; cell <= game_.Shape().CellCount(); ++cell) {
    marks = marks || game_.Cell(cell).marks != 0;
  }
  if (grid.find_first_not_of('0') == std::string::npos && !marks) return;
  QString error;
  if (!WriteGameFile(path_, game_.Snapshot(), &error) && !failure_told_) {
    failure_told_ = true;
    toolkit_.ShowMessage("The game in progress cannot be kept in " +
                         QDir::toNativeSeparators(path_).toStdString() + ":\r\n" +
                         error.toStdString());
  }
}

void GameKeeper::OfferToResume() {
  const std::optional<SavedGame> kept = ReadGameFile(path_);
  if (!kept) return;
  if (IsOver(*kept)) return;
  const QString question = tr("Resume the game you were playing?");
  const bool yes = ask_ ? ask_(question) : toolkit_.AskQuestion(question.toStdString());
  if (!yes || !game_.Restore(*kept)) {
    delay_->stop();
    QFile::remove(path_);
  }
}

}  // namespace korvani::ui
