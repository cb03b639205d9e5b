// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// Reading a file the program did not just make itself (the puzzle book, a
// grid file, the kept game): whatever the name turns out to stand for, a
// folder, a device, a named pipe or a link to nothing, the read ends at
// once with a reason the user can act on, and never takes in more than
// the caller's limit.

namespace korvani {

enum class FileReadStatus {
  kOk,
  kMissing,     // nothing has that name
  kNotAFile,    // a folder, a device, a pipe, a socket or a link to nothing
  kTooLarge,    // more bytes than the caller's limit
  kUnreadable,  // could not be opened or read (permissions, I/O errors)
};

struct FileRead {
  FileReadStatus status = FileReadStatus::kOk;
  std::string content;  // every byte of the file when kOk, "" otherwise
  // Why the file could not be read, as a phrase to follow "could not be
  // read: " ("it is a folder, not a file"); "" when kOk.
  std::string problem;
  // The size the file reported when it was opened; 0 when it was never
  // opened.
  std::uintmax_t reported_size = 0;
};

// Reads the regular file at `path`, links followed, taking in at most
// `max_bytes` bytes whatever size the file reports (a device reports 0,
// a file can grow while it is read). Opened without waiting, so a named
// pipe can never block; the kind of file is checked on the opened
// descriptor, so it cannot change between the check and the read.
FileRead ReadRegularFile(const std::string& path, std::size_t max_bytes);

// Why whatever stands at `path` (links followed) cannot be used as a file,
// as the same phrases ReadRegularFile gives; nullopt when it is a regular
// file or when nothing stands there (not even a link). For writers, which
// must neither write into a device nor create the target of a broken link
// by accident.
std::optional<std::string> NotARegularFileReason(const std::string& path);

}  // namespace korvani
