// Runs the dome-escape binary as a player or a script would, without a shell:
// its exit code, standard output and standard error, and whether it had to be
// killed because it hung.
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace dome::test {

struct GameRun {
  int code = -1;  // the exit code; -1 when killed
  bool hung = false;
  std::string out, err;
};

struct RunSettings {
  std::string input;                   // standard input
  long long fileSizeLimit = -1;        // bytes a file may grow to, as a full disk would stop it
  std::vector<std::pair<std::string, std::string>> env;
  double timeoutSeconds = 30;
  std::vector<std::string> wrapper;    // a program the game runs under (strace ...), with its arguments
};

inline RunSettings WithInput(std::string input) {
  RunSettings s;
  s.input = std::move(input);
  return s;
}

inline GameRun RunBinary(const std::vector<std::string>& args, const RunSettings& settings = {}) {
  namespace fs = std::filesystem;
  static int n = 0;
  fs::path dir = fs::temp_directory_path() / ("dome-run-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::path in = dir / ("in" + std::to_string(n++));
  std::ofstream(in, std::ios::binary) << settings.input;
  // Pipes, not files: a file-size limit on the run must not cut its messages.
  int out[2], err[2];
  if (::pipe(out) != 0 || ::pipe(err) != 0) return {};
  pid_t pid = ::fork();
  if (pid == 0) {
    std::vector<std::string> a = settings.wrapper;
    a.push_back(DOME_BINARY);
    a.insert(a.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& s : a) argv.push_back(s.data());
    argv.push_back(nullptr);
    if (!std::freopen(in.c_str(), "r", stdin)) ::_exit(126);
    ::dup2(out[1], 1);
    ::dup2(err[1], 2);
    for (int fd : {out[0], out[1], err[0], err[1]}) ::close(fd);
    for (const auto& [k, v] : settings.env) ::setenv(k.c_str(), v.c_str(), 1);
    if (settings.fileSizeLimit >= 0) {
      rlimit l{static_cast<rlim_t>(settings.fileSizeLimit), static_cast<rlim_t>(settings.fileSizeLimit)};
      ::setrlimit(RLIMIT_FSIZE, &l);
    }
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  ::close(err[1]);
  GameRun r;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(settings.timeoutSeconds);
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* into[2] = {&r.out, &r.err};
  int open = 2;
  while (open > 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      r.hung = true;
      ::kill(pid, SIGKILL);
      break;
    }
    if (::poll(fds, 2, static_cast<int>(left.count())) < 0) break;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buf[4096];
      ssize_t got = ::read(fds[i].fd, buf, sizeof buf);
      if (got > 0) {
        into[i]->append(buf, static_cast<std::size_t>(got));
      } else {
        ::close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
  }
  for (const pollfd& f : fds)
    if (f.fd >= 0) ::close(f.fd);
  int status = 0;
  ::waitpid(pid, &status, 0);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  fs::remove(in);
  return r;
}

}  // namespace dome::test
