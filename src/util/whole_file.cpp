#include "util/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "util/echo.h"

namespace dome {

namespace {

// The rename is on the disk only once the folder's entry is: best effort, as
// some file systems cannot sync a folder.
void SyncFolderOf(const std::string& path) {
  std::string dir = std::filesystem::path(path).parent_path().string();
  if (dir.empty()) dir = ".";
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& error, const std::string& temp) {
  const std::string name = Quoted(path);
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    error = name + (S_ISDIR(st.st_mode) ? " is a folder" : " is not a regular file");
    return false;
  }
  const std::string part = temp.empty() ? path + ".part-" + std::to_string(::getpid()) : temp;
  int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
    ::close(fd);
    error = "cannot write " + name + ": " + Quoted(part) + " is not a regular file";
    return false;
  }
  if (fd < 0) {
    error = "cannot write " + name + ": " + std::strerror(errno);
    return false;
  }
  auto fail = [&](int err) {
    ::unlink(part.c_str());
    error = "cannot write " + name + ": " + std::strerror(err);
    return false;
  };
  for (std::size_t done = 0; done < bytes.size();) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      int err = n < 0 ? errno : ENOSPC;
      ::close(fd);
      return fail(err);
    }
    done += static_cast<std::size_t>(n);
  }
  // On the disk before it takes the old file's place: a crash just after the
  // rename must not leave an empty file where a whole one was.
  if (::fsync(fd) != 0) {
    int err = errno;
    ::close(fd);
    return fail(err);
  }
  // Some file systems report a full disk only when the file is closed.
  if (::close(fd) != 0) return fail(errno);
  if (::rename(part.c_str(), path.c_str()) != 0) return fail(errno);
  SyncFolderOf(path);
  return true;
}

}  // namespace dome
