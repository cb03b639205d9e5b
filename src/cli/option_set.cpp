// Korvani Sudoku. Licensed under the MIT licence.
#include "cli/option_set.h"

#include <charconv>

namespace korvani::cli {
namespace {

// What CLI11 records for a flag given without "=value".
constexpr std::string_view kBareFlag = "true";

}  // namespace

void OptionSet::Flag(const std::string& name, std::function<void()> given) {
  CLI::Option* option = app_.add_flag(name);
  declared_.push_back({option, "", [given = std::move(given)](std::string_view) {
                         given();
                         return true;
                       }});
}

void OptionSet::Flag(const std::string& name, bool& on) {
  Flag(name, [&on] { on = true; });
}

void OptionSet::Value(const std::string& name, std::string takes, ValueReader read) {
  // Every occurrence is kept, and one without a value too (the option
  // last, or followed by another option), so that Read can name what is
  // wrong in the program's own words rather than CLI11's.
  CLI::Option* option =
      app_.add_option(name)->expected(0, 1)->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  declared_.push_back({option, std::move(takes), std::move(read)});
}

void OptionSet::Number(const std::string& name, int& target, int low, int high) {
  Value(name, "a number from " + std::to_string(low) + " to " + std::to_string(high),
        [&target, low, high](std::string_view text) {
          const std::optional<long long> number = ParseWholeNumber(text);
          if (!number || *number < low || *number > high) return false;
          target = static_cast<int>(*number);
          return true;
        });
}

void OptionSet::Text(const std::string& name, std::string takes, std::string& target) {
  Value(name, std::move(takes), [&target](std::string_view text) {
    target = text;
    return true;
  });
}

bool OptionSet::Given(const std::string& name) const { return app_.count(name) > 0; }

std::string OptionSet::Read() const {
  for (const Declared& declared : declared_) {
    const CLI::Option& option = *declared.option;
    if (option.count() == 0) continue;
    const std::string name = option.get_name();
    const std::vector<std::string>& results = option.results();
    if (declared.takes.empty()) {
      for (const std::string& result : results) {
        if (result != kBareFlag) return name + " takes no value";
      }
      declared.read("");
      continue;
    }
    if (option.count() > 1) return name + " is given more than once";
    // An empty value ("--pdf ''", "--count=") says as little as none.
    if (results.empty() || results.front().empty()) return name + " needs a value";
    if (!declared.read(results.front())) {
      return name + " takes " + declared.takes + ", not '" + results.front() + "'";
    }
  }
  return "";
}

std::string OptionSet::ListOfWords(const std::vector<std::string>& words) {
  std::string list;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) list += i + 1 == words.size() ? " or " : ", ";
    list += words[i];
  }
  return list;
}

std::optional<long long> ParseWholeNumber(std::string_view text) {
  long long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace korvani::cli
