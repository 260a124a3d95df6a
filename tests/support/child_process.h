// Starting the game binary (or another program) as a child process with its
// own environment, its output captured in files, for the tests that need a
// whole process: start-up races, the installed tree, command-line behaviour.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace dome::test {

inline std::string Slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct ChildLaunch {
  std::vector<std::string> args;                            // args[0] is the program
  std::vector<std::pair<std::string, std::string>> env;     // set over the test's own
  std::vector<std::string> unset;                           // removed from it
  std::filesystem::path out, err;                           // where its output goes
};

// Starts the child; -1 when it could not be forked.
inline pid_t StartChild(const ChildLaunch& launch) {
  pid_t pid = ::fork();
  if (pid != 0) return pid;
  for (const auto& name : launch.unset) ::unsetenv(name.c_str());
  for (const auto& [name, value] : launch.env) ::setenv(name.c_str(), value.c_str(), 1);
  if (!std::freopen(launch.out.c_str(), "w", stdout) || !std::freopen(launch.err.c_str(), "w", stderr)) _exit(126);
  std::vector<std::string> args = launch.args;
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  ::execvp(argv[0], argv.data());
  _exit(127);
}

// The child's exit code, or -1 when it died by a signal or outlived `limit`
// (it is then killed).
inline int WaitChild(pid_t pid, std::chrono::seconds limit = std::chrono::seconds(60)) {
  auto until = std::chrono::steady_clock::now() + limit;
  int status = 0;
  for (;;) {
    pid_t r = ::waitpid(pid, &status, WNOHANG);
    if (r == pid) break;
    if (r < 0) return -1;
    if (std::chrono::steady_clock::now() > until) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct ChildResult {
  int code = -1;
  std::string out, err;
};

// Runs the child to its end in `dir` (which holds its output files).
inline ChildResult RunChild(ChildLaunch launch, const std::filesystem::path& dir, const std::string& tag = "child") {
  launch.out = dir / (tag + ".out");
  launch.err = dir / (tag + ".err");
  ChildResult r;
  pid_t pid = StartChild(launch);
  if (pid < 0) return r;
  r.code = WaitChild(pid);
  r.out = Slurp(launch.out);
  r.err = Slurp(launch.err);
  return r;
}

// A private temporary folder, removed at the end of the test.
struct TempDir {
  std::filesystem::path path;
  explicit TempDir(const std::string& name) {
    path = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
};

}  // namespace dome::test
