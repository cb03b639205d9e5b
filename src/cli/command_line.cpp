// Korvani Sudoku. Licensed under the MIT licence.
#include "cli/command_line.h"

#include <memory>
#include <ostream>

namespace korvani::cli {
namespace {

// A help text written by hand for each command, kept word for word instead
// of the one CLI11 would lay out from the options.
class FixedHelp final : public CLI::FormatterBase {
 public:
  explicit FixedHelp(std::string_view text) : text_(text) {}
  std::string make_help(const CLI::App*, std::string, CLI::AppFormatMode) const override {
    return text_;
  }

 private:
  std::string text_;
};

}  // namespace

CLI::App* AddSubcommand(CLI::App& parent, const std::string& name, std::string_view usage) {
  CLI::App* app = parent.add_subcommand(name);
  app->formatter(std::make_shared<FixedHelp>(usage));
  app->set_help_flag("-h,--help");
  app->allow_extras();
  app->fallthrough();
  return app;
}

Command NewCommand(CLI::App& program, const std::string& name, std::string_view usage) {
  CLI::App* app = AddSubcommand(program, name, usage);
  return {.name = name,
          .app = app,
          .options = std::make_shared<OptionSet>(*app),
          .operands = {},
          .run = {}};
}

void AddOperands(Command& command, const std::string& name, std::vector<std::string>& words) {
  command.app->add_option(name, words);
  command.operands = [&words]() -> std::vector<std::string>& { return words; };
}

int UsageError(std::ostream& err, std::string_view command, std::string_view what) {
  err << "korvani-cli: ";
  if (!command.empty()) err << command << ": ";
  err << what << " (see korvani-cli " << command << (command.empty() ? "" : " ") << "--help)\n";
  return 2;
}

ProgressDisplay DisplayOf(const GlobalOptions& global, const Streams& io) {
  return io.terminals.err && global.progress == ProgressChoice::kOnATerminal
             ? ProgressDisplay::kShown
             : ProgressDisplay::kHidden;
}

}  // namespace korvani::cli
