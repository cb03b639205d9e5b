// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <memory>

#include "platform/toolkit.h"
#include "ui/main_window.h"

namespace korvani::ui {

// A toolkit that shows nothing and answers No, but lets a picture be taken
// while a message is up or a question is asked (the clashing cell and the
// hint cell are marked only then).
class PictureToolkit final : public Toolkit {
 public:
  void ShowWaitWindow(WaitWindow) override {}
  void UnloadWaitWindow(WaitWindow) override {}
  void RunPendingEvents() override {}
  bool CancelRequested() override { return false; }
  void ShowMessage(std::string_view, std::string_view, MessageIcon) override {
    if (on_message) on_message();
  }
  bool AskYesNo(std::string_view) override {
    if (on_question) on_question();
    return false;
  }
  std::function<void()> on_message;
  std::function<void()> on_question;
};

// Windows on a book, kept game and settings of their own in `scratch`, with
// a fixed seed and a clock that stands still, so that the same steps give
// the same picture on every run.
class PictureWindows {
 public:
  PictureWindows(const QString& scratch, Toolkit& toolkit);

  // A new window at its designed size, shown, on the screen named
  // `screen` (one of kPinnedScreens) when there is one of that name.
  std::unique_ptr<MainWindow> Make(const char* screen = "1366x768");

 private:
  QString scratch_;
  Toolkit& toolkit_;
};

// Types `digit` into `cell` on the keyboard.
void TypeInto(MainWindow& window, int cell, char digit);
// Up to `count` right digits typed in every `step`-th empty cell from
// `first`.
void TypeSome(MainWindow& window, int first, int step, int count);
// Every candidate marked, one wrong digit found by Check, and the focus on
// a digit in the lower half of the grid: the aids all at once.
void ShowTheAids(MainWindow& window);

// The reference pictures of the main states that the tests compare with
// those in tests/data/screenshots: each is made and handed to `take` with
// its name ("main_9x9_light"). Needs the pinned look (PinLook).
void DrawReferencePictures(const QString& scratch,
                           const std::function<void(const QString&, const QImage&)>& take);

}  // namespace korvani::ui
