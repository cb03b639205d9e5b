// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <string>

// Two program windows (two processes) may file puzzles into one book at the
// same time. Each read-modify-write of the book holds this lock, so that no
// writer counts keys or rewrites the file on a copy another writer is
// about to replace.

namespace korvani {

// An exclusive flock() on "<profile path>.lock" (see PathBeside), held from construction to
// destruction. The lock belongs to the open file, so the system drops it
// when a holder dies, however it dies: a killed window never leaves the
// book locked. Not re-entrant: a second ProfileLock on the same path in
// the same process waits for ever, so code that already holds one passes
// it on (see ProfileStore::WriteProfileValue).
class ProfileLock {
 public:
  // Blocks until the lock is held. When the lock file cannot be opened (a
  // folder that does not exist or cannot be written), Held() is false and
  // the caller goes on unlocked: the write that follows fails in the same
  // folder anyway and says why.
  explicit ProfileLock(const std::string& profile_path);
  ~ProfileLock();
  ProfileLock(const ProfileLock&) = delete;
  ProfileLock& operator=(const ProfileLock&) = delete;

  bool Held() const { return fd_ >= 0; }

  // The lock file's path for a profile path.
  static std::string LockPathFor(const std::string& profile_path);

 private:
  int fd_ = -1;
};

}  // namespace korvani
