// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <iosfwd>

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

}  // namespace korvani::cli
