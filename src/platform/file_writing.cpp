// Korvani Sudoku. Licensed under the MIT licence.
#include "platform/file_writing.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/file_reading.h"

namespace korvani {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporaryMark = ".tmp";

std::string ErrnoText(int error_number) { return std::generic_category().message(error_number); }

// Writes every byte, going on after short writes and signals.
bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Writing through a link must change the file it names, not turn the
// link into a file of its own.
fs::path ResolvedTarget(const std::string& path) {
  std::error_code ec;
  const fs::path given(path);
  if (!fs::is_symlink(given, ec)) return given;
  const fs::path resolved = fs::weakly_canonical(given, ec);
  return ec ? given : resolved;
}

fs::path FolderOf(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// The longest name the folder takes, in bytes.
std::size_t NameLimit(const fs::path& folder) {
  const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  return limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
}

// "<file_name><suffix>", the file name cut where the whole would be longer
// than `limit`: never inside a UTF-8 character, and not at all when the
// suffix alone is too long (the name is then refused where it is used).
std::string FileNameBeside(std::string_view file_name, std::string_view suffix, std::size_t limit) {
  std::size_t keep = file_name.size();
  if (keep + suffix.size() > limit && suffix.size() < limit) {
    keep = limit - suffix.size();
    while (keep > 0 && (static_cast<unsigned char>(file_name[keep]) & 0xC0) == 0x80) --keep;
  }
  return std::string(file_name.substr(0, keep)) + std::string(suffix);
}

// A temporary name beside `path`, created exclusively so that two writers
// never share one; -1 with errno set when no name could be made.
int CreateTemporaryBeside(const std::string& path, std::string* temp_path) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    *temp_path = PathBeside(path, std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" +
                                      std::to_string(attempt));
    const int fd = ::open(temp_path->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Makes the rename itself durable. Some file systems cannot sync a
// folder; the file's own bytes are on disk by now, so this is not
// reported.
void SyncFolderOf(const fs::path& file) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool IsReadOnly(const fs::path& target, const fs::file_status& status) {
  // Renaming a new file over the old one would succeed even where the
  // old one is marked read-only, quietly undoing the user's protection.
  // The mode bits are asked as well as access(), which says yes to root.
  const auto write_bits = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  return (status.permissions() & write_bits) == fs::perms::none ||
         ::access(target.c_str(), W_OK) != 0;
}

// A device or a named pipe takes the bytes as they come; there is nothing
// to rename over it.
bool WriteIntoStream(const std::string& path, std::string_view content, std::string* problem) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    *problem = errno == ENXIO ? "nothing is reading from the named pipe" : ErrnoText(errno);
    return false;
  }
  struct stat info {};
  bool ok = ::fstat(fd, &info) == 0;
  if (ok && !S_ISCHR(info.st_mode) && !S_ISFIFO(info.st_mode)) {
    ::close(fd);
    *problem = "it changed while it was opened";
    return false;
  }
  // Waiting is right from here on: a reader that is slower than the
  // writer must not turn into a failed write.
  const int flags = ok ? ::fcntl(fd, F_GETFL) : -1;
  ok = flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
  ok = ok && WriteAll(fd, content);
  int saved_errno = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    saved_errno = errno;
  }
  if (!ok) *problem = ErrnoText(saved_errno);
  return ok;
}

// The process id in a temporary file name "<file>.tmp<pid>-<n>" (<file>
// cut as PathBeside cuts it), or 0 when `name` is not one.
pid_t WriterOf(std::string_view name, std::string_view file_name, std::size_t limit) {
  const auto mark = name.rfind(kTemporaryMark);
  if (mark == std::string_view::npos) return 0;
  const std::string_view numbers = name.substr(mark + kTemporaryMark.size());
  const auto dash = numbers.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == numbers.size()) return 0;
  pid_t pid = 0;
  const auto [end, ec] = std::from_chars(numbers.data(), numbers.data() + dash, pid);
  if (ec != std::errc() || end != numbers.data() + dash || pid <= 0) return 0;
  if (numbers.substr(dash + 1).find_first_not_of("0123456789") != std::string_view::npos) return 0;
  if (FileNameBeside(file_name, name.substr(mark), limit) != name) return 0;
  return pid;
}

bool ProcessRuns(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

}  // namespace

std::string PathBeside(const std::string& path, std::string_view suffix) {
  const fs::path file(path);
  const std::string name =
      FileNameBeside(file.filename().string(), suffix, NameLimit(FolderOf(file)));
  return file.has_parent_path() ? (file.parent_path() / name).string() : name;
}

