#include "backends/sdl/desktop_services.h"

#include <spawn.h>
#include <sys/wait.h>

#include <iostream>
#include <system_error>
#include <thread>
#include <vector>

#include "common/picture_path.h"

extern char** environ;

namespace dome::sdl {

bool DesktopPictures::Has(std::string_view path) const {
  if (!IsPicturePath(path)) return false;
  if (cache) cache->Prefetch(std::string(path));
  return true;
}

void SystemBrowser::Open(std::string_view url) {
  // The address is one argument of its own: nothing in it reaches a shell.
  std::string u(url);
  std::vector<char*> argv{opener.data(), u.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, opener.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    std::cerr << "dome-escape: could not start " << opener << " for " << u << '\n';
    return;
  }
  // The opener hands over to the browser and ends; reap it off the main thread
  // so that no zombie stays and the game never waits for it.
  auto reap = [pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  };
  try {
    std::thread(reap).detach();
  } catch (const std::system_error&) {
    reap();  // no thread to spare: the opener is waited for here
  }
}

void TraceLog::Write(std::string_view line) { trace_.Event("log " + std::string(line)); }

void ReportDamage::operator()(const std::string& file, const std::string& why, bool replaced) {
  if (seen_.insert(file).second)
    std::cerr << "dome-escape: picture file '" << file << "' cannot be drawn (" << why << "); "
              << (replaced ? "drawing the built-in picture instead" : "no other picture to draw") << '\n';
}

void ReportOnce::operator()(const std::string& name) {
  if (seen_.insert(name).second) std::cerr << "dome-escape: " << what_ << " \"" << name << "\" not found\n";
}

}  // namespace dome::sdl
