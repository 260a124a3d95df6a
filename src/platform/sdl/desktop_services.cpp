#include "platform/sdl/desktop_services.h"

#include <spawn.h>
#include <sys/wait.h>

#include <iostream>
#include <thread>
#include <vector>

#include "common/echo.h"
#include "platform/picture_path.h"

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
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
}

void TraceLog::Write(std::string_view line) { trace_.Event("log " + std::string(line)); }

void ReportOnce::operator()(const std::string& name) {
  if (seen_.insert(name).second) std::cerr << "dome-escape: " << what_ << " \"" << Echo(name) << "\" not found\n";
}

void ReportOnce::operator()(const std::string& name, const std::string& why) {
  if (why.empty()) return (*this)(name);
  if (seen_.insert(name).second)
    std::cerr << "dome-escape: " << what_ << " \"" << Echo(name) << "\": the file " << why << "; not shown\n";
}

}  // namespace dome::sdl
