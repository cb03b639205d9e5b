// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <string>
#include <string_view>

#include "platform/toolkit.h"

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
  // is missing).
  std::string ReadProfileValue(const std::string& file, std::string_view section,
                               std::string_view key);
  // Writes key=value into section, creating the file, the section and the
  // key as needed and replacing an existing key in place. Other lines keep
  // their bytes. The new file is written beside the old one and renamed
  // over it. Returns 1 on success, 0 after reporting a failure.
  int WriteProfileValue(const std::string& file, std::string_view section,
                        std::string_view key, std::string_view value);
  // The number of lines holding "=" between the section's header and the
  // next header or the end of the file.
  int CountSectionKeys(const std::string& file, std::string_view section);
  // The name of the index-th (0-based) key line after the section's header;
  // it reads on into later sections. "" when not found.
  std::string KeyNameAt(const std::string& file, std::string_view section, int index);
  bool SectionExists(const std::string& file, std::string_view section);

  static bool LineHasEquals(std::string_view line);
  static bool IsSectionHeader(std::string_view line);

 private:
  Toolkit& toolkit_;
};

// Where the puzzle book lives by default: puzzlebook.ini in the user's
// application data folder ($XDG_DATA_HOME/korvani, else
// ~/.local/share/korvani).
std::string DefaultProfilePath();

}  // namespace korvani
