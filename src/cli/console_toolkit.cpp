// Korvani Sudoku. Licensed under the MIT licence.
#include "cli/console_toolkit.h"

#include <ostream>
#include <utility>

#include "cli/words.h"

namespace korvani::cli {

void ConsoleToolkit::ShowMessage(std::string_view text, std::string_view title, MessageIcon icon) {
  err_ << "korvani-cli: ";
  if (icon == MessageIcon::kCritical) err_ << "error: ";
  if (!title.empty()) err_ << title << ": ";
  err_ << WithUnixLineEnds(text) << "\n";
}

bool ConsoleToolkit::AskYesNo(std::string_view text) {
  err_ << "korvani-cli: " << text << " (answered No)\n";
  return false;
}

std::string BufferedToolkit::TakeMessages() {
  // Most items say nothing; an empty buffer costs no copy.
  if (buffer_.view().empty()) return {};
  std::string text = std::move(buffer_).str();
  buffer_.str({});
  return text;
}

}  // namespace korvani::cli
