// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/toolkit.h"
#include "profile/profile_lock.h"

namespace korvani {

// The profile file that holds the puzzle book: "[section]" header lines and
// "key=value" lines, CR LF line ends. Nothing is cached: every call opens,
// reads (or rewrites) and closes the file itself, so a write is seen by the
// next read.
class ProfileStore {
 public:
  // `toolkit` shows the "File Not Found" and write-failure messages.
  explicit ProfileStore(Toolkit& toolkit);

  // The value of `key` in `section`, cut to 256 characters; "" when the
  // file, section or key is missing ("File Not Found" shown when the file
  // is missing, another message when it cannot be read as text). Section
  // and key names match regardless of letter case and surrounding spaces.
  std::string ReadProfileValue(const std::string& file, std::string_view section,
                               std::string_view key);
  // Writes key=value into section, creating the file, the section and the
  // key as needed and replacing an existing key in place. Other lines keep
  // their bytes. The new file is written beside the old one and renamed
  // over it. Returns 1 on success, 0 after reporting a failure (the file on
  // disk unchanged): a name or value that would break the line format, a
  // folder that does not exist, a file that is not text.
  // The whole read-modify-write holds the file's ProfileLock, so that two
  // processes writing at once both keep their entries.
  int WriteProfileValue(const std::string& file, std::string_view section, std::string_view key,
                        std::string_view value);
  // The same for a caller that already holds `held` (the lock of `file`)
  // around a longer sequence, such as count, look for duplicates, write.
  int WriteProfileValue(const ProfileLock& held, const std::string& file, std::string_view section,
                        std::string_view key, std::string_view value);
  // The number of lines holding "=" between the line "[section]" (exact,
  // case-sensitive) and the next header or the end of the file; 0 when the
  // file or the section is missing.
  int CountSectionKeys(const std::string& file, std::string_view section);
  // The name of the index-th (0-based) key line after the section's header;
  // it reads on into later sections. "" when not found.
  std::string KeyNameAt(const std::string& file, std::string_view section, int index);
  // True when some line of the file is exactly "[section]".
  bool SectionExists(const std::string& file, std::string_view section);

  // True when `line` contains "=" anywhere.
  static bool LineHasEquals(std::string_view line);
  // True when `line` is not empty, starts with "[" and ends with "]".
  static bool IsSectionHeader(std::string_view line);

 private:
  // The file's content, or nullopt after telling the user why there is
  // none ("File Not Found" for a missing file).
  std::optional<std::string> LoadForReading(const std::string& file);
  void ReportWriteFailure(const std::string& file, std::string_view problem);

  Toolkit& toolkit_;
};

// Where the puzzle book lives by default: puzzlebook.ini in the user's
// application data folder ($XDG_DATA_HOME/korvani, else
// ~/.local/share/korvani).
std::string DefaultProfilePath();

// The same rule with the two environment values given (either may be null
// or empty); a relative XDG_DATA_HOME is ignored, as the XDG rules ask.
std::string ProfilePathFrom(const char* xdg_data_home, const char* home);

// Makes sure `path` can be used as the profile file: creates its folder and,
// when the file is missing, an empty file, so that a first run shows no
// "File Not Found". Reports a failure through `toolkit` and returns false.
bool EnsureProfileFile(const std::string& path, Toolkit& toolkit);

}  // namespace korvani
