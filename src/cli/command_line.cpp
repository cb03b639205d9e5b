// Korvani Sudoku. Licensed under the MIT licence.
#include "cli/command_line.h"

#include <charconv>
#include <memory>
#include <ostream>
#include <thread>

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
  return app;
}

CLI::Option* AddValueOption(CLI::App& app, const std::string& name, std::string& value) {
  return app.add_option(name, value)->expected(0, 1);
}

std::vector<std::string> Extras(const CLI::App& app) { return app.remaining(); }

std::optional<long long> ParseWholeNumber(std::string_view text) {
  long long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

void AddParallelOptions(CLI::App& app, ParallelOptions& options) {
  AddValueOption(app, "--jobs", options.jobs);
  app.add_flag("--quiet", options.quiet);
}

std::optional<int> JobsOf(const CLI::App& app, const ParallelOptions& options, std::ostream& err,
                          std::string_view usage) {
  if (app.count("--jobs") == 0) {
    // hardware_concurrency may not know (0).
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : static_cast<int>(std::min<unsigned>(cores, kMaxJobs));
  }
  if (options.jobs.empty()) {
    err << "korvani-cli: --jobs needs a value\n" << usage;
    return std::nullopt;
  }
  const std::optional<long long> jobs = ParseWholeNumber(options.jobs);
  if (!jobs || *jobs < 1 || *jobs > kMaxJobs) {
    err << "korvani-cli: --jobs takes a number from 1 to " << kMaxJobs << ", not '" << options.jobs
        << "'\n"
        << usage;
    return std::nullopt;
  }
  return static_cast<int>(*jobs);
}

ProgressDisplay DisplayOf(const ParallelOptions& options, const Streams& io) {
  return io.terminals.err && !options.quiet ? ProgressDisplay::kShown : ProgressDisplay::kHidden;
}

}  // namespace korvani::cli
