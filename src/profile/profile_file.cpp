// Korvani Sudoku. Licensed under the MIT licence.
#include "profile/profile_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace korvani {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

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

// A temporary name beside `path`, created exclusively so that two writers
// never share one; -1 with errno set when no name could be made.
int CreateTemporaryBeside(const std::string& path, std::string* temp_path) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    *temp_path = path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
    const int fd = ::open(temp_path->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Makes the rename itself durable; a failure here changes nothing the user
// could act on, so it is not reported.
void SyncFolderOf(const fs::path& file) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

ProfileRead ReadProfileFile(const std::string& path) {
  ProfileRead read;
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (status.type() == fs::file_type::not_found || path.empty()) {
    read.status = ProfileReadStatus::kMissing;
    read.problem = "it does not exist";
    return read;
  }
  if (ec) {
    read.status = ProfileReadStatus::kUnreadable;
    read.problem = ec.message();
    return read;
  }
  if (status.type() == fs::file_type::directory) {
    read.status = ProfileReadStatus::kNotAFile;
    read.problem = "it is a folder, not a file";
    return read;
  }
  // Reading a pipe or a device could block for ever or never end.
  if (status.type() != fs::file_type::regular) {
    read.status = ProfileReadStatus::kNotAFile;
    read.problem = "it is not a regular file";
    return read;
  }
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    read.status = ProfileReadStatus::kUnreadable;
    read.problem = errno != 0 ? ErrnoText(errno) : "it could not be opened";
    return read;
  }
  read.content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    read.status = ProfileReadStatus::kUnreadable;
    read.problem = "reading it failed";
    read.content.clear();
    return read;
  }
  if (read.content.find('\0') != std::string::npos) {
    read.status = ProfileReadStatus::kNotText;
    read.problem = "it is not a text file (it contains NUL bytes)";
    read.content.clear();
  }
  return read;
}

std::vector<ProfileLine> SplitProfileLines(std::string_view content) {
  std::vector<ProfileLine> lines;
  std::size_t pos = content.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  std::size_t begin = 0;
  while (pos < content.size()) {
    ProfileLine line;
    line.begin = begin;
    const auto stop = content.find_first_of("\r\n", pos);
    if (stop == std::string_view::npos) {
      line.text = content.substr(pos);
      line.end = content.size();
    } else {
      line.text = content.substr(pos, stop - pos);
      line.end = stop + 1;
      if (content[stop] == '\r' && line.end < content.size() && content[line.end] == '\n') {
        ++line.end;
      }
      line.has_line_end = true;
    }
    lines.push_back(line);
    pos = begin = line.end;
  }
  return lines;
}

bool ReplaceProfileFile(const std::string& path, std::string_view content, std::string* problem) {
  // Writing through a link must change the file it points to, not turn
  // the link into a file of its own.
  std::error_code ec;
  fs::path target(path);
  if (fs::is_symlink(target, ec)) {
    const fs::path resolved = fs::weakly_canonical(target, ec);
    if (!ec) target = resolved;
  }
  const fs::file_status old_status = fs::status(target, ec);
  if (fs::exists(old_status) && !fs::is_regular_file(old_status)) {
    *problem =
        fs::is_directory(old_status) ? "it is a folder, not a file" : "it is not a regular file";
    return false;
  }
  // Renaming a new file over the old one would succeed even where the old
  // one is marked read-only, quietly undoing the user's protection. The
  // mode bits are asked as well as access(), which says yes to root.
  if (fs::exists(old_status) &&
      ((old_status.permissions() & (fs::perms::owner_write | fs::perms::group_write |
                                    fs::perms::others_write)) == fs::perms::none ||
       ::access(target.c_str(), W_OK) != 0)) {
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
  if (ok && fs::exists(old_status)) {
    ok = ::fchmod(fd, static_cast<mode_t>(old_status.permissions())) == 0;
  }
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

}  // namespace korvani
