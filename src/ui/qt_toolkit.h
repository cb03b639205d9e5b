// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>

#include "platform/toolkit.h"
#include "ui/wait_window.h"

namespace korvani::ui {

// The product title: the main window's caption and the title of messages.
inline constexpr std::string_view kProductTitle = "Korvani Sudoku";

// The Toolkit of the desktop program: Qt wait windows and message boxes,
// centred on the owner window.
class QtToolkit final : public Toolkit {
 public:
  QtToolkit() = default;
  ~QtToolkit() override;

  // The window that wait windows and messages centre on; may be null.
  void SetOwner(QWidget* owner);

  void ShowWaitWindow(WaitWindow window) override;
  void UnloadWaitWindow(WaitWindow window) override;
  void RunPendingEvents() override;
  bool CancelRequested() override;
  void ShowMessage(std::string_view text, std::string_view title, MessageIcon icon) override;
  void ShowDetailedMessage(std::string_view text, std::string_view details) override;
  bool AskYesNo(std::string_view text) override;
  bool AskQuestion(std::string_view text) override;

  // The wait window currently shown for `window`, or null.
  QWidget* ShownWaitWindow(WaitWindow window) const;

 private:
  WaitWindowWidget* WindowFor(WaitWindow window);

  QPointer<QWidget> owner_;
  std::array<QPointer<WaitWindowWidget>, 4> windows_{};
};

}  // namespace korvani::ui
