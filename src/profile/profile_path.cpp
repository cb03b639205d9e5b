// Korvani Sudoku. Licensed under the MIT licence.
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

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
  const fs::file_status status = fs::status(file, ec);
  if (fs::is_regular_file(status)) return true;
  if (fs::exists(status)) {
    toolkit.ShowMessage(path + " cannot hold the puzzle book: it is not a file.", {},
                        MessageIcon::kCritical);
    return false;
  }
  // O_EXCL: if another copy of the program made the file meanwhile, its
  // content is left alone.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0 && errno != EEXIST) {
    toolkit.ShowMessage(
        path + " could not be created: " + std::generic_category().message(errno) + ".", {},
        MessageIcon::kCritical);
    return false;
  }
  if (fd >= 0) ::close(fd);
  return true;
}

}  // namespace korvani
