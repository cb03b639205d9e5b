// Korvani Sudoku. Licensed under the MIT licence.
#include "profile/profile_entries.h"

#include <algorithm>

namespace korvani {
namespace {

// Every line the writer adds ends in CR LF, whatever line ends the file already uses.
constexpr std::string_view kLineEnd = "\r\n";

// Only spaces and tabs are removed, from both ends; text that is all blanks gives an empty view.
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Only the ASCII letters A to Z fold to lower case, and other bytes must match exactly;
// ranges::equal also compares lengths, so "ab" never matches "abc".
bool SameName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    const auto lower = [](char c) {
      return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return lower(x) == lower(y);
  });
}

// Any line that starts with "[" and ends with "]" closes a section, whatever it holds, so
// "[3easy]" ends the section of "[3Easy]".
bool IsExactHeader(std::string_view line) {
  return !line.empty() && line.front() == '[' && line.back() == ']';
}

// The first copy of the section's exact header at or after line `from`.
std::optional<SectionSpan> FindExactSectionFrom(const std::vector<ProfileLine>& lines,
                                                std::string_view section, std::size_t from) {
  // Clamping `from` lets a caller pass the previous span's end, which may be the line count. The
  // length test makes "Easy" match only "[Easy]", not "[easy]" or "[ Easy ]".
  const auto header =
      std::find_if(lines.begin() + static_cast<std::ptrdiff_t>(std::min(from, lines.size())),
                   lines.end(), [&](const ProfileLine& l) {
                     return l.text.size() == section.size() + 2 && l.text.front() == '[' &&
                            l.text.back() == ']' && l.text.substr(1, section.size()) == section;
                   });
  if (header == lines.end()) return std::nullopt;
  // The section runs up to the next header of any name, or to lines.end(), which makes `end` the
  // line count.
  const auto next = std::find_if(header + 1, lines.end(),
                                 [](const ProfileLine& l) { return IsExactHeader(l.text); });
  return SectionSpan{static_cast<std::size_t>(header - lines.begin()),
                     static_cast<std::size_t>(next - lines.begin())};
}

