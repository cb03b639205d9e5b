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
  const auto span = FindExactSection(lines_, section);
  if (!span) return 0;
  int count = 0;
  for (std::size_t i = span->header + 1; i < lines_.size(); ++i) {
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
  const auto span = FindExactSection(lines_, section);
  if (!span) return {};
  int counter = -1;
  // No stop at the next header: callers keep the index below the
  // section's count.
  for (std::size_t i = span->header + 1; i < lines_.size(); ++i) {
    const std::string_view line = lines_[i].text;
    if (!HasEquals(line)) continue;
    if (++counter == index) return std::string(line.substr(0, line.find('=')));
  }
  return {};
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
  const auto span = FindExactSection(lines_, section);
  if (!span) return values;
  const auto count = static_cast<std::size_t>(CountSectionKeys(section));
  values.reserve(count);
  for (std::size_t i = span->header + 1; i < lines_.size() && values.size() < count; ++i) {
    if (HasEquals(lines_[i].text)) values.push_back(CutValue(ValueOfKeyLine(lines_[i].text)));
  }
  return values;
}

int ProfileSnapshot::FirstFreeKey(std::string_view section, int first) const {
  const auto span = FindExactSection(lines_, section);
  if (!span) return first;
  std::unordered_set<std::string> taken;
  for (std::size_t i = span->header + 1; i < span->end; ++i) {
    if (HasEquals(lines_[i].text)) taken.insert(NormalName(lines_[i].text));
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

}  // namespace korvani