bool ReplaceFileContent(const std::string& path, std::string_view content, std::string* problem) {
  if (const auto reason = NotARegularFileReason(path)) {
    *problem = *reason;
    return false;
  }
  const fs::path target = ResolvedTarget(path);
  std::error_code ec;
  const fs::file_status old_status = fs::status(target, ec);
  const bool existed = fs::exists(old_status);
  if (existed && IsReadOnly(target, old_status)) {
    *problem = "it is read-only";
    return false;
  }

  std::string temp_path;
  const int fd = CreateTemporaryBeside(target.string(), &temp_path);
  if (fd < 0) {
    *problem = ErrnoText(errno);
    return false;
  }
  bool ok = WriteAll(fd, content);
  if (ok && existed) ok = ::fchmod(fd, static_cast<mode_t>(old_status.permissions())) == 0;
  // A full disk can show first at the flush (or at the close, on file
  // systems that write late), so both are checked before the rename.
  ok = ok && ::fsync(fd) == 0;
  int saved_errno = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    saved_errno = errno;
  }
  if (ok && ::rename(temp_path.c_str(), target.c_str()) != 0) {
    ok = false;
    saved_errno = errno;
  }
  if (!ok) {
    ::unlink(temp_path.c_str());
    *problem = ErrnoText(saved_errno);
    return false;
  }
  SyncFolderOf(target);
  return true;
}

bool WriteFileContent(const std::string& path, std::string_view content, std::string* problem) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode))) {
    return WriteIntoStream(path, content, problem);
  }
  return ReplaceFileContent(path, content, problem);
}

namespace {

// Calls `each` with the entry and the writer of every temporary file of
// `path`.
template <typename Each>
void ForEachTemporaryFile(const std::string& path, Each each) {
  const fs::path target = ResolvedTarget(path);
  const fs::path folder = FolderOf(target);
  const std::string file_name = target.filename().string();
  const std::size_t limit = NameLimit(folder);
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const pid_t writer = WriterOf(it->path().filename().string(), file_name, limit);
    if (writer != 0) each(*it, writer);
  }
}

}  // namespace

bool HasTemporaryFiles(const std::string& path) {
  bool found = false;
  ForEachTemporaryFile(path, [&](const fs::directory_entry&, pid_t) { found = true; });
  return found;
}

namespace {

// Removes the temporary files of `path` whose process no longer runs, and
// those older than `max_age` whoever made them.
int RemoveTemporaryFiles(const std::string& path, std::optional<std::chrono::seconds> max_age) {
  const auto now = fs::file_time_type::clock::now();
  int removed = 0;
  ForEachTemporaryFile(path, [&](const fs::directory_entry& entry, pid_t writer) {
    std::error_code ec;
    if (!fs::is_regular_file(entry.symlink_status(ec))) return;
    const auto written = fs::last_write_time(entry.path(), ec);
    if (ec) return;
    const bool old = max_age && now - written > *max_age;
    if ((old || !ProcessRuns(writer)) && fs::remove(entry.path(), ec)) ++removed;
  });
  return removed;
}

}  // namespace

int RemoveStaleTemporaryFiles(const std::string& path, std::chrono::seconds max_age) {
  return RemoveTemporaryFiles(path, max_age);
}

int RemoveTemporaryFilesOfEndedWriters(const std::string& path) {
  return RemoveTemporaryFiles(path, std::nullopt);
}

std::string MoveAside(const std::string& path, std::string_view suffix, std::string* problem) {
  constexpr int kMaxTries = 1000;
  for (int number = 1; number <= kMaxTries; ++number) {
    const std::string candidate =
        path + (number == 1 ? std::string() : "-" + std::to_string(number)) + std::string(suffix);
    // RENAME_NOREPLACE makes "free" and "taken" one step, so an earlier
    // file kept aside is never overwritten.
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, candidate.c_str(), RENAME_NOREPLACE) == 0) {
      return candidate;
    }
    if (errno == EEXIST) continue;
    if (errno != EINVAL && errno != ENOSYS) {
      *problem = ErrnoText(errno);
      return "";
    }
    // A file system without RENAME_NOREPLACE: look first, then rename.
    struct stat info {};
    if (::lstat(candidate.c_str(), &info) == 0) continue;
    if (::rename(path.c_str(), candidate.c_str()) == 0) return candidate;
    *problem = ErrnoText(errno);
    return "";
  }
  *problem = "every name for it is taken";
  return "";
}

}  // namespace korvani
