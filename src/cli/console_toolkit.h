// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <iosfwd>
#include <sstream>
#include <string>

#include "platform/toolkit.h"

namespace korvani::cli {

// The toolkit of the command-line tool: wait windows become nothing (a
// batch run would drown in them), messages go to standard error, and
// questions are answered No, since nobody is there to answer them.
class ConsoleToolkit final : public Toolkit {
 public:
  explicit ConsoleToolkit(std::ostream& err) : err_(err) {}
  void ShowWaitWindow(WaitWindow) override {}
  void UnloadWaitWindow(WaitWindow) override {}
  void RunPendingEvents() override {}
  bool CancelRequested() override { return false; }
  void ShowMessage(std::string_view text, std::string_view title, MessageIcon icon) override;
  bool AskYesNo(std::string_view text) override;

 private:
  std::ostream& err_;
};

// The console toolkit of a worker thread: what it would say is kept, to be
// written with the output of the item it belongs to, so that no two
// threads write to standard error at once.
class BufferedToolkit final : public Toolkit {
 public:
  BufferedToolkit() : console_(buffer_) {}
  void ShowWaitWindow(WaitWindow) override {}
  void UnloadWaitWindow(WaitWindow) override {}
  void RunPendingEvents() override {}
  bool CancelRequested() override { return false; }
  void ShowMessage(std::string_view text, std::string_view title, MessageIcon icon) override {
    console_.ShowMessage(text, title, icon);
  }
  bool AskYesNo(std::string_view text) override { return console_.AskYesNo(text); }

  // What was said since the last call, as it would have been written.
  std::string TakeMessages();

 private:
  std::ostringstream buffer_;
  ConsoleToolkit console_;
};

}  // namespace korvani::cli
