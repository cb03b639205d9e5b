// Korvani Sudoku. Licensed under the MIT licence.
#include "ui/game_keeper.h"

#include <QDir>
#include <QFile>
#include <QTimer>
#include <algorithm>

#include "game/game.h"
#include "platform/file_writing.h"
#include "ui/game_file.h"

namespace korvani::ui {
namespace {

// Long enough to be after the grid is painted and to gather a run of
// typing into one write; short enough that a crash loses next to nothing.
constexpr int kWriteDelayMs = 250;
constexpr char kDamagedSuffix[] = ".damaged";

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
  if (path_.isEmpty() || cannot_replace_) return;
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
  KeptGameRead kept = ReadKeptGame(path_);
  if (kept.status == KeptGameStatus::kMissing) return;
  if (kept.status == KeptGameStatus::kRead && IsOver(*kept.game)) return;
  if (kept.status == KeptGameStatus::kRead) {
    const QString question = tr("Resume the game you were playing?");
    const bool yes = ask_ ? ask_(question) : toolkit_.AskQuestion(question.toStdString());
    if (!yes) {
      delay_->stop();
      QFile::remove(path_);
      return;
    }
    if (game_.Restore(*kept.game)) return;
    kept.problem = tr("its game does not fit together");
  }
  KeepDamagedAside(kept.problem);
}

void GameKeeper::KeepDamagedAside(const QString& problem) {
  // The player's game may still be in there: it is moved out of the way of
  // the next write, never deleted.
  delay_->stop();
  std::string why;
  const std::string aside = MoveAside(QFile::encodeName(path_).toStdString(), kDamagedSuffix, &why);
  const QString shown = QDir::toNativeSeparators(path_);
  if (aside.empty()) {
    failure_told_ = true;
    toolkit_.ShowMessage(tr("The game kept in %1 cannot be resumed: %2.\r\n"
                            "It could not be put aside (%3), so no game will be kept.")
                             .arg(shown, problem, QString::fromStdString(why))
                             .toStdString());
    cannot_replace_ = true;
    return;
  }
  toolkit_.ShowMessage(
      tr("The game kept in %1 cannot be resumed: %2.\r\n"
         "It was put aside as %3.")
          .arg(shown, problem, QDir::toNativeSeparators(QFile::decodeName(aside.c_str())))
          .toStdString());
}

}  // namespace korvani::ui
