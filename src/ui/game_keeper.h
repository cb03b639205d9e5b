// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "game/game_listener.h"
#include "platform/toolkit.h"

class QTimer;

namespace korvani {
class Game;
}

namespace korvani::ui {

// Keeps the game in progress in a file between runs of the program. Every
// change is written a moment later (so a burst of moves costs one write,
// and never the time between a key and the grid that shows it), and at
// once when the keeper goes. A game that is over is kept marked so, and is
// not offered again. An empty grid (after Clear, a Load the file refused,
// another grid size) writes nothing: the game kept before it stays kept,
// as that game is only an Undo away.
class GameKeeper : public QObject, public GameListener {
  Q_OBJECT

 public:
  // `game` and `toolkit` must outlive the keeper. `ask` asks a Yes/No
  // question (empty: through the toolkit).
  GameKeeper(Game& game, Toolkit& toolkit, QString path, std::function<bool(const QString&)> ask,
             QObject* parent = nullptr);
  ~GameKeeper() override;

  // When a game that is not over was kept, asks whether to resume it (a
  // question of the program's own) and puts it back on Yes; on No the kept
  // game is dropped. A kept file that cannot be resumed (damaged, too
  // large, not a file at all) is renamed aside with a ".damaged" suffix,
  // never over an earlier one, and the player is told once where it went;
  // when even that fails, nothing is written over it.
  void OfferToResume();
  // Writes the file now, if a change is waiting.
  void SaveNow();
  // Writes the file now whatever is waiting: at quitting, so that the
  // clock goes on from there next time.
  void KeepNow();
  // True while a change waits to be written.
  bool Pending() const;
  const QString& Path() const { return path_; }

  void GameChanged(GameChanges changes) override;

 private:
  void Write();
  void KeepDamagedAside(const QString& problem);

  Game& game_;
  Toolkit& toolkit_;
  QString path_;
  std::function<bool(const QString&)> ask_;
  QTimer* delay_;
  bool failure_told_ = false;
  // A damaged file that could not be moved is not written over.
  bool cannot_replace_ = false;
};

}  // namespace korvani::ui
