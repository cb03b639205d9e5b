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
// once when the keeper goes. An empty or a full grid leaves no file: there
// is nothing to come back to.
class GameKeeper : public QObject, public GameListener {
  Q_OBJECT

 public:
  // `game` and `toolkit` must outlive the keeper. `ask` asks a Yes/No
  // question (empty: through the toolkit).
  GameKeeper(Game& game, Toolkit& toolkit, QString path, std::function<bool(const QString&)> ask,
             QObject* parent = nullptr);
  ~GameKeeper() override;

  // When a game was kept, asks whether to resume it and puts it back on
  // Yes; on No, or when the file is damaged, the kept game is dropped.
  void OfferToResume();
  // Writes (or removes) the file now, if a change is waiting.
  void SaveNow();
  // True while a change waits to be written.
  bool Pending() const;
  const QString& Path() const { return path_; }

  void GameChanged(GameChanges changes) override;

 private:
  void Write();

  Game& game_;
  Toolkit& toolkit_;
  QString path_;
  std::function<bool(const QString&)> ask_;
  QTimer* delay_;
  bool failure_told_ = false;
};

}  // namespace korvani::ui
