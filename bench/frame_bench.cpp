// Composition + frame time over a replayed script, the way the window draws
// (software renderer onto an XRGB surface like an X11 window's, the default
// window's game area, frames that look like the last one not drawn again),
// twice: first with a cold picture cache, then with every picture seen once.
// Prints percentiles, how many frames were drawn and how often the composed
// view was rebuilt, the picture cache's peak and the process's peak memory.
//
//   dome_frame_bench SCRIPT [--assets DIR] [--size W H] [--unpaced] [--slow]
//
// --slow lists every frame over 2 ms with what lay over the composed view.
// Paced (the default) each pass takes the script's game time; --unpaced runs
// frames back to back and decodes a picture not yet cached on the frame path.
#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/headless/runner.h"
#include "platform/sdl/painter.h"
#include "platform/store/memory_store.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Pass {
  std::vector<double> ms;  // one per frame
  std::string endScreen;
  int drawn = 0, baseBuilds = 0, decodes = 0;
  // Frames over 2 ms, and among them those that rebuilt the composed view,
  // took over newly decoded pictures or blended a fade in memory.
  int slow = 0, slowBuilds = 0, slowAdopts = 0, slowVeiled = 0;
};

// Runs the script, timing each frame's logic (composition included) and drawing.
Pass Run(const std::vector<dome::host::Command>& commands, SDL_Renderer* r, dome::sdl::PictureCache& cache,
         const dome::sdl::GameArea& area, bool paced, bool listSlow) {
  using K = dome::host::Command::Kind;
  dome::MemoryStore store;
  std::ostringstream sink;
  dome::headless::Runner runner(store, {}, sink, sink);
  dome::sdl::Painter painter;
  Pass pass;
  int decodesBefore = cache.Decodes();
  if (!runner.Begin()) return pass;
  // `step` runs one game frame.
  auto frame = [&](auto&& step) {
    auto t0 = Clock::now();
    int builds = painter.BaseBuilds(), decodes = cache.Decodes(), veiled = painter.VeiledFrames();
    step();
    // Unpaced, a frame never waits for a decode: each counts as a second later.
    double now = paced ? std::chrono::duration<double>(t0.time_since_epoch()).count()
                       : static_cast<double>(pass.ms.size());
    if (painter.Draw(r, cache, runner.stage(), area, nullptr, now)) {
      SDL_RenderPresent(r);
      ++pass.drawn;
    }
    pass.ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    if (pass.ms.back() > 2.0) {
      ++pass.slow;
      pass.slowBuilds += painter.BaseBuilds() != builds;
      pass.slowAdopts += cache.Decodes() != decodes;
      pass.slowVeiled += painter.VeiledFrames() != veiled;
      if (listSlow) {
        std::printf("  slow frame %zu: %.3fms%s%s%s over:", pass.ms.size() - 1, pass.ms.back(),
                    painter.BaseBuilds() != builds ? " built" : "", cache.Decodes() != decodes ? " adopted" : "",
                    painter.VeiledFrames() != veiled ? " veiled" : "");
        for (const auto& l : dome::sdl::LookOf(runner.stage(), area, nullptr).over)
          std::printf(" %s@%d", l.picture.c_str(), l.alpha);
        std::printf("\n");
      }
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
  pass.endScreen = runner.manager().CurrentName();
  pass.baseBuilds = painter.BaseBuilds();
  pass.decodes = cache.Decodes() - decodesBefore;
  return pass;
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  std::size_t i = std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
  return v[i];
}

void Report(const char* name, const Pass& p) {
  std::printf("%-5s frames=%zu p50=%.3fms p90=%.3fms p99=%.3fms max=%.3fms drawn=%d view-builds=%d decodes=%d end=%s\n",
              name, p.ms.size(), Percentile(p.ms, 0.5), Percentile(p.ms, 0.9), Percentile(p.ms, 0.99),
              Percentile(p.ms, 1.0), p.drawn, p.baseBuilds, p.decodes, p.endScreen.c_str());
  std::printf("      over 2ms: %d frames (%d rebuilt the view, %d took over decoded pictures, %d blended a fade)\n",
              p.slow, p.slowBuilds, p.slowAdopts, p.slowVeiled);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: dome_frame_bench SCRIPT [--assets DIR] [--size W H] [--unpaced] [--slow]\n";
    return 2;
  }
  std::optional<std::string> assets;
  int w = 450, h = 800;
  bool paced = true, listSlow = false;
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--assets" && i + 1 < argc) assets = argv[++i];
    if (a == "--unpaced") paced = false;
    if (a == "--slow") listSlow = true;
    if (a == "--size" && i + 2 < argc) {
      w = std::atoi(argv[++i]);
      h = std::atoi(argv[++i]);
    }
  }
  std::ifstream in(argv[1]);
  auto parsed = dome::host::ParseScript(in);
  if (parsed.error) {
    std::cerr << "error: line " << parsed.error->line << ": " << parsed.error->message << '\n';
    return 2;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  std::size_t peak = 0, budget = 0;
  {
    dome::sdl::Decoder decoder(dome::sdl::DefaultAssetRoots(assets), 4);
    dome::sdl::PictureCache cache(r, decoder, std::size_t{192} << 20, {});
    dome::sdl::GameArea area = dome::sdl::FitGameArea(w, h);
    Report("cold", Run(parsed.commands, r, cache, area, paced, listSlow));
    Report("warm", Run(parsed.commands, r, cache, area, paced, listSlow));
    peak = cache.PeakBytes();
    budget = cache.Budget();
  }
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  std::printf("size=%dx%d picture-cache peak=%.1fMiB budget=%.0fMiB process peak RSS=%.1fMiB\n", w, h,
              static_cast<double>(peak) / (1 << 20), static_cast<double>(budget) / (1 << 20),
              static_cast<double>(ru.ru_maxrss) / 1024);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
  return 0;
}
