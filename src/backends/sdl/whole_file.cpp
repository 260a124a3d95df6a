/*
 * After the open, every failure goes through `fail`, which removes the temporary file and words
 * the reason, so only the last rename touches the target.
 */
#include "backends/sdl/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "util/echo.h"

namespace dome::sdl {

bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& error) {
  const std::string name = Quoted(path);
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    error = name + (S_ISDIR(st.st_mode) ? " is a folder" : " is not a regular file");
    return false;
  }
  // In the same folder because rename cannot cross file systems; the process id keeps two running
  // games off each other's file.
  const std::string temp = path + ".part-" + std::to_string(::getpid());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    error = "cannot write " + name + ": " + std::strerror(errno);
    return false;
  }
  // Takes the error as a value, since unlink may change errno.
  auto fail = [&](int err) {
    ::unlink(temp.c_str());
    error = "cannot write " + name + ": " + std::strerror(err);
    return false;
  };
  for (std::size_t done = 0; done < bytes.size();) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of zero bytes sets no errno, so it counts as a full disk.
      int err = n < 0 ? errno : ENOSPC;
      ::close(fd);
      return fail(err);
    }
    done += static_cast<std::size_t>(n);
  }
  // Some file systems report a full disk only when the file is closed.
  if (::close(fd) != 0) return fail(errno);
  if (::rename(temp.c_str(), path.c_str()) != 0) return fail(errno);
  return true;
}

}  // namespace dome::sdl
