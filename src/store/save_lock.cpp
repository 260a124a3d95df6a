/*
 * Turns a save path into an open descriptor that holds an exclusive lock, or throws a StoreError
 * saying why not. The constructor resolves and checks the path, opens it, makes sure it is a
 * regular file, locks it, and then confirms that the path still names that same file. Failed
 * system calls go through one function that maps errno to a message and a problem code. The
 * descriptor has a single owner, and -1 marks an object that holds nothing.
 */
#include "store/save_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "util/echo.h"
#include "platform/store.h"
#include "store/side_files.h"

namespace dome {

namespace {

[[noreturn]] void Fail(const std::string& path, int err) {
  const std::string why = std::strerror(err);
  switch (err) {
    case EACCES:
    case EPERM:
    case EROFS: {
      struct stat st {};
      // If the file can be seen, the save itself refused writing; otherwise creating it was
      // refused, and the folder is blamed.
      if (::stat(path.c_str(), &st) == 0)
        throw StoreError("the saved game " + Quoted(path) + " cannot be written (" + why + ")", StoreProblem::ReadOnly);
      throw StoreError("no saved game can be made at " + Quoted(path) + ": its folder cannot be written (" + why + ")",
                       StoreProblem::ReadOnly);
    }
    case EISDIR:
      throw StoreError(Quoted(path) + " is a folder, not a saved game", StoreProblem::CannotOpen);
    case ENOENT:
    case ENOTDIR:
      throw StoreError("cannot open saved game " + Quoted(path) + ": its folder does not exist", StoreProblem::CannotOpen);
    default:
      throw StoreError("cannot open saved game " + Quoted(path) + " (" + why + ")", StoreProblem::CannotOpen);
  }
}

}  // namespace

SaveLock::SaveLock(const std::string& given) : path_(ResolveSavePath(given)) {
  const std::string& path = path_;
  CheckNameRoom(path);
  // A rename between the open and the lock (another run moving a damaged save
  // aside) would leave us holding the old file: open again until the locked
  // file is the one at the path.
  for (int attempt = 0; attempt < 5; ++attempt) {
    // Non-blocking, so that a FIFO at the path cannot hang the open.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0644);
    // The path is already resolved, so a link found here appeared since; O_NOFOLLOW then fails
    // with ELOOP, which lands in the default case.
    if (fd < 0) Fail(path, errno);
    struct stat held {};
    if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
      ::close(fd);
      throw StoreError(Quoted(path) + " is not a regular file, so it is not a saved game; it was left as it is",
                       StoreProblem::NotOurs);
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      // Saved first, because close may overwrite errno.
      int err = errno;
      ::close(fd);
      if (err == EWOULDBLOCK)
        throw StoreError("the game is already open on the saved game " + Quoted(path) +
                             " (in another window or run); close that one first. Nothing was changed",
                         StoreProblem::InUse);
      Fail(path, err);
    }
    struct stat now {};
    // Device and inode together identify a file. On a mismatch, or when the path is gone, closing
    // the descriptor drops the lock before the next attempt.
    if (::stat(path.c_str(), &now) == 0 && now.st_dev == held.st_dev && now.st_ino == held.st_ino) {
      fd_ = fd;
      return;
    }
    ::close(fd);
  }
  throw StoreError("the saved game " + Quoted(path) + " keeps being replaced by another program",
                   StoreProblem::InUse);
}

SaveLock::~SaveLock() {
  if (fd_ >= 0) ::close(fd_);
}

SaveLock::SaveLock(SaveLock&& other) noexcept : fd_(other.fd_), path_(std::move(other.path_)) { other.fd_ = -1; }

SaveLock& SaveLock::operator=(SaveLock&& other) noexcept {
  if (this != &other) {
    // Closing releases the lock held so far. Assigning an empty SaveLock is thus how
    // PlayCopyOrStartAnew lets go before SqliteStore locks the path again; flock would refuse a
    // second open even within one process.
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    path_ = std::move(other.path_);
    other.fd_ = -1;
  }
  return *this;
}

}  // namespace dome
