// Frame time over a replayed script, the way the window draws (software
// renderer onto an XRGB surface like an X11 window's, frames that look like the
// last one not drawn again, textures made after each frame), twice: first with
// a cold picture cache, then with the pictures the first pass left.
//
//   dome_frame_bench SCRIPT [--assets DIR] [--size W H] [--passes N] [--unpaced] [--slow]
//
// Without --size it runs itself once per size (450 x 800, 720 x 1280,
// 1080 x 1920), each in a process of its own, and prints one table row per
// size: p90, p99 and the longest frame of the warm pass and of the cold pass,
// and the process's peak memory. With --size it prints that size's passes.
// --window W H instead plays the script in a real window of that size (under
// Xvfb, say) and prints the window process's peak memory.
// --slow lists every frame over 2 ms with what lay over the composed view.
// Paced (the default) each pass takes the script's game time; --unpaced runs
// frames back to back and decodes a picture not yet cached on the frame path.
#include <SDL.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <map>
#include <ctime>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "backends/headless/runner.h"
#include "backends/sdl/desktop_game.h"
#include "backends/sdl/frame_costs.h"
#include "backends/sdl/overlay_painter.h"
#include "backends/sdl/painter.h"
#include "backends/sdl/pictures_ahead.h"
#include "store/memory_store.h"

namespace {

using Clock = std::chrono::steady_clock;
using dome::sdl::FrameCosts;

// One frame over 2 ms: what it spent its time on.
struct Slow {
  double ms = 0;
  FrameCosts costs;
  long preempted = 0;  // involuntary switches of the frame's thread
  double offCpu = 0;   // ms the frame's thread did not run
  std::string over;    // what lay over the composed view
};

struct Pass {
  std::vector<double> ms;  // one per frame
  std::string endScreen;
  int drawn = 0, baseBuilds = 0, decodes = 0, waits = 0, held = 0;
  // The whole process's processor time (every thread: the loop, the
  // decoders, the painter's helpers) and minor page faults over the pass.
  double cpuSeconds = 0, loopCpuSeconds = 0;
  long minorFaults = 0;
  std::set<std::string> shown;  // distinct pictures on screen
  double first = -1;  // the first frame's time
  std::vector<Slow> slow;
};

struct Usage {
  double cpu = 0;  // seconds, user and system
  long minorFaults = 0;
};
Usage ProcessUsage() {
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return {seconds(ru.ru_utime) + seconds(ru.ru_stime), ru.ru_minflt};
}

// Processor seconds of this process's threads by name (the decoders, the
// painter's helpers, the loop), from the system's accounting.
std::map<std::string, double> CpuByThread() {
  std::map<std::string, double> out;
  const double tick = static_cast<double>(sysconf(_SC_CLK_TCK));
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream comm(task.path() / "comm"), stat(task.path() / "stat");
    std::string name, line;
    std::getline(comm, name);
    std::getline(stat, line);
    // The fields after the name in parentheses: the 12th and 13th are user and system ticks.
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string field;
    double user = 0, system = 0;
    for (int i = 1; i <= 13 && rest >> field; ++i) {
      if (i == 12) user = std::atof(field.c_str());
      if (i == 13) system = std::atof(field.c_str());
    }
    out[name] += (user + system) / tick;
  }
  return out;
}

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

long InvoluntarySwitches() {
  rusage ru{};
  getrusage(RUSAGE_THREAD, &ru);
  return ru.ru_nivcsw;
}

