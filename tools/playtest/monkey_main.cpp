// dome-monkey [--events N] [--seed S] [--first-screen NAME]: random play of N
// events (default 100000) from seed S (default 1), half of them steered by the
// solver so that play reaches every stage; the game's invariants are checked
// after each. Prints one line when every check held (exit 0); on a failure,
// the seed and the shortest runner scripts that reproduce it (exit 1). Output
// that cannot be written (a full disk, a reader gone) exits 4, as the game's
// runs do.
#include <charconv>
#include <csignal>
#include <iostream>
#include <string>
#include <system_error>

#include "common/picture_catalogue.h"
#include "host/exit_codes.h"
#include "playtest/monkey.h"

namespace {

constexpr const char* kUsage = "usage: dome-monkey [--events N] [--seed S] [--first-screen NAME]\n";

bool WholeNumber(const std::string& text, long long& n) {
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  return ec == std::errc() && p == text.data() + text.size() && n >= 0;
}

}  // namespace

int main(int argc, char** argv) {
  // A reader that went away fails the write, which is said, instead of ending
  // the process without a word.
  std::signal(SIGPIPE, SIG_IGN);
  dome::playtest::MonkeyOptions mo;
  mo.events = 100000;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (i + 1 >= argc || (a != "--events" && a != "--seed" && a != "--first-screen")) {
      std::cerr << "dome-monkey: " << (i + 1 >= argc ? a + " needs a value" : "unknown option " + a) << '\n' << kUsage;
      return 2;
    }
    const std::string v = argv[++i];
    long long n = 0;
    if (a == "--first-screen") {
      mo.firstScreen = v;
    } else if (!WholeNumber(v, n)) {
      std::cerr << "dome-monkey: " << a << " needs a whole number\n";
      return 2;
    } else if (a == "--events") {
      mo.events = static_cast<long>(n);
    } else {
      mo.seed = static_cast<std::uint64_t>(n);
    }
  }
  mo.catalogue = &dome::PictureCatalogue();
  mo.guidedShare = 0.5;
  mo.guide = dome::playtest::SolverGuide;
  const int code = dome::playtest::RunMonkeyCommand(mo, std::cout);
  std::cout.flush();
  if (std::cout || code != 0) return code;
  std::cerr << "dome-monkey: the output could not be written\n";
  return dome::host::kExitSaveFailed;
}
