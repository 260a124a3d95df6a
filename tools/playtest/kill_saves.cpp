// The save-kill stress test: a child process saves complete numbered saves
// over and over (every key of one save carries the same generation number),
// the parent kills it with SIGKILL at a random moment, then opens the store and
// checks that it holds one complete save, not older than the last one seen.
//
// With --game, the child is the game itself playing a script into a save
// (the whole chapter, say), killed at a random moment of the run, which is
// mostly its saves; then `--headless --solve` on the killed save must find
// the way to the ending, without changing the save.
//
//   dome-kill-saves [--kills N] [--seed S] [--dir DIR] [--keys K]
//   dome-kill-saves --game BINARY --script FILE [--kills N] [--seed S] [--dir DIR]
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "store/sqlite_store.h"

namespace {

struct Config {
  long kills = 1000;
  unsigned seed = 1;
  std::string dir;
  int keys = 60;
  std::string game, script;
};

std::string Key(int k) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "K%02d", k);
  return buf;
}

// Texts of varying length, so saves move rows between pages and spill into
// overflow pages.
std::string Text(long generation, int k) {
  std::string t = "gen " + std::to_string(generation) + ";";
  t.append(static_cast<std::size_t>((generation * 131 + k * 17) % 1500), static_cast<char>('a' + k % 26));
  return t;
}

long GenerationOfText(const std::string& t) {
  if (t.rfind("gen ", 0) != 0) return -1;
  return std::strtol(t.c_str() + 4, nullptr, 10);
}

[[noreturn]] void SaveForever(const std::string& path, int keys) {
  try {
    dome::SqliteStore store(path);
    long g = store.GetInt(Key(0));
    for (;;) {
      ++g;
      store.BeginSave();
      for (int k = 0; k < keys; ++k) {
        if (k % 2 == 0)
          store.SetInt(Key(k), static_cast<std::int32_t>(g));
        else
          store.SetText(Key(k), Text(g, k));
      }
      if (!store.EndSave()) {
        std::fprintf(stderr, "child: save failed: %s\n", store.LastError().c_str());
        _exit(3);
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "child: %s\n", e.what());
    _exit(4);
  }
}

// The generation of the one complete save the store holds (0 for none), or -1
// with a description when the save is torn.
long Check(const std::string& path, int keys, std::string& problem) {
  dome::SqliteStore store(path);
  auto entries = store.Entries();
  if (entries.empty()) return 0;
  if (static_cast<int>(entries.size()) != keys) {
    problem = std::to_string(entries.size()) + " keys instead of " + std::to_string(keys);
    return -1;
  }
  long g = store.GetInt(Key(0));
  for (int k = 0; k < keys; ++k) {
    long got = k % 2 == 0 ? store.GetInt(Key(k)) : GenerationOfText(store.GetText(Key(k)));
    if (got != g || (k % 2 == 1 && store.GetText(Key(k)) != Text(g, k))) {
      problem = Key(k) + " holds generation " + std::to_string(got) + " beside " + std::to_string(g);
      return -1;
    }
  }
  return g;
}

bool Parse(int argc, char** argv, Config& c) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (i + 1 >= argc) return false;
    std::string v = argv[++i];
    if (a == "--kills")
      c.kills = std::atol(v.c_str());
    else if (a == "--seed")
      c.seed = static_cast<unsigned>(std::atol(v.c_str()));
    else if (a == "--dir")
      c.dir = v;
    else if (a == "--keys")
      c.keys = std::atoi(v.c_str());
    else if (a == "--game")
      c.game = v;
    else if (a == "--script")
      c.script = v;
    else
      return false;
  }
  return c.kills > 0 && c.keys > 0 && c.game.empty() == c.script.empty();
}

// Runs the game with these arguments, its standard output into `out` (or
// nowhere); returns the child's pid.
pid_t Start(const std::vector<std::string>& args, const std::string& out) {
  pid_t pid = fork();
  if (pid != 0) return pid;
  int sink = ::open(out.empty() ? "/dev/null" : out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  int quiet = ::open("/dev/null", O_WRONLY);
  ::dup2(sink, 1);
  ::dup2(quiet, 2);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  ::execv(argv[0], argv.data());
  _exit(127);
}

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream o;
  o << in.rdbuf();
  return o.str();
}

