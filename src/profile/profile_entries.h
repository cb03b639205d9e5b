// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Finding and setting one value in the text of a profile file the way the
// Windows profile functions do: section and key names match without
// regard to letter case or surrounding spaces, and the first match wins.
// A header spelt exactly "[section]" is preferred over a looser match, so
// that the exact line readers find what is written.

namespace korvani {

// The value of `key` in `section` of `content`, spaces around it and one
// pair of enclosing quotes removed; nullopt when the section or the key is
// missing.
std::optional<std::string> FindProfileValue(std::string_view content, std::string_view section,
                                            std::string_view key);

// `content` with key=value set in `section`: the first matching key line
// of the section is rewritten, or a new key line goes after the section's
// last non-blank line, or the section is appended at the end of the file.
// Lines written end in CR LF; every other byte stays as it was.
std::string WithProfileValue(std::string_view content, std::string_view section,
                             std::string_view key, std::string_view value);

}  // namespace korvani
