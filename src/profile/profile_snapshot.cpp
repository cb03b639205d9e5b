// Korvani Sudoku. Licensed under the MIT licence.
#include "profile/profile_snapshot.h"

#include <unordered_set>

#include "profile/profile_entries.h"

namespace korvani {
namespace {

// The platform call the value lookup stands in for reads through a buffer
// of 257 characters, one of them the terminating NUL.
constexpr std::size_t kMaxValueLength = 256;

std::string_view CutValue(std::string_view value) { return value.substr(0, kMaxValueLength); }

bool HasEquals(std::string_view line) { return line.find('=') != std::string_view::npos; }

bool IsHeader(std::string_view line) {
  return !line.empty() && line.front() == '[' && line.back() == ']';
}

// A key name as the lookup compares names: spaces around it gone, letters
// in lower case.
std::string NormalName(std::string_view line) {
  std::string_view name = line.substr(0, line.find('='));
  const auto first = name.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  name = name.substr(first, name.find_last_not_of(" \t") - first + 1);
  std::string normal(name);
  for (char& ch : normal) {
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  }
  return normal;
}

}  // namespace

ProfileSnapshot::ProfileSnapshot(std::string file, ProfileRead read)
    : file_(std::move(file)),
      status_(read.status),
      problem_(std::move(read.problem)),
      content_(std::make_unique<const std::string>(std::move(read.content))),
      lines_(SplitProfileLines(*content_)) {}

int ProfileSnapshot::CountSectionKeys(std::string_view section) const {
  int count = 0;
  for (const SectionSpan& copy : FindExactSections(lines_, section)) {
    count += CountKeysUnder(copy.header);
  }
  return count;
}

int ProfileSnapshot::CountKeysUnder(std::size_t header) const {
  int count = 0;
  for (std::size_t i = header + 1; i < lines_.size(); ++i) {
    // The closing line, a header or the file's last line, still adds its
    // own "=": a key on the last line counts, and so would a header that
    // happens to hold one.
    const int here = HasEquals(lines_[i].text) ? 1 : 0;
    if (IsHeader(lines_[i].text) || i + 1 == lines_.size()) return count + here;
    count += here;
  }
  return 0;
}

std::string ProfileSnapshot::KeyNameAt(std::string_view section, int index) const {
  const std::optional<std::size_t> line = KeyLineAt(section, index);
  if (!line) return {};
  const std::string_view text = lines_[*line].text;
  return std::string(text.substr(0, text.find('=')));
}

std::string ProfileSnapshot::ValueAt(std::string_view section, int index) const {
  const std::optional<std::size_t> line = KeyLineAt(section, index);
  return line ? std::string(CutValue(ValueOfKeyLine(lines_[*line].text))) : std::string();
}

std::optional<std::size_t> ProfileSnapshot::KeyLineAt(std::string_view section, int index) const {
  const std::vector<SectionSpan> copies = FindExactSections(lines_, section);
  int counter = -1;
  for (std::size_t copy = 0; copy < copies.size(); ++copy) {
    // No stop after the last copy: callers keep the index below the
    // section's count.
    const std::size_t end = copy + 1 < copies.size() ? copies[copy].end : lines_.size();
    for (std::size_t i = copies[copy].header + 1; i < end; ++i) {
      if (HasEquals(lines_[i].text) && ++counter == index) return i;
    }
  }
  return std::nullopt;
}

std::string ProfileSnapshot::ReadProfileValue(std::string_view section,
                                              std::string_view key) const {
  const auto value = FindProfileValue(lines_, section, key);
  return value ? std::string(CutValue(*value)) : std::string();
}

bool ProfileSnapshot::SectionExists(std::string_view section) const {
  return FindExactSection(lines_, section).has_value();
}

std::vector<std::string_view> ProfileSnapshot::SectionValues(std::string_view section) const {
  std::vector<std::string_view> values;
  for (const SectionSpan& copy : FindExactSections(lines_, section)) {
    // The lines the count counts under this copy of the header.
    const auto count = static_cast<std::size_t>(CountKeysUnder(copy.header));
    std::size_t taken = 0;
    for (std::size_t i = copy.header + 1; i < lines_.size() && taken < count; ++i) {
      if (!HasEquals(lines_[i].text)) continue;
      values.push_back(CutValue(ValueOfKeyLine(lines_[i].text)));
      ++taken;
    }
  }
  return values;
}

int ProfileSnapshot::FirstFreeKey(std::string_view section, int first) const {
  std::unordered_set<std::string> taken;
  for (const SectionSpan& copy : FindExactSections(lines_, section)) {
    for (std::size_t i = copy.header + 1; i < copy.end; ++i) {
      if (HasEquals(lines_[i].text)) taken.insert(NormalName(lines_[i].text));
    }
  }
  int key = first;
  while (taken.contains(std::to_string(key))) ++key;
  return key;
}

std::optional<std::string> ProfileSnapshot::WithAddedValue(std::string_view section,
                                                           std::string_view key,
                                                           std::string_view value) const {
  return WithAddedProfileValue(*content_, lines_, section, key, value);
}

std::optional<std::string> ProfileSnapshot::WithAddedValues(
    std::string_view section, const std::vector<KeyValue>& entries) const {
  return WithAddedProfileValues(*content_, lines_, section, entries);
}

std::string ProfileSnapshot::WithSetValue(std::string_view section, std::string_view key,
                                          std::string_view value) const {
  return WithSetProfileValue(*content_, lines_, section, key, value);
}

}  // namespace korvani
