// Korvani Sudoku. Licensed under the MIT licence.
#include "profile/profile_entries.h"

#include <algorithm>
#include <vector>

#include "profile/profile_file.h"

namespace korvani {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

bool SameName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    const auto lower = [](char c) {
      return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return lower(x) == lower(y);
  });
}

// The name of a section header as the Windows functions read it: "[" after
// optional spaces, the name up to the first "]", spaces trimmed.
std::optional<std::string_view> LooseHeaderName(std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  const auto close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(line.substr(1, close - 1));
}

struct SectionSpan {
  std::size_t header = 0;  // index of the header line
  std::size_t end = 0;     // index of the next header line, or the line count
};

std::optional<SectionSpan> FindSection(const std::vector<ProfileLine>& lines,
                                       std::string_view section) {
  const std::string exact = "[" + std::string(section) + "]";
  auto header = std::ranges::find_if(lines, [&](const ProfileLine& l) { return l.text == exact; });
  if (header == lines.end()) {
    header = std::ranges::find_if(lines, [&](const ProfileLine& l) {
      const auto name = LooseHeaderName(l.text);
      return name && SameName(*name, Trim(section));
    });
  }
  if (header == lines.end()) return std::nullopt;
  const auto next = std::find_if(header + 1, lines.end(), [](const ProfileLine& l) {
    return LooseHeaderName(l.text).has_value();
  });
  return SectionSpan{static_cast<std::size_t>(header - lines.begin()),
                     static_cast<std::size_t>(next - lines.begin())};
}

std::optional<std::size_t> FindKey(const std::vector<ProfileLine>& lines, SectionSpan span,
                                   std::string_view key) {
  for (std::size_t i = span.header + 1; i < span.end; ++i) {
    const auto equals = lines[i].text.find('=');
    if (equals == std::string_view::npos) continue;
    if (SameName(Trim(lines[i].text.substr(0, equals)), Trim(key))) return i;
  }
  return std::nullopt;
}

std::string_view Unquoted(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

}  // namespace

std::optional<std::string> FindProfileValue(std::string_view content, std::string_view section,
                                            std::string_view key) {
  const std::vector<ProfileLine> lines = SplitProfileLines(content);
  const auto span = FindSection(lines, section);
  if (!span) return std::nullopt;
  const auto index = FindKey(lines, *span, key);
  if (!index) return std::nullopt;
  const std::string_view text = lines[*index].text;
  return std::string(Unquoted(Trim(text.substr(text.find('=') + 1))));
}

std::string WithProfileValue(std::string_view content, std::string_view section,
                             std::string_view key, std::string_view value) {
  const std::vector<ProfileLine> lines = SplitProfileLines(content);
  const std::string entry = std::string(key) + "=" + std::string(value) + std::string(kLineEnd);
  const auto span = FindSection(lines, section);
  if (!span) {
    std::string updated(content);
    if (!updated.empty() && updated.back() != '\n' && updated.back() != '\r') {
      updated += kLineEnd;
    }
    return updated + "[" + std::string(section) + "]" + std::string(kLineEnd) + entry;
  }
  if (const auto index = FindKey(lines, *span, key)) {
    const ProfileLine& line = lines[*index];
    // The line's own bytes start after a byte order mark on the first line.
    const std::size_t text_begin = static_cast<std::size_t>(line.text.data() - content.data());
    return std::string(content.substr(0, text_begin)) + entry +
           std::string(content.substr(line.end));
  }
  std::size_t after = span->header;
  for (std::size_t i = span->header + 1; i < span->end; ++i) {
    if (!Trim(lines[i].text).empty()) after = i;
  }
  const ProfileLine& anchor = lines[after];
  std::string updated(content.substr(0, anchor.end));
  if (!anchor.has_line_end) updated += kLineEnd;
  return updated + entry + std::string(content.substr(anchor.end));
}

}  // namespace korvani