// The name of a section header as the Windows functions read it: "[" after
// optional spaces, the name up to the first "]", spaces trimmed.
std::optional<std::string_view> LooseHeaderName(std::string_view line) {
  // Example: "  [ 3Easy ] x" is trimmed to "[ 3Easy ] x", the first "]" is at index 8, and " 3Easy
  // " trims to "3Easy"; text after the "]" is ignored.
  line = Trim(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  const auto close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(line.substr(1, close - 1));
}

// The first line after `header` that starts another section for the
// loose lookup; every exact header is one, so this never lies past the
// exact section's end.
std::size_t LooseSectionEnd(const std::vector<ProfileLine>& lines, std::size_t header) {
  // This test is looser than IsExactHeader: "[Other] ; note" starts a section here, so the loose
  // section can end before the exact one.
  const auto next =
      std::find_if(lines.begin() + static_cast<std::ptrdiff_t>(header) + 1, lines.end(),
                   [](const ProfileLine& l) { return LooseHeaderName(l.text).has_value(); });
  return static_cast<std::size_t>(next - lines.begin());
}

std::optional<SectionSpan> FindLooseSection(const std::vector<ProfileLine>& lines,
                                            std::string_view section) {
  // An exact header wins even when a loose match stands earlier in the file; only its end is found
  // the loose way.
  if (const auto exact = FindExactSection(lines, section)) {
    return SectionSpan{exact->header, LooseSectionEnd(lines, exact->header)};
  }
  const auto header = std::ranges::find_if(lines, [&](const ProfileLine& l) {
    const auto name = LooseHeaderName(l.text);
    // Both names are trimmed and compared with SameName, so "[ 3easy ]" matches the section
    // "3Easy".
    return name && SameName(*name, Trim(section));
  });
  if (header == lines.end()) return std::nullopt;
  const auto index = static_cast<std::size_t>(header - lines.begin());
  return SectionSpan{index, LooseSectionEnd(lines, index)};
}

std::string_view Unquoted(std::string_view value) {
  // Quotes are stripped only when both ends hold the same quote character; "'a\"" and a lone quote
  // are returned unchanged.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

}  // namespace

std::optional<SectionSpan> FindExactSection(const std::vector<ProfileLine>& lines,
                                            std::string_view section) {
  return FindExactSectionFrom(lines, section, 0);
}

std::vector<SectionSpan> FindExactSections(const std::vector<ProfileLine>& lines,
                                           std::string_view section) {
  std::vector<SectionSpan> copies;
  // Each search starts at the previous copy's end, its closing header, so when that header is
  // another copy, it is found next.
  for (auto span = FindExactSectionFrom(lines, section, 0); span;
       span = FindExactSectionFrom(lines, section, span->end)) {
    copies.push_back(*span);
  }
  return copies;
}

std::string_view ValueOfKeyLine(std::string_view line) {
  // The split is at the first "=", so a value may itself contain "="; a line with no "=" gives an
  // empty value.
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return {};
  return Unquoted(Trim(line.substr(equals + 1)));
}

bool KeyLineNames(std::string_view line, std::string_view key) {
  const auto equals = line.find('=');
  // Example: " Size = 9" names the key "size", because the part before "=" is trimmed and compared
  // without letter case.
  return equals != std::string_view::npos && SameName(Trim(line.substr(0, equals)), Trim(key));
}

std::optional<std::string> FindProfileValue(const std::vector<ProfileLine>& lines,
                                            std::string_view section, std::string_view key) {
  const auto span = FindLooseSection(lines, section);
  if (!span) return std::nullopt;
  // Only the first key line that matches counts; later lines of the same name are ignored.
  for (std::size_t i = span->header + 1; i < span->end; ++i) {
    if (KeyLineNames(lines[i].text, key)) return std::string(ValueOfKeyLine(lines[i].text));
  }
  return std::nullopt;
}

std::optional<std::string> WithAddedProfileValues(std::string_view content,
                                                  const std::vector<ProfileLine>& lines,
                                                  std::string_view section,
                                                  const std::vector<KeyValue>& entries) {
  std::string added;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    for (std::size_t earlier = 0; earlier < i; ++earlier) {
      // Each earlier key is made into the key line "key=" and tested against this entry, so names
      // that differ only in letter case or spaces clash. Nothing is built when any clash is found.
      if (KeyLineNames(std::string(entries[earlier].key) + "=", entries[i].key))
        return std::nullopt;
    }
    added.append(entries[i].key).append("=").append(entries[i].value).append(kLineEnd);
  }
  const std::vector<SectionSpan> copies = FindExactSections(lines, section);
  // A loose header such as "[ easy ]" is not reused here; a new exact header is appended instead.
  // A line end is added first when the content lacks one, so the header starts its own line.
  if (copies.empty()) {
    std::string updated(content);
    if (!updated.empty() && updated.back() != '\n' && updated.back() != '\r') {
      updated += kLineEnd;
    }
    return updated + "[" + std::string(section) + "]" + std::string(kLineEnd) + added;
  }
  // Every copy is checked, so a key under a later copy also blocks the add.
  for (const SectionSpan& copy : copies) {
    for (std::size_t i = copy.header + 1; i < copy.end; ++i) {
      for (const KeyValue& entry : entries) {
        if (KeyLineNames(lines[i].text, entry.key)) return std::nullopt;
      }
    }
  }
  const SectionSpan* const span = &copies.front();
  // After the last line the loose lookup still sees as part of the
  // section, so that both the counters and the lookup find the new lines.
  const std::size_t loose_end = LooseSectionEnd(lines, span->header);
  std::size_t after = span->header;
  for (std::size_t i = span->header + 1; i < loose_end; ++i) {
    if (!Trim(lines[i].text).empty()) after = i;
  }
  const ProfileLine& anchor = lines[after];
  std::string updated;
  updated.reserve(content.size() + added.size() + kLineEnd.size());
  // anchor.end includes the anchor's line end, so the added lines start on a fresh line. When the
  // anchor is a last line with no line end, one CR LF is written first.
  updated.append(content.substr(0, anchor.end));
  if (!anchor.has_line_end) updated += kLineEnd;
  updated += added;
  updated.append(content.substr(anchor.end));
  return updated;
}

std::optional<std::string> WithAddedProfileValue(std::string_view content,
                                                 const std::vector<ProfileLine>& lines,
                                                 std::string_view section, std::string_view key,
                                                 std::string_view value) {
  return WithAddedProfileValues(content, lines, section, {{key, value}});
}

std::string WithSetProfileValue(std::string_view content, const std::vector<ProfileLine>& lines,
                                std::string_view section, std::string_view key,
                                std::string_view value) {
  // Only the first exact copy is searched. The replacement covers the line's text alone, so the
  // bytes of its line end stay in place.
  if (const auto span = FindExactSection(lines, section)) {
    for (std::size_t i = span->header + 1; i < span->end; ++i) {
      if (!KeyLineNames(lines[i].text, key)) continue;
      std::string updated(content.substr(0, lines[i].begin));
      updated += std::string(key) + "=" + std::string(value);
      updated.append(content.substr(lines[i].begin + lines[i].text.size()));
      return updated;
    }
  }
  // When the first copy has no line of the key, the line is added instead.
  return *WithAddedProfileValue(content, lines, section, key, value);
}

}  // namespace korvani
