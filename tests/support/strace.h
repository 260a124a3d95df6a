// strace, where it is installed, for the tests that make the game's system
// calls fail (a read error of the disk) or watch them (a sync before a
// rename). Those tests skip where it is not.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace dome::test {

inline std::string StracePath() {
  for (const char* dir : {"/usr/bin", "/bin", "/usr/local/bin"}) {
    const std::string p = std::string(dir) + "/strace";
    if (::access(p.c_str(), X_OK) == 0) return p;
  }
  return {};
}

// strace and the options every use shares. The leak checker of a sanitizer
// build cannot stop its process's threads under a tracer: it is left out.
inline std::vector<std::string> Traced(std::vector<std::string> options) {
  std::vector<std::string> out = {StracePath(), "-qq", "-f", "-E", "ASAN_OPTIONS=detect_leaks=0"};
  out.insert(out.end(), options.begin(), options.end());
  return out;
}

// The game under strace, its reads of `file` failing with EIO: the `when`th
// one ("3"), or every one from it on ("3+").
inline std::vector<std::string> FailingReads(const std::filesystem::path& file, const std::string& when) {
  return Traced({"-o", "/dev/null", "-P", file.string(), "-e", "trace=pread64", "-e",
                 "inject=pread64:error=EIO:when=" + when});
}

// The game under strace, the calls named (as "fsync,rename") written to `log`
// with the paths of their descriptors.
inline std::vector<std::string> TracedCalls(const std::string& calls, const std::filesystem::path& log) {
  return Traced({"-y", "-o", log.string(), "-e", "trace=" + calls});
}

}  // namespace dome::test
