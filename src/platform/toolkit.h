// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <string>
#include <string_view>

namespace korvani {

// The four small windows that a long operation shows while it works.
enum class WaitWindow { kNew, kSolving, kChecking, kPrinting };

// Fixed texts of a wait window. `second_label` is empty for the windows
// that have one label only.
struct WaitWindowText {
  std::string_view object_name;
  std::string_view caption;
  std::string_view label;
  std::string_view second_label;
};

// The caption and label texts of `window`.
WaitWindowText WaitWindowTexts(WaitWindow window);

enum class MessageIcon { kNone, kCritical };

// Everything the Qt-free core needs of a window system: the wait windows,
// one pass over pending window events, and modal message boxes. The GUI
// implements it with Qt, the command-line tool on the console, the tests
// with a recording fake.
class Toolkit {
 public:
  virtual ~Toolkit() = default;

  // Shows `window` without waiting for the user. Showing a window that is
  // already shown does nothing.
  virtual void ShowWaitWindow(WaitWindow window) = 0;
  // Closes `window`; closing a window that is not shown does nothing.
  virtual void UnloadWaitWindow(WaitWindow window) = 0;
  // Lets the window system process the events that are pending, once.
  virtual void RunPendingEvents() = 0;
  // True when the user pressed Cancel on a shown wait window since it was
  // last shown. Only the generator's window offers Cancel.
  virtual bool CancelRequested() = 0;

  // A modal message with an OK button. An empty `title` means the
  // program's own title.
  virtual void ShowMessage(std::string_view text, std::string_view title = {},
                           MessageIcon icon = MessageIcon::kNone) = 0;
  // A modal message with an OK button and a part the user can unfold to
  // read `details`. A toolkit that cannot fold shows the text alone.
  virtual void ShowDetailedMessage(std::string_view text, std::string_view details) {
    static_cast<void>(details);
    ShowMessage(text);
  }
  // A modal Yes/No question with the critical icon; true for Yes. The
  // designed questions ("Put number in place ?", "Overwrite") ask this way.
  virtual bool AskYesNo(std::string_view text) = 0;
  // A Yes/No question of the program's own, which is no warning: the
  // question icon where the toolkit has one. True for Yes.
  virtual bool AskQuestion(std::string_view text) { return AskYesNo(text); }
};

// A toolkit that shows nothing and answers No; for code that runs with no
// user to ask (benchmarks, batch runs).
class SilentToolkit final : public Toolkit {
 public:
  void ShowWaitWindow(WaitWindow) override {}
  void UnloadWaitWindow(WaitWindow) override {}
  void RunPendingEvents() override {}
  bool CancelRequested() override { return false; }
  void ShowMessage(std::string_view, std::string_view, MessageIcon) override {}
  bool AskYesNo(std::string_view) override { return false; }
};

}  // namespace korvani
