// One window for one saved game: the run that holds the save's lock listens
// on a local socket beside it (`SAVE.window`); a second start on the same
// save asks that window to come to the front and ends quietly. Only a
// process of the same user is answered, both ways.
#pragma once

#include <string>

namespace dome::sdl {

// The socket's path for a save: beside the file a link leads to.
std::string InstanceSocketPath(const std::string& savePath);

class InstanceListener {
 public:
  InstanceListener() = default;
  // Listens beside the save, whose lock this process holds (so a socket left
  // there by a run that crashed is replaced). Without a socket (no room for
  // it, or a file that is not a socket in its place) it listens to nothing.
  explicit InstanceListener(const std::string& savePath);
  ~InstanceListener();
  InstanceListener(const InstanceListener&) = delete;
  InstanceListener& operator=(const InstanceListener&) = delete;

  bool Listening() const { return fd_ >= 0; }
  // Between frames, never waiting long: whether another start asked for the
  // window since the last call (each such start is answered).
  bool Asked();

 private:
  int fd_ = -1;
  std::string path_;
};

// A second start on a save in use: asks the window that holds it to come to
// the front. True when that window answered within a few seconds.
bool AskRunningWindow(const std::string& savePath);

}  // namespace dome::sdl