int KillGames(const Config& c) {
  namespace fs = std::filesystem;
  const std::string save = (fs::path(c.dir) / "a.db").string(), moves = (fs::path(c.dir) / "moves.txt").string();
  auto fresh = [&] {
    for (const auto& e : fs::directory_iterator(c.dir)) fs::remove_all(e.path());
  };
  const std::vector<std::string> play = {c.game, "--headless", c.script, "--store", save};
  // How long a whole run takes (the quickest of a few, on a busy machine):
  // the kills fall anywhere inside one.
  auto run = std::chrono::microseconds::max();
  for (int i = 0; i < 5; ++i) {
    fresh();
    const auto begun = std::chrono::steady_clock::now();
    int status = 0;
    waitpid(Start(play, ""), &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::fprintf(stderr, "the script does not play to its end (status %d)\n", status);
      return 2;
    }
    run =
        std::min(run, std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begun));
  }
  std::mt19937 rng(c.seed);
  std::uniform_int_distribution<long> when(0, static_cast<long>(run.count()));
  long killed = 0, finished = 0, journals = 0, copies = 0;
  const auto start = std::chrono::steady_clock::now();
  while (killed < c.kills) {
    fresh();
    pid_t child = Start(play, "");
    usleep(static_cast<useconds_t>(when(rng)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFSIGNALED(status)) {
      ++finished;  // the run ended before its kill: not counted
      continue;
    }
    ++killed;
    if (fs::exists(save + "-journal") && fs::file_size(save + "-journal") > 0) ++journals;
    if (fs::exists(save + ".previous-new")) ++copies;
    const std::string before = Bytes(save);
    pid_t solver = Start({c.game, "--headless", "--solve", "--store", save}, moves);
    waitpid(solver, &status, 0);
    std::string problem;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
      problem = "--solve did not reach the ending (status " + std::to_string(status) + ")";
    else if (Bytes(save) != before)
      problem = "--solve changed the save";
    if (!problem.empty()) {
      std::fprintf(stderr, "kill %ld (seed %u): %s; the save is at %s\n", killed, c.seed, problem.c_str(),
                   save.c_str());
      return 1;
    }
  }
  const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf(
      "%ld kills of the game at random moments of a %.1f ms run; %ld inside a save's commit (a journal left), %ld "
      "inside the writing of its copy; --solve reached the ending from every killed save (%ld runs ended before "
      "their kill); %.1f s\n",
      killed, static_cast<double>(run.count()) / 1000.0, journals, copies, finished, secs);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Config c;
  if (!Parse(argc, argv, c)) {
    std::fprintf(stderr,
                 "usage: dome-kill-saves [--kills N] [--seed S] [--dir DIR] [--keys K]\n"
                 "       dome-kill-saves --game BINARY --script FILE [--kills N] [--seed S] [--dir DIR]\n");
    return 2;
  }
  namespace fs = std::filesystem;
  bool ownDir = c.dir.empty();
  if (ownDir) {
    std::string tmpl = (fs::temp_directory_path() / "dome-kill-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) {
      std::perror("mkdtemp");
      return 2;
    }
    c.dir = tmpl;
  }
  fs::create_directories(c.dir);
  if (!c.game.empty()) {
    const int code = KillGames(c);
    if (ownDir && code == 0) fs::remove_all(c.dir);
    return code;
  }
  std::string path = (fs::path(c.dir) / "kill.sqlite").string();
  for (const char* suffix : {"", "-journal", "-wal"}) fs::remove(path + suffix);

  std::mt19937 rng(c.seed);
  // Most kills land within a few saves; some let the child run longer.
  std::uniform_int_distribution<int> shortDelay(0, 4000), longDelay(0, 60000);
  auto start = std::chrono::steady_clock::now();
  long seen = 0, interrupted = 0;
  for (long i = 0; i < c.kills; ++i) {
    pid_t child = fork();
    if (child < 0) {
      std::perror("fork");
      return 2;
    }
    if (child == 0) SaveForever(path, c.keys);
    usleep(static_cast<useconds_t>(rng() % 4 == 0 ? longDelay(rng) : shortDelay(rng)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFSIGNALED(status)) {
      std::fprintf(stderr, "kill %ld: the child stopped by itself (status %d)\n", i + 1, status);
      return 1;
    }
    if (fs::exists(path + "-journal")) ++interrupted;
    std::string problem;
    long g = -1;
    try {
      g = Check(path, c.keys, problem);
    } catch (const std::exception& e) {
      problem = std::string("the store does not open: ") + e.what();
    }
    if (g >= 0 && g < seen) problem = "generation " + std::to_string(g) + " is older than " + std::to_string(seen);
    if (!problem.empty()) {
      std::fprintf(stderr, "kill %ld (seed %u): torn save: %s; the store is at %s\n", i + 1, c.seed, problem.c_str(),
                   path.c_str());
      return 1;
    }
    seen = g;
  }
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%ld kills, none torn; %ld interrupted a save in progress; last generation %ld; %.1f s\n", c.kills,
              interrupted, seen, secs);
  if (ownDir) fs::remove_all(c.dir);
  return 0;
}
