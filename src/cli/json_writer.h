// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace korvani::cli {

// JSON objects keep their fields in the order they were added.
using Json = nlohmann::ordered_json;

// `value` on one line, compact: {"key":1,"list":[1,2]}. Text that is not
// UTF-8 is written with U+FFFD in place of the bad bytes, never refused.
std::string CompactJson(const Json& value);

// `value` on one line with a space after each colon and comma:
// {"key": 1, "list": [1, 2]}, the layout of solve --json, whose expected
// outputs are kept byte for byte. nlohmann's dump lays out JSON either
// compact or over several indented lines, never this way, so the layout
// is ours while nlohmann writes every string, number and literal.
std::string SpacedJson(const Json& value);

}  // namespace korvani::cli
