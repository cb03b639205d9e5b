// Korvani Sudoku. Licensed under the MIT licence.
#include "profile/profile_store.h"

#include <algorithm>
#include <vector>

#include "profile/profile_entries.h"
#include "profile/profile_file.h"

namespace korvani {
namespace {

// The platform call this replaces reads through a buffer of 257
// characters, one of them the terminating NUL.
constexpr std::size_t kMaxValueLength = 256;

std::string HeaderLine(std::string_view section) { return "[" + std::string(section) + "]"; }

bool HoldsLineBreakOrNul(std::string_view text) {
  return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// Names and values that would change the meaning of other lines, or end up
// in a line the readers could not find again.
std::optional<std::string> EntryProblem(std::string_view section, std::string_view key,
                                        std::string_view value) {
  if (section.empty()) return "the section name is empty";
  if (HoldsLineBreakOrNul(section) || section.find(']') != std::string_view::npos) {
    return "the section name \"" + std::string(section) +
           "\" contains a line break, a NUL character or \"]\"";
  }
  if (key.find_first_not_of(" \t") == std::string_view::npos) return "the key name is empty";
  if (HoldsLineBreakOrNul(key) || key.find('=') != std::string_view::npos) {
    return "the key name \"" + std::string(key) +
           "\" contains a line break, a NUL character or \"=\"";
  }
  if (HoldsLineBreakOrNul(value)) return "the value contains a line break or a NUL character";
  return std::nullopt;
}

bool HasHeader(const std::vector<ProfileLine>& lines, std::string_view header) {
  return std::ranges::any_of(lines, [&](const ProfileLine& line) { return line.text == header; });
}

}  // namespace

ProfileStore::ProfileStore(Toolkit& toolkit) : toolkit_(toolkit) {}

std::optional<std::string> ProfileStore::LoadForReading(const std::string& file) {
  ProfileRead read = ReadProfileFile(file);
  switch (read.status) {
    case ProfileReadStatus::kOk:
      return std::move(read.content);
    case ProfileReadStatus::kMissing:
      toolkit_.ShowMessage(file + " not found.", "File Not Found", MessageIcon::kCritical);
      return std::nullopt;
    case ProfileReadStatus::kNotAFile:
    case ProfileReadStatus::kNotText:
    case ProfileReadStatus::kUnreadable:
      break;
  }
  toolkit_.ShowMessage(file + " could not be read: " + read.problem + ".", {},
                       MessageIcon::kCritical);
  return std::nullopt;
}

void ProfileStore::ReportWriteFailure(const std::string& file, std::string_view problem) {
  toolkit_.ShowMessage(
      file + " could not be saved: " + std::string(problem) + ". The file was left as it was.", {},
      MessageIcon::kCritical);
}

std::string ProfileStore::ReadProfileValue(const std::string& file, std::string_view section,
                                           std::string_view key) {
  const auto content = LoadForReading(file);
  if (!content) return {};
  std::string value = FindProfileValue(*content, section, key).value_or("");
  if (value.size() > kMaxValueLength) value.resize(kMaxValueLength);
  return value;
}

int ProfileStore::WriteProfileValue(const std::string& file, std::string_view section,
                                    std::string_view key, std::string_view value) {
  const ProfileLock lock(file);
  return WriteProfileValue(lock, file, section, key, value);
}

int ProfileStore::WriteProfileValue(const ProfileLock&, const std::string& file,
                                    std::string_view section, std::string_view key,
                                    std::string_view value) {
  if (const auto problem = EntryProblem(section, key, value)) {
    ReportWriteFailure(file, *problem);
    return 0;
  }
  ProfileRead read = ReadProfileFile(file);
  if (read.status != ProfileReadStatus::kOk && read.status != ProfileReadStatus::kMissing) {
    // Rewriting a file we could not read as text would throw its content
    // away.
    ReportWriteFailure(file, read.problem);
    return 0;
  }
  const std::string updated = WithProfileValue(read.content, section, key, value);
  std::string problem;
  if (!ReplaceProfileFile(file, updated, &problem)) {
    ReportWriteFailure(file, problem);
    return 0;
  }
  return 1;
}

int ProfileStore::CountSectionKeys(const std::string& file, std::string_view section) {
  const auto content = LoadForReading(file);
  if (!content) return 0;
  const std::vector<ProfileLine> lines = SplitProfileLines(*content);
  const std::string header = HeaderLine(section);
  if (!HasHeader(lines, header)) return 0;
  bool in_section = false;
  int count = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i].text;
    if (!in_section) {
      in_section = line == header;
      continue;
    }
    // The closing line, a header or the file's last line, still adds its
    // own "=": a key on the last line counts, and so would a header that
    // happens to hold one.
    const int here = LineHasEquals(line) ? 1 : 0;
    if (IsSectionHeader(line) || i + 1 == lines.size()) return count + here;
    count += here;
  }
  return 0;
}

std::string ProfileStore::KeyNameAt(const std::string& file, std::string_view section, int index) {
  const auto content = LoadForReading(file);
  if (!content) return {};
  const std::vector<ProfileLine> lines = SplitProfileLines(*content);
  const std::string header = HeaderLine(section);
  if (!HasHeader(lines, header)) return {};
  bool in_section = false;
  int counter = -1;
  for (const ProfileLine& line : lines) {
    if (!in_section) {
      in_section = line.text == header;
      continue;
    }
    // No stop at the next header: callers keep the index below the
    // section's count.
    if (!LineHasEquals(line.text)) continue;
    if (++counter == index) return std::string(line.text.substr(0, line.text.find('=')));
  }
  return {};
}

bool ProfileStore::SectionExists(const std::string& file, std::string_view section) {
  const auto content = LoadForReading(file);
  if (!content) return false;
  return HasHeader(SplitProfileLines(*content), HeaderLine(section));
}

bool ProfileStore::LineHasEquals(std::string_view line) {
  return line.find('=') != std::string_view::npos;
}

bool ProfileStore::IsSectionHeader(std::string_view line) {
  return !line.empty() && line.front() == '[' && line.back() == ']';
}

}  // namespace korvani
