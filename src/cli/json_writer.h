// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <string>
#include <string_view>

namespace korvani::cli {

// Builds one JSON object on one line, fields in the order they are added,
// written as `{"key": value, "key": value}` (a space after each colon and
// comma, as most JSON tools print by default).
class JsonObject {
 public:
  JsonObject& Field(std::string_view key, std::string_view value);
  JsonObject& Field(std::string_view key, const char* value) {
    return Field(key, std::string_view(value));
  }
  JsonObject& Field(std::string_view key, bool value);
  JsonObject& Field(std::string_view key, long long value);
  JsonObject& Field(std::string_view key, unsigned long long value);
  JsonObject& Field(std::string_view key, int value) {
    return Field(key, static_cast<long long>(value));
  }
  JsonObject& Field(std::string_view key, double value);
  // A value that is already JSON (a nested object or a list).
  JsonObject& RawField(std::string_view key, std::string_view json);
  std::string Done() const { return text_ + "}"; }

 private:
  void Key(std::string_view key);
  std::string text_ = "{";
};

// `text` as a JSON string literal, quotes included.
std::string JsonString(std::string_view text);

}  // namespace korvani::cli
