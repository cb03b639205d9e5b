// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

// Writing files so that a kill, a full disk or a failing device never
// leaves a half-written file where a whole one was, and never reports a
// write that did not complete as done.

namespace korvani {

// The path of a file beside `path` named "<its name><suffix>" (a lock,
// a temporary file), the name cut short, between UTF-8 characters, where
// the whole would be longer than the folder takes: a name as long as the
// file system allows has such files too.
std::string PathBeside(const std::string& path, std::string_view suffix);

// Replaces the file at `path` with `content`: the bytes go to a new file
// beside it ("<path>.tmp<pid>-<n>", see PathBeside), are flushed to disk, and the new file
// is renamed over the old one, so the old file stays whole whatever fails.
// A link is followed and the file it names is replaced. An existing file
// keeps its permissions; a read-only file, a folder, a device, a pipe and
// a link to nothing are refused. Returns false with `problem` set (a
// phrase such as "No space left on device" or "it is read-only") and no
// temporary file left behind on failure.
bool ReplaceFileContent(const std::string& path, std::string_view content, std::string* problem);

// Writes `content` to `path` as a user naming an output file expects: into
// a character device or a named pipe that stands there (/dev/stdout, a
// pipe another program reads), checking that every byte went; anything
// else through ReplaceFileContent. A pipe nobody reads is refused rather
// than waited on. False with `problem` set when the write did not
// complete.
bool WriteFileContent(const std::string& path, std::string_view content, std::string* problem);

// Removes the temporary files "<path>.tmp<pid>-<n>" that writers killed in
// the middle of ReplaceFileContent left beside `path` (beside the file a
// link names): those whose process no longer runs, and those older than
// `max_age` whoever made them. Links and anything not named that way are
// left alone. Callers hold the lock the writers of `path` hold, so that no
// live writer's file is taken. Returns how many files were removed.
int RemoveStaleTemporaryFiles(const std::string& path, std::chrono::seconds max_age);

// Renames whatever stands at `path` (a link itself, not the file it names)
// to the first name of "<path><suffix>", "<path>-2<suffix>", "<path>-3<suffix>"
// ... that nothing has, never replacing anything. The new name, or ""
// with `problem` set when nothing could be renamed.
std::string MoveAside(const std::string& path, std::string_view suffix, std::string* problem);

// Removes the temporary files of `path` (as RemoveStaleTemporaryFiles
// names them) whose process no longer runs, whatever their age: for files
// no lock guards, where a live writer may take any time. Returns how many
// files were removed.
int RemoveTemporaryFilesOfEndedWriters(const std::string& path);

// True when some file beside `path` is named as ReplaceFileContent names
// its temporary files, whoever made it.
bool HasTemporaryFiles(const std::string& path);

}  // namespace korvani
