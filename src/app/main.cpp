#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "app/headless_main.h"
#include "app/options.h"

int main(int argc, char** argv) {
  // A file-size limit then fails a write with an error we report, instead of
  // ending the process in the middle of it.
  std::signal(SIGXFSZ, SIG_IGN);
  // Likewise a reader that went away: the write fails, and the run says so
  // and ends with its exit code, instead of dying without a word.
  std::signal(SIGPIPE, SIG_IGN);
  std::vector<std::string> args(argv + 1, argv + argc);
  dome::app::ParsedOptions parsed = dome::app::ParseOptions(args);
  if (parsed.error) {
    std::cerr << "dome-escape: " << *parsed.error << "\n" << dome::app::kUsage;
    return 2;
  }
  if (parsed.options.version) {
    std::cout << dome::app::kVersionLine;
    return 0;
  }
  if (parsed.options.help) {
    std::cout << dome::app::kUsage;
    return 0;
  }
  if (parsed.options.headlessScript) return dome::app::RunHeadless(parsed.options);
  return dome::app::RunDesktop(parsed.options);
}
