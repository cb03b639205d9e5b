// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The options of one command, or the program's own before the command,
// each declared once with what it takes. CLI11 finds them among the words,
// wherever they stand and as --name=value too; the set then reads them, so
// that every command refuses a bad option in the same words.

namespace korvani::cli {

// Takes an option's value; false when the text is not one it takes.
using ValueReader = std::function<bool(std::string_view text)>;

class OptionSet {
 public:
  // The options are added to `app`, which must outlive the set.
  explicit OptionSet(CLI::App& app) : app_(app) {}
  OptionSet(const OptionSet&) = delete;
  OptionSet& operator=(const OptionSet&) = delete;

  // --name alone; `given` runs once when it is given, however often.
  void Flag(const std::string& name, std::function<void()> given);
  // --name alone, setting `on`.
  void Flag(const std::string& name, bool& on);
  // --name VALUE: `read` takes the value; `takes` says what it takes, for
  // the message ("9 or 16").
  void Value(const std::string& name, std::string takes, ValueReader read);
  // --name N, a whole number from `low` to `high`.
  void Number(const std::string& name, int& target, int low, int high);
  // --name TEXT, any text that is not empty; `takes` names it ("a file name").
  void Text(const std::string& name, std::string takes, std::string& target);
  // --name WORD, one of the words of `choices`, each with its value.
  template <typename T>
  void Choice(const std::string& name, T& target,
              std::initializer_list<std::pair<std::string_view, T>> choices) {
    std::vector<std::pair<std::string, T>> kept(choices.begin(), choices.end());
    std::vector<std::string> words;
    for (const auto& [word, value] : kept) words.push_back(word);
    Value(name, ListOfWords(words), [&target, kept](std::string_view text) {
      for (const auto& [word, value] : kept) {
        if (text == word) {
          target = value;
          return true;
        }
      }
      return false;
    });
  }

  // Whether --name was given (after parsing).
  bool Given(const std::string& name) const;

  // After parsing: reads every option given into its target, in the order
  // they were declared. The first problem as a phrase ("--seed is given
  // more than once", "--count needs a value", "--json takes no value", "--size takes
  // 9 or 16, not '12'"), or "" when every option was good.
  std::string Read() const;

  // "9 or 16", "1, 2 or 4": the words for a message.
  static std::string ListOfWords(const std::vector<std::string>& words);

 private:
  struct Declared {
    CLI::Option* option = nullptr;
    std::string takes;  // "" for a flag
    ValueReader read;   // a flag's reader ignores the text
  };

  CLI::App& app_;
  std::vector<Declared> declared_;
};

// A whole number written in decimal digits, nothing else; std::nullopt for
// anything else, or one out of range.
std::optional<long long> ParseWholeNumber(std::string_view text);

}  // namespace korvani::cli
