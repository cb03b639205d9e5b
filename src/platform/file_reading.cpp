// Korvani Sudoku. Licensed under the MIT licence.
#include "platform/file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <vector>

namespace korvani {
namespace {

std::string ErrnoText(int error_number) { return std::generic_category().message(error_number); }

// Closes the descriptor on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

std::string KindProblem(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a folder, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
  if (S_ISFIFO(mode)) return "it is a named pipe, not a file";
  if (S_ISSOCK(mode)) return "it is a socket, not a file";
  return "it is not a regular file";
}

// The target of the link at `path` when it is a link whose target does
// not exist; nullopt otherwise.
std::optional<std::string> DanglingLinkTarget(const std::string& path) {
  struct stat link_info {};
  if (::lstat(path.c_str(), &link_info) != 0 || !S_ISLNK(link_info.st_mode)) return std::nullopt;
  struct stat target_info {};
  if (::stat(path.c_str(), &target_info) == 0 || errno != ENOENT) return std::nullopt;
  std::vector<char> target(4096);
  const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
  if (length < 0) return std::string("?");
  return std::string(target.data(), static_cast<std::size_t>(length));
}

std::string SizeText(std::size_t bytes) {
  constexpr std::size_t kKilo = 1024;
  if (bytes >= kKilo * kKilo && bytes % (kKilo * kKilo) == 0) {
    return std::to_string(bytes / (kKilo * kKilo)) + " MB";
  }
  if (bytes >= kKilo && bytes % kKilo == 0) return std::to_string(bytes / kKilo) + " KB";
  return std::to_string(bytes) + " bytes";
}

FileRead Failed(FileReadStatus status, std::string problem, std::uintmax_t reported_size = 0) {
  FileRead read;
  read.status = status;
  read.problem = std::move(problem);
  read.reported_size = reported_size;
  return read;
}

}  // namespace

FileRead ReadRegularFile(const std::string& path, std::size_t max_bytes) {
  if (path.empty()) return Failed(FileReadStatus::kMissing, "no file was named");
  // O_NONBLOCK: opening a named pipe for reading would otherwise wait for
  // a writer that may never come. O_NOCTTY: a terminal named by mistake
  // must not become the program's controlling terminal.
  const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) {
    const int error_number = errno;
    if (error_number == ENOENT) {
      if (const auto target = DanglingLinkTarget(path)) {
        return Failed(FileReadStatus::kNotAFile,
                      "it is a link to a file that does not exist: " + *target);
      }
      return Failed(FileReadStatus::kMissing, "it does not exist");
    }
    // A socket cannot be opened at all.
    if (error_number == ENXIO) return Failed(FileReadStatus::kNotAFile, KindProblem(S_IFSOCK));
    return Failed(FileReadStatus::kUnreadable, ErrnoText(error_number));
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return Failed(FileReadStatus::kUnreadable, ErrnoText(errno));
  if (!S_ISREG(info.st_mode)) return Failed(FileReadStatus::kNotAFile, KindProblem(info.st_mode));
  const auto reported_size = static_cast<std::uintmax_t>(info.st_size);
  const std::string too_large = "it is larger than " + SizeText(max_bytes);
  if (reported_size > max_bytes) {
    return Failed(FileReadStatus::kTooLarge, too_large, reported_size);
  }

  FileRead read;
  read.reported_size = reported_size;
  read.content.reserve(static_cast<std::size_t>(reported_size));
  std::vector<char> buffer(64 * 1024);
  for (;;) {
    const ssize_t got = ::read(fd.get(), buffer.data(), buffer.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      return Failed(FileReadStatus::kUnreadable, ErrnoText(errno), reported_size);
    }
    if (got == 0) break;
    // The size reported at the open is no promise: some files report 0,
    // and a file can grow while it is read.
    if (read.content.size() + static_cast<std::size_t>(got) > max_bytes) {
      return Failed(FileReadStatus::kTooLarge, too_large, reported_size);
    }
    read.content.append(buffer.data(), static_cast<std::size_t>(got));
  }
  return read;
}

std::optional<std::string> NotARegularFileReason(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    if (errno == ENOENT) {
      if (const auto target = DanglingLinkTarget(path)) {
        return "it is a link to a file that does not exist: " + *target;
      }
    }
    return std::nullopt;
  }
  if (S_ISREG(info.st_mode)) return std::nullopt;
  return KindProblem(info.st_mode);
}

}  // namespace korvani
