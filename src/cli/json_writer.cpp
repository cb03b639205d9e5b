// Korvani Sudoku. Licensed under the MIT licence.
#include "cli/json_writer.h"

namespace korvani::cli {
namespace {

std::string Scalar(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void AppendSpaced(const Json& value, std::string& text) {
  if (value.is_object()) {
    text += '{';
    bool first = true;
    for (const auto& [key, field] : value.items()) {
      if (!first) text += ", ";
      first = false;
      text += Scalar(Json(key));
      text += ": ";
      AppendSpaced(field, text);
    }
    text += '}';
  } else if (value.is_array()) {
    text += '[';
    bool first = true;
    for (const Json& element : value) {
      if (!first) text += ", ";
      first = false;
      AppendSpaced(element, text);
    }
    text += ']';
  } else {
    text += Scalar(value);
  }
}

}  // namespace

std::string CompactJson(const Json& value) { return Scalar(value); }

std::string SpacedJson(const Json& value) {
  std::string text;
  AppendSpaced(value, text);
  return text;
}

}  // namespace korvani::cli
