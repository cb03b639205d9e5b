// Korvani Sudoku. Licensed under the MIT licence.
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/file_reading.h"
#include "platform/file_writing.h"
#include "profile/profile_lock.h"
#include "profile/profile_store.h"

namespace korvani {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFolderName = "korvani";
constexpr std::string_view kFileName = "puzzlebook.ini";

// HOME can be unset under some service managers; the password database
// still knows the user's home folder.
std::string HomeFromPasswordDatabase() {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
      found == nullptr || found->pw_dir == nullptr) {
    return {};
  }
  return found->pw_dir;
}

}  // namespace

std::string ProfilePathFrom(const char* xdg_data_home, const char* home) {
  if (xdg_data_home != nullptr && xdg_data_home[0] == '/') {
    return (fs::path(xdg_data_home) / kFolderName / kFileName).string();
  }
  if (home != nullptr && home[0] != '\0') {
    return (fs::path(home) / ".local" / "share" / kFolderName / kFileName).string();
  }
  // With no home folder at all the book goes beside the program's working
  // folder rather than nowhere.
  return std::string(kFileName);
}

std::string DefaultProfilePath() {
  const char* home = std::getenv("HOME");
  std::string fallback_home;
  if (home == nullptr || home[0] == '\0') {
    fallback_home = HomeFromPasswordDatabase();
    home = fallback_home.c_str();
  }
  return ProfilePathFrom(std::getenv("XDG_DATA_HOME"), home);
}

bool EnsureProfileFile(const std::string& path, Toolkit& toolkit) {
  const auto cannot_hold = [&](const std::string& reason) {
    toolkit.ShowMessage(path + " cannot hold the puzzle book: " + reason + ".", {},
                        MessageIcon::kCritical);
    return false;
  };
  if (const auto reason = NotARegularFileReason(path)) return cannot_hold(*reason);
  const fs::path file(path);
  std::error_code ec;
  if (file.has_parent_path()) {
    fs::create_directories(file.parent_path(), ec);
    if (ec) {
      toolkit.ShowMessage("The folder " + file.parent_path().string() +
                              " for the puzzle book could not be made: " + ec.message() + ".",
                          {}, MessageIcon::kCritical);
      return false;
    }
  }
  RemoveStaleProfileWrites(path);
  // O_EXCL: if another copy of the program made the file meanwhile, its
  // content is left alone.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    if (errno != EEXIST) return cannot_hold(std::generic_category().message(errno));
    // Something stands there after all; say what, if it is no file.
    if (const auto reason = NotARegularFileReason(path)) return cannot_hold(*reason);
    return true;
  }
  if (::close(fd) != 0) return cannot_hold(std::generic_category().message(errno));
  return true;
}

int RemoveStaleProfileWrites(const std::string& path) {
  // Writers make their temporary files only while they hold the lock, so
  // with it held every such file is litter; the process and age tests
  // guard the file systems where the lock is not to be had.
  constexpr std::chrono::minutes kMaxWriteAge{10};
  // Most starts find nothing, and then make no lock file either.
  if (!HasTemporaryFiles(path)) return 0;
  const ProfileLock lock(path);
  return RemoveStaleTemporaryFiles(path, kMaxWriteAge);
}

}  // namespace korvani