// Runs the script, timing each frame's logic (composition included) and
// drawing, and what each frame over 2 ms spent its time on.
Pass Run(const std::vector<dome::host::Command>& commands, const dome::sdl::NextPictures& next, SDL_Surface* target,
         SDL_Renderer* r, dome::sdl::PictureCache& cache, const dome::sdl::GameArea& area, bool paced, bool listSlow) {
  using K = dome::host::Command::Kind;
  using dome::sdl::Cost;
  dome::MemoryStore store;
  std::ostringstream sink;
  dome::headless::Runner runner(store, {}, sink, sink);
  dome::sdl::Painter painter;
  painter.SetTargetSurface(target);
  dome::sdl::PicturesAhead ahead(next);
  FrameCosts costs;
  cache.SetCosts(&costs);
  Pass pass;
  int decodesBefore = cache.Decodes(), waitsBefore = cache.Waits();
  const Usage before = ProcessUsage();
  const double loopBefore = ThreadCpuMs();
  if (!runner.Begin()) return pass;
  // `step` runs one game frame.
  auto frame = [&](auto&& step) {
    auto t0 = Clock::now();
    double cpu0 = ThreadCpuMs();
    long switches0 = InvoluntarySwitches();
    int builds = painter.BaseBuilds();
    costs.Start();
    {
      dome::sdl::CostScope logic(&costs, Cost::Logic);
      step();
    }
    // As the window draws, the cues over the frame.
    dome::sdl::Overlying over = dome::sdl::OverlyingOf(cache, runner.Overlay(), area);
    bool drew = painter.Draw(r, cache, runner.stage(), area, nullptr, &over);
    if (drew) {
      dome::sdl::CostScope c(&costs, Cost::Present);
      SDL_RenderPresent(r);
      ++pass.drawn;
    }
    {
      dome::sdl::CostScope c(&costs, Cost::Ahead);
      ahead.AfterFrame(runner.stage(), cache, area, drew, over.pictures);  // as the window's loop does
    }
    costs.Stop();
    double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    pass.held += costs.held;
    // Outside the frame's time: which pictures the game shows, as the
    // painter looks at them (a set lookup a picture: no copies).
    for (const dome::Holder& h : runner.stage().Holders())
      if (h.Shown() && !(h.Tinted() && h.Alpha() * 255.0f < 0.5f)) pass.shown.insert(h.Picture());
    for (const dome::Button& b : runner.stage().Buttons())
      if (b.Shown()) {
        if (!b.Image().empty()) pass.shown.insert(b.Image());
        if (b.IsItemBox() && !b.ItemPicture().empty()) pass.shown.insert(b.ItemPicture());
      }
    pass.shown.insert(over.pictures.begin(), over.pictures.end());
    // The first frame waits for the title's pictures: that is start-up, timed
    // from outside with --exit-after-frames 1.
    if (pass.first < 0) {
      pass.first = ms;
      return;
    }
    pass.ms.push_back(ms);
    if (ms > 2.0) {
      Slow s;
      s.ms = ms;
      s.costs = costs;
      s.preempted = InvoluntarySwitches() - switches0;
      s.offCpu = std::max(0.0, ms - (ThreadCpuMs() - cpu0));
      if (painter.BaseBuilds() != builds || listSlow)
        for (const auto& l : dome::sdl::LookOf(runner.stage(), area, nullptr).over)
          s.over += " " + l.picture + "@" + std::to_string(l.alpha);
      if (listSlow) {
        std::printf("  slow frame %zu: %.3fms off-cpu %.2fms preempted %ld:", pass.ms.size() - 1, ms, s.offCpu,
                    s.preempted);
        for (std::size_t k = 0; k < s.costs.ms.size(); ++k)
          if (s.costs.ms[k] >= 0.05) std::printf(" %s=%.2f", dome::sdl::kCostNames[k], s.costs.ms[k]);
        std::printf(" over:%s\n", s.over.c_str());
      }
      pass.slow.push_back(std::move(s));
    }
    // Paced like the window, one frame per 1/60 s: decodes run on the workers
    // meanwhile, as they do behind a real display.
    if (paced) std::this_thread::sleep_until(t0 + std::chrono::microseconds(16667));
  };
  for (const auto& c : commands) {
    if (c.kind == K::Wait || c.kind == K::Frames) {
      long n = c.kind == K::Wait ? std::lround(c.a * runner.fps()) : static_cast<long>(c.a);
      for (long i = 0; i < n && runner.manager().MissingScreen().empty(); ++i) frame([&] { runner.Frame(); });
    } else if (c.kind == K::Tap || c.kind == K::TapPx || c.kind == K::Click) {
      // An ignored click runs no frame, so it is not timed either.
      const dome::Button* b = c.kind == K::Click ? runner.stage().FindButton(c.word) : nullptr;
      if (c.kind == K::Click && (!b || !b->Shown())) continue;
      bool going = true;
      frame([&] { going = runner.Execute(c); });
      if (!going) break;
    } else if (c.kind == K::Quit) {
      break;
    } else if (c.kind != K::Dump && c.kind != K::Shot) {
      if (!runner.Execute(c)) break;
    }
    if (!runner.manager().MissingScreen().empty()) break;
  }
  cache.SetCosts(nullptr);
  pass.endScreen = runner.manager().CurrentName();
  pass.baseBuilds = painter.BaseBuilds();
  pass.decodes = cache.Decodes() - decodesBefore;
  pass.waits = cache.Waits() - waitsBefore;
  // The decoders may still be at work on pictures ahead: their time counts.
  const Usage after = ProcessUsage();
  pass.cpuSeconds = after.cpu - before.cpu;
  pass.loopCpuSeconds = (ThreadCpuMs() - loopBefore) / 1e3;
  pass.minorFaults = after.minorFaults - before.minorFaults;
  return pass;
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  std::size_t i = std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
  return v[i];
}

