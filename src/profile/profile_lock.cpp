// Korvani Sudoku. Licensed under the MIT licence.
#include "profile/profile_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_writing.h"

namespace korvani {

std::string ProfileLock::LockPathFor(const std::string& profile_path) {
  return PathBeside(profile_path, ".lock");
}

ProfileLock::ProfileLock(const std::string& profile_path) {
  // The lock file is never removed: deleting it while another process
  // waits on it would let a third one lock a new file of the same name.
  // Whatever else may stand at its name (a pipe, a terminal) must neither
  // hold the open up nor become the program's terminal; flock() waits all
  // the same.
  fd_ = ::open(LockPathFor(profile_path).c_str(),
               O_RDWR | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd_ < 0) return;
  while (::flock(fd_, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    // A file system without flock: going on unlocked is what the program
    // did before it had the lock at all.
    ::close(fd_);
    fd_ = -1;
    return;
  }
}

ProfileLock::~ProfileLock() {
  // Closing the only descriptor releases the lock.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace korvani
