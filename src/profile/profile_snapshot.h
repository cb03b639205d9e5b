// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "profile/profile_entries.h"
#include "profile/profile_file.h"

namespace korvani {

// The profile file as one read found it, for an operation that asks
// several things of the book (count, pick, look for a duplicate, choose a
// key, write) without reading the file again for each: the work of one
// operation grows with the size of the book, not with its square. The
// questions give the answers of the ProfileStore operations of the same
// names on a file holding this content; a file that could not be read
// answers as an empty one.
class ProfileSnapshot {
 public:
  // The snapshot of `file` from `read`, a ReadProfileFile of it.
  ProfileSnapshot(std::string file, ProfileRead read);
  ProfileSnapshot(ProfileSnapshot&&) = default;
  ProfileSnapshot& operator=(ProfileSnapshot&&) = default;
  ProfileSnapshot(const ProfileSnapshot&) = delete;
  ProfileSnapshot& operator=(const ProfileSnapshot&) = delete;

  const std::string& File() const { return file_; }
  ProfileReadStatus Status() const { return status_; }
  // Why the file could not be read, as a phrase; "" when it could.
  const std::string& Problem() const { return problem_; }
  // True when the file was read, or does not exist yet: a book that may be
  // written. Anything else must not be rewritten, or its content is lost.
  bool Writable() const {
    return status_ == ProfileReadStatus::kOk || status_ == ProfileReadStatus::kMissing;
  }

  // The number of key lines of the section headed exactly "[section]",
  // under every copy of that header (see profile_entries.h).
  int CountSectionKeys(std::string_view section) const;
  // The name of the index-th key line of the section, reading on past the
  // last copy of its header into later sections; "" when there is none.
  std::string KeyNameAt(std::string_view section, int index) const;
  // The value of that line, as ReadProfileValue gives a value: the line
  // itself, even where another line of the section has the same key name.
  std::string ValueAt(std::string_view section, int index) const;
  // The value of `key` in `section`, cut to 256 characters; "" when
  // missing.
  std::string ReadProfileValue(std::string_view section, std::string_view key) const;
  // True when some line is exactly "[section]".
  bool SectionExists(std::string_view section) const;

  // The values of the section's counted key lines in file order, under
  // every copy of its header, each as ReadProfileValue gives a value (cut
  // to 256 characters).
  std::vector<std::string_view> SectionValues(std::string_view section) const;
  // The smallest whole number from `first` on that no key line of the
  // section (under any copy of its header) names, so that a new key never
  // lands on a stored one.
  int FirstFreeKey(std::string_view section, int first) const;
  // The file's content with key=value added to the section (see
  // WithAddedProfileValue); nullopt when the key is taken.
  std::optional<std::string> WithAddedValue(std::string_view section, std::string_view key,
                                            std::string_view value) const;
  // The same with several key lines added to the section at once (see
  // WithAddedProfileValues).
  std::optional<std::string> WithAddedValues(std::string_view section,
                                             const std::vector<KeyValue>& entries) const;
  // The file's content with the key's line set to key=value (see
  // WithSetProfileValue).
  std::string WithSetValue(std::string_view section, std::string_view key,
                           std::string_view value) const;

 private:
  // The designed count of the key lines after the header line `header`:
  // up to the next header, the closing line's own "=" included.
  int CountKeysUnder(std::size_t header) const;
  // The line of the section's index-th key line, as KeyNameAt finds it.
  std::optional<std::size_t> KeyLineAt(std::string_view section, int index) const;

  std::string file_;
  ProfileReadStatus status_ = ProfileReadStatus::kOk;
  std::string problem_;
  // Held through a pointer so that the lines, which view it, stay valid
  // when the snapshot moves.
  std::unique_ptr<const std::string> content_;
  std::vector<ProfileLine> lines_;
};

}  // namespace korvani