// The work that took most of a slow frame's time; "preempted" when the
// frame's thread was switched out for longer than any work took.
std::string CauseOf(const Slow& s) {
  std::size_t top = 0;
  for (std::size_t k = 1; k < s.costs.ms.size(); ++k)
    if (s.costs.ms[k] > s.costs.ms[top]) top = k;
  if (s.preempted > 0 && s.offCpu > s.costs.ms[top]) return "preempted";
  return dome::sdl::kCostNames[top];
}

void Report(const char* name, const Pass& p) {
  std::printf(
      "%-5s frames=%zu p50=%.3fms p90=%.3fms p99=%.3fms max=%.3fms first=%.1fms drawn=%d view-builds=%d decodes=%d "
      "waits=%d held=%d end=%s\n",
      name, p.ms.size(), Percentile(p.ms, 0.5), Percentile(p.ms, 0.9), Percentile(p.ms, 0.99), Percentile(p.ms, 1.0),
      p.first, p.drawn, p.baseBuilds, p.decodes, p.waits, p.held, p.endScreen.c_str());
  std::printf("      processor %.2fs (the loop %.2fs), minor faults %ld, pictures shown %zu, decodes per picture %.2f\n",
              p.cpuSeconds, p.loopCpuSeconds, p.minorFaults, p.shown.size(),
              p.shown.empty() ? 0.0 : static_cast<double>(p.decodes) / static_cast<double>(p.shown.size()));
  // Slow frames by what took most of their time: how many, their median and
  // longest, and the mean of each kind of work in them.
  std::map<std::string, std::vector<const Slow*>> by;
  for (const Slow& s : p.slow) by[CauseOf(s)].push_back(&s);
  long preempted = std::count_if(p.slow.begin(), p.slow.end(), [](const Slow& s) { return s.preempted > 0; });
  std::printf("      over 2ms: %zu frames (%ld switched out by the system meanwhile); by cause:\n", p.slow.size(),
              preempted);
  for (const auto& [cause, list] : by) {
    std::vector<double> ms;
    std::array<double, static_cast<std::size_t>(dome::sdl::Cost::kCount)> mean{};
    double off = 0;
    for (const Slow* s : list) {
      ms.push_back(s->ms);
      off += s->offCpu / static_cast<double>(list.size());
      for (std::size_t k = 0; k < mean.size(); ++k) mean[k] += s->costs.ms[k] / static_cast<double>(list.size());
    }
    std::printf("        %-10s %4zu  median %.2fms max %.2fms  mean:", cause.c_str(), list.size(), Percentile(ms, 0.5),
                Percentile(ms, 1.0));
    for (std::size_t k = 0; k < mean.size(); ++k)
      if (mean[k] >= 0.05) std::printf(" %s=%.2f", dome::sdl::kCostNames[k], mean[k]);
    std::printf(" off-cpu=%.2f\n", off);
  }
}

