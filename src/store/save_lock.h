// One saved game is played by one process at a time. The lock is an flock on
// the save file itself, taken before anything is read and held for as long as
// the store is open; it dies with its process, so a crash never leaves the
// save locked for good. (flock and SQLite's own fcntl locks do not meet.)
#pragma once

#include <string>

namespace dome {

class SaveLock {
 public:
  SaveLock() = default;
  // Opens the file, creating an empty one when there is none, and locks it.
  // A symbolic link at the path is followed, once, to the file it names: the
  // lock, the journal and everything else the game keeps beside the save are
  // beside that file. Throws StoreError: InUse when another process holds
  // it; ReadOnly, CannotOpen or NotOurs (not a regular file) otherwise.
  // Nothing is written.
  explicit SaveLock(const std::string& path);
  ~SaveLock();
  SaveLock(SaveLock&& other) noexcept;
  SaveLock& operator=(SaveLock&& other) noexcept;
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;

  bool Held() const { return fd_ >= 0; }
  // The open, locked file. SQLite's locks on the same file would go with
  // any descriptor of it that is closed, so this one stays open until the
  // database is closed, and nothing else opens the file.
  int Fd() const { return fd_; }
  // The locked file's path, links followed.
  const std::string& Path() const { return path_; }

 private:
  int fd_ = -1;
  std::string path_;
};

}  // namespace dome
