// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/text_characters.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <utility>

namespace korvani {
namespace {

// The length of the UTF-8 sequence starting at `text[0]` and its code
// point; 1 and nullopt for a byte that starts no proper sequence.
std::pair<std::size_t, std::optional<char32_t>> DecodeOne(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {1, lead};
  // The lead byte tells the length; the code point must need that length
  // (no overlong forms).
  std::size_t length = 0;
  char32_t smallest = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    smallest = 0x10000;
  } else {
    return {1, std::nullopt};
  }
  char32_t code = lead & (0x7F >> length);
  if (text.size() < length) return {1, std::nullopt};
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return {1, std::nullopt};
    code = (code << 6) | (byte(i) & 0x3F);
  }
  if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    return {1, std::nullopt};
  }
  return {length, code};
}

std::string CodeText(char32_t code) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(code));
  return buffer;
}

}  // namespace

std::vector<TextCharacter> DecodeCharacters(std::string_view text) {
  std::vector<TextCharacter> characters;
  characters.reserve(text.size());
  while (!text.empty()) {
    const auto [length, code] = DecodeOne(text);
    characters.push_back({text.substr(0, length), code.value_or(0), code.has_value()});
    text.remove_prefix(length);
  }
  return characters;
}

std::string DescribeCharacter(const TextCharacter& ch) {
  if (!ch.valid) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%02X",
                  static_cast<unsigned>(static_cast<unsigned char>(ch.bytes[0])));
    return std::string("byte ") + buffer + " (not UTF-8)";
  }
  if (ch.code < 0x20 || ch.code == 0x7F || (ch.code >= 0x80 && ch.code < 0xA0)) {
    return CodeText(ch.code);
  }
  if (ch.code < 0x80) return "'" + std::string(ch.bytes) + "'";
  return "'" + std::string(ch.bytes) + "' (" + CodeText(ch.code) + ")";
}

bool IsNameIgnoringCase(std::string_view text, std::string_view name) {
  return std::ranges::equal(
      text, name, [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

}  // namespace korvani
