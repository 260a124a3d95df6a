#include "backends/sdl/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>

#include "platform/store.h"
#include "store/side_files.h"

namespace dome::sdl {
namespace {

constexpr char kAsk[] = "raise\n";
constexpr char kAnswer[] = "ok\n";
constexpr int kAnswerWaitMs = 3000;  // the window answers between frames, once it has opened
constexpr int kAskWaitMs = 50;       // a start that connected writes at once
constexpr int kAsksPerCall = 4;

// Calls f with the socket's address. A path longer than an address holds is
// reached through its folder, opened and named by descriptor.
bool WithAddress(const std::string& path, const std::function<bool(const sockaddr_un&)>& f) {
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  if (path.size() < sizeof a.sun_path) {
    std::memcpy(a.sun_path, path.c_str(), path.size() + 1);
    return f(a);
  }
  std::filesystem::path p(path);
  int dir = ::open(p.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return false;
  std::string via = "/proc/self/fd/" + std::to_string(dir) + "/" + p.filename().string();
  bool ok = false;
  if (via.size() < sizeof a.sun_path) {
    std::memcpy(a.sun_path, via.c_str(), via.size() + 1);
    ok = f(a);
  }
  ::close(dir);
  return ok;
}

bool SameUser(int fd) {
  ucred peer{};
  socklen_t len = sizeof peer;
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &len) == 0 && peer.uid == ::geteuid();
}

// Reads exactly the expected words within the time, or fails.
bool ReadWords(int fd, std::string_view expected, int waitMs) {
  std::string got;
  while (got.size() < expected.size()) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, waitMs) <= 0) return false;
    char buf[16];
    ssize_t n = ::read(fd, buf, std::min(sizeof buf, expected.size() - got.size()));
    if (n <= 0) return false;
    got.append(buf, static_cast<std::size_t>(n));
  }
  return got == expected;
}

bool WriteWords(int fd, std::string_view words) {
  return ::send(fd, words.data(), words.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(words.size());
}

}  // namespace

std::string InstanceSocketPath(const std::string& savePath) {
  // Beside the file itself, as its lock and side files are: two paths to one
  // save (a link and its file) meet at one socket.
  std::string file = savePath;
  try {
    file = ResolveSavePath(savePath);
  } catch (const StoreError&) {
  }
  return file + ".window";
}

InstanceListener::InstanceListener(const std::string& savePath) : path_(InstanceSocketPath(savePath)) {
  struct stat st {};
  if (::lstat(path_.c_str(), &st) == 0) {
    // Only a socket is ours to replace.
    if (!S_ISSOCK(st.st_mode) || ::unlink(path_.c_str()) != 0) return;
  }
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return;
  bool bound = WithAddress(path_, [fd](const sockaddr_un& a) {
    return ::bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0;
  });
  if (!bound || ::chmod(path_.c_str(), 0600) != 0 || ::listen(fd, kAsksPerCall) != 0) {
    ::close(fd);
    if (bound) ::unlink(path_.c_str());
    return;
  }
  fd_ = fd;
}

InstanceListener::~InstanceListener() {
  if (fd_ < 0) return;
  ::close(fd_);
  ::unlink(path_.c_str());
}

bool InstanceListener::Asked() {
  bool asked = false;
  for (int i = 0; fd_ >= 0 && i < kAsksPerCall; ++i) {
    int c = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (c < 0) break;
    if (SameUser(c) && ReadWords(c, kAsk, kAskWaitMs)) {
      asked = true;
      WriteWords(c, kAnswer);
    }
    ::close(c);
  }
  return asked;
}

bool AskRunningWindow(const std::string& savePath) {
  // Non-blocking: a listener that is gone or full refuses at once.
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  bool connected = WithAddress(InstanceSocketPath(savePath), [fd](const sockaddr_un& a) {
    return ::connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0;
  });
  bool answered = connected && SameUser(fd) && WriteWords(fd, kAsk) && ReadWords(fd, kAnswer, kAnswerWaitMs);
  ::close(fd);
  return answered;
}

}  // namespace dome::sdl