// One size, in this process: its passes, then a "row" line for the table.
int RunSize(const std::vector<dome::host::Command>& commands, const std::optional<std::string>& assets, int w, int h,
            int passes, bool paced, bool listSlow) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // the window's scaling
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  std::size_t peak = 0, budget = 0;
  int atOnce = 0;
  std::map<std::string, double> byThread;
  std::vector<Pass> done;
  {
    dome::sdl::GameArea area = dome::sdl::FitGameArea(w, h);
    // As the window's loop sets them up.
    dome::sdl::AssetRoots roots = dome::sdl::DefaultAssetRoots(assets);
    dome::sdl::NextPictures next = dome::sdl::ReadNextPictures(roots.Find("next_pictures.list"));
    dome::sdl::Decoder decoder(roots, 4);
    dome::sdl::PictureCache cache(r, decoder, dome::sdl::PictureBudget(area.w), {});
    for (int i = 0; i < passes; ++i) {
      done.push_back(Run(commands, next, surface, r, cache, area, paced, listSlow));
      Report(i == 0 ? "cold" : "warm", done.back());
    }
    peak = cache.PeakBytes();
    budget = cache.Budget();
    atOnce = decoder.MostAtWork();
    // While the decoders are still there to be counted (the painter's helpers
    // end with each pass: theirs is the rest).
    byThread = CpuByThread();
  }
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  double rss = static_cast<double>(ru.ru_maxrss) / 1024;
  std::printf("size=%dx%d picture-cache peak=%.1fMiB budget=%.0fMiB process peak RSS=%.1fMiB decodes at once=%d\n", w,
              h, static_cast<double>(peak) / (1 << 20), static_cast<double>(budget) / (1 << 20), rss, atOnce);
  const Pass& cold = done.front();
  const Pass& warm = done.back();
  // The processor time of the whole run (start-up and every pass), and the
  // decodes per picture shown of the passes together.
  const double cpu = ProcessUsage().cpu;
  int decodes = 0;
  std::size_t shown = 0;
  for (const Pass& p : done) {
    decodes += p.decodes;
    shown += p.shown.size();
  }
  double named = 0;
  std::printf("processor %.2fs in all, %.2fs a pass; by thread:", cpu, cpu / static_cast<double>(done.size()));
  for (const auto& [name, seconds] : byThread) {
    std::printf(" %s %.2fs", name.c_str(), seconds);
    named += seconds;
  }
  std::printf(", the painter's helpers and the rest %.2fs\n", cpu - named);
  std::printf("row %d %d %.2f %.2f %.1f %.2f %.1f %.0f %d %.2f %.2f\n", w, h, Percentile(warm.ms, 0.9),
              Percentile(warm.ms, 0.99), Percentile(warm.ms, 1.0), Percentile(cold.ms, 0.99), Percentile(cold.ms, 1.0),
              rss, cold.waits + warm.waits, cpu, shown ? static_cast<double>(decodes) / static_cast<double>(shown) : 0.0);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
  return 0;
}

