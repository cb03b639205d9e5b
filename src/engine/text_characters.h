// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Grid text counted and described in characters rather than bytes, so that
// an accented letter is one character in a length and in a message.

namespace korvani {

// One character of UTF-8 text: its bytes, and its code point when the
// bytes are proper UTF-8.
struct TextCharacter {
  std::string_view bytes;
  char32_t code = 0;
  bool valid = true;
};

// The characters of `text`, each byte that starts no proper UTF-8
// sequence (or is one of an overlong form or a surrogate) a character of
// its own marked not valid. The views point into `text`.
std::vector<TextCharacter> DecodeCharacters(std::string_view text);

// A character for a message, as it was typed where that can be shown:
// "'x'", "'é' (U+00E9)", "U+0001", "byte 0xFF (not UTF-8)".
std::string DescribeCharacter(const TextCharacter& ch);

// True when `text` is `name` (written in lower case) with any letters in
// either case: names typed by users ("Rotate180", "SDK").
bool IsNameIgnoringCase(std::string_view text, std::string_view name);

}  // namespace korvani
