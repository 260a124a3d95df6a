/*
 * Loads a recording for replay and saves a growing one. Reading goes through a descriptor, so the
 * type and size checks apply to the very file that is then read. Saving compares the recorder's
 * line count with the count at the last successful write.
 */
#include "backends/sdl/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "util/echo.h"
#include "host/script.h"

#include "util/whole_file.h"

namespace dome::sdl {

std::optional<std::string> ReadRecording(const std::string& path, std::string& error) {
  const std::string name = Quoted(path);
  // Without O_NONBLOCK, opening a FIFO that has no writer would block here, before fstat could
  // refuse it.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot read script " + name + " (" + std::strerror(errno) + ")";
    return std::nullopt;
  }
  struct stat st {};
  std::optional<std::string> text;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    error = "the script " + name + (S_ISDIR(st.st_mode) ? " is a folder" : " is not a regular file");
  } else if (static_cast<std::size_t>(st.st_size) > host::ScriptLimits{}.scriptBytes) {
    error = "the script " + name + " is larger than a script may be";
  } else {
    text.emplace();
    char buf[65536];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) != 0;) {
      if (n < 0 && errno == EINTR) continue;
      // The file can grow after fstat, so the limit is tested again before each append.
      if (n < 0 || text->size() + static_cast<std::size_t>(n) > host::ScriptLimits{}.scriptBytes) {
        error = "cannot read script " + name + (n < 0 ? std::string(" (") + std::strerror(errno) + ")" : "");
        text.reset();
        break;
      }
      text->append(buf, static_cast<std::size_t>(n));
    }
  }
  ::close(fd);
  return text;
}

bool RecordFile::Save() {
  // With no lines recorded and no error pending this returns at once, so no file is made.
  if (recorder_.Lines().size() == written_ && error_.empty()) return true;
  error_.clear();
  // The whole recording each time: a failed write leaves the last good one,
  // and the next save writes everything again.
  if (!WriteWholeFile(path_, recorder_.Text(), error_)) return false;
  written_ = recorder_.Lines().size();
  return true;
}

}  // namespace dome::sdl