// The window build itself replaying the script in a window of this size.
int RunInWindow(const std::string& script, const std::optional<std::string>& assets, int w, int h, long frames) {
  std::string store = "/tmp/dome_bench_" + std::to_string(getpid()) + ".db";
  dome::sdl::WindowOptions o;
  o.storePath = store;
  o.replayPath = script;
  o.assetsDir = assets;
  // The window closes when the replay ends: a frame count would cut the
  // chapter short whenever the loop runs a little faster than 60 a second.
  o.exitAfterReplay = true;
  o.exitAfterFrames = frames;
  int code = 0;
  {
    dome::sdl::DesktopGame game(o);
    if ((code = game.Open()) != 0) return code;
    SDL_SetWindowSize(game.Window(), w, h);
    auto t0 = Clock::now();
    while (game.Step()) {
    }
    code = game.Close();
    std::printf("window %dx%d: %ld frames in %.1fs, ended on %s\n", w, h, game.DrawnFrames(),
                std::chrono::duration<double>(Clock::now() - t0).count(), game.Manager().CurrentName().c_str());
  }
  std::remove(store.c_str());
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  const Usage used = ProcessUsage();
  std::printf("window process peak RSS=%.1fMiB processor %.2fs minor faults %ld\n",
              static_cast<double>(ru.ru_maxrss) / 1024, used.cpu, used.minorFaults);
  return code;
}

// Every size in a process of its own, so that each peak is that size's.
int RunTable(int argc, char** argv) {
  struct Row {
    int w, h;
    std::string line;
  };
  std::vector<Row> rows{{450, 800, {}}, {720, 1280, {}}, {1080, 1920, {}}};
  for (Row& row : rows) {
    int fds[2];
    if (pipe(fds) != 0) return 1;
    std::vector<std::string> args(argv, argv + argc);
    args.push_back("--size");
    args.push_back(std::to_string(row.w));
    args.push_back(std::to_string(row.h));
    std::vector<char*> cargs;
    for (std::string& a : args) cargs.push_back(a.data());
    cargs.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    pid_t pid = 0;
    if (posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, cargs.data(), environ) != 0) return 1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string out;
    char buf[4096];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    std::fputs(out.c_str(), stdout);
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
      if (line.rfind("row ", 0) == 0) row.line = line;
  }
  std::printf(
      "\n| size | p90 | p99 | max | cold p99 | cold max | process peak | waits | processor | decodes per picture |\n"
      "|---|---|---|---|---|---|---|---|---|---|\n");
  for (const Row& row : rows) {
    std::istringstream in(row.line);
    std::string word;
    int w = 0, h = 0, waits = 0;
    double p90 = 0, p99 = 0, max = 0, coldP99 = 0, coldMax = 0, rss = 0, cpu = 0, perPicture = 0;
    in >> word >> w >> h >> p90 >> p99 >> max >> coldP99 >> coldMax >> rss >> waits >> cpu >> perPicture;
    std::printf("| %d x %d | %.2f ms | %.2f ms | %.1f ms | %.2f ms | %.1f ms | %.0f MB | %d | %.2f s | %.2f |\n", row.w,
                row.h, p90, p99, max, coldP99, coldMax, rss * 1.048576, waits, cpu, perPicture);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);  // as the window build does
  if (argc < 2) {
    std::cerr << "usage: dome_frame_bench SCRIPT [--assets DIR] [--size W H] [--passes N] [--unpaced] [--slow]\n";
    return 2;
  }
  std::optional<std::string> assets;
  int w = 0, h = 0, passes = 2;
  bool paced = true, listSlow = false, window = false;
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--assets" && i + 1 < argc) assets = argv[++i];
    if (a == "--unpaced") paced = false;
    if (a == "--slow") listSlow = true;
    if (a == "--passes" && i + 1 < argc) passes = std::max(1, std::atoi(argv[++i]));
    if ((a == "--size" || a == "--window") && i + 2 < argc) {
      window = window || a == "--window";
      w = std::atoi(argv[++i]);
      h = std::atoi(argv[++i]);
    }
  }
  if (w <= 0 || h <= 0) return RunTable(argc, argv);
  // A bound only: twice the chapter's frames at 60 a second.
  if (window) return RunInWindow(argv[1], assets, w, h, 20000);
  std::ifstream in(argv[1]);
  auto parsed = dome::host::ParseScript(in);
  if (parsed.error) {
    std::cerr << "error: line " << parsed.error->line << ": " << parsed.error->message << '\n';
    return 2;
  }
  return RunSize(parsed.commands, assets, w, h, passes, paced, listSlow);
}
