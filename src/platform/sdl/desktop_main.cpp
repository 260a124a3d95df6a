// The desktop build's main loop: a resizable portrait window, the game area
// letterboxed at 9:16, one game frame per display refresh.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <ctime>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/headless_main.h"
#include "common/screen_manager.h"
#include "platform/headless/headless_platform.h"
#include "platform/sdl/desktop_ads.h"
#include "platform/sdl/desktop_services.h"
#include "platform/sdl/desktop_sound.h"
#include "platform/sdl/game_area.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/pointer.h"
#include "platform/sdl/session_script.h"
#include "platform/sdl/shot.h"
#include "platform/store/save_file.h"

namespace dome::sdl {
namespace {

constexpr float kMaxFrame = 0.1f;  // a stall never skips a fade
constexpr std::size_t kPictureBudget = std::size_t{192} << 20;

void Fail(const std::string& message) {
  std::cerr << "dome-escape: " << message << '\n';
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Dome Escape", message.c_str(), nullptr);
}

std::string DefaultStorePath() {
  char* dir = SDL_GetPrefPath("DomeEscape", "dome-escape");
  if (!dir) return "save.db";
  std::string path = std::string(dir) + "save.db";
  SDL_free(dir);
  return path;
}

// Owns what SDL hands out, released in reverse order.
struct SdlSession {
  bool video = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  ~SdlSession() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    Mix_Quit();
    if (video) SDL_Quit();
  }
};

// The session's script, written out whenever it grows, so a crash keeps it.
class RecordFile {
 public:
  RecordFile(std::string path, Recorder recorder) : path_(std::move(path)), recorder_(std::move(recorder)) {}
  Recorder& recorder() { return recorder_; }
  bool Save() {
    if (recorder_.Lines().size() == written_) return true;
    std::ofstream out(path_, std::ios::trunc);
    out << recorder_.Text();
    written_ = recorder_.Lines().size();
    return static_cast<bool>(out);
  }

 private:
  std::string path_;
  Recorder recorder_;
  std::size_t written_ = 0;
};

}  // namespace

int RunWindow(const app::Options& options) {
  // The store comes first. A damaged file is never written to: it is kept
  // beside itself under a dated name, the player is told, and a new game starts.
  std::string storePath = options.storePath ? *options.storePath : DefaultStorePath();
  OpenedSave opened = OpenSaveOrMoveAside(storePath, static_cast<std::int64_t>(std::time(nullptr)));
  std::unique_ptr<Store> store = std::move(opened.store);
  if (!opened.message.empty()) {
    std::cerr << "dome-escape: " << opened.message << '\n';
    // A box waits for the player; timed and replayed runs have nobody to press it.
    if (options.exitAfterFrames < 0 && !options.replayPath)
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Dome Escape", opened.message.c_str(), nullptr);
  }

  std::optional<Replay> replay;
  if (options.replayPath) {
    std::ifstream in(*options.replayPath);
    if (!in) {
      std::cerr << "dome-escape: cannot read script '" << *options.replayPath << "'\n";
      return 2;
    }
    headless::ParsedScript parsed = headless::ParseScript(in);
    if (parsed.error) {
      std::cerr << "error: line " << parsed.error->line << ": " << parsed.error->message << '\n';
      return 2;
    }
    replay.emplace(std::move(parsed.commands));
  }

  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Without a GPU (no DRI device: a server, Xvfb, many VMs) OpenGL would be
  // Mesa's CPU rasteriser, whose start-up alone costs about 100 ms; SDL's own
  // software renderer draws this game's few layers faster than that starts.
  // SDL_RENDER_DRIVER still chooses when set.
  std::error_code ec;
  if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER) && !std::filesystem::exists("/dev/dri", ec)) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  SdlSession sdl;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Fail(std::string("cannot open a window: ") + SDL_GetError());
    return 1;
  }
  sdl.video = true;

  int winH = 800;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) winH = std::min(winH, usable.h * 9 / 10);
  int winW = winH * 9 / 16;
  sdl.window = SDL_CreateWindow("Dome Escape", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, winW, winH,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!sdl.window) {
    Fail(std::string("cannot open a window: ") + SDL_GetError());
    return 1;
  }
  sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!sdl.renderer) sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_SOFTWARE);
  if (!sdl.renderer) {
    Fail(std::string("cannot draw in the window: ") + SDL_GetError());
    return 1;
  }
  double refresh = 60;
  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) refresh = mode.refresh_rate;

  auto areaNow = [&sdl] {
    int dw = 0, dh = 0;
    SDL_GetRendererOutputSize(sdl.renderer, &dw, &dh);
    return FitGameArea(dw, dh);
  };
  AssetRoots roots = DefaultAssetRoots(options.assetsDir);
  ReportOnce missingPicture("picture"), missingClip("sound clip");
  Decoder decoder(roots, 4);
  PictureCache cache(sdl.renderer, decoder, kPictureBudget, std::ref(missingPicture));
  // Decodes start at the drawing scale: the title's pictures are asked for
  // before the first frame, and a later scale change would decode them twice.
  cache.SetScale(static_cast<float>(areaNow().w) / 720.0f);
  DesktopPictures pictures;
  pictures.cache = &cache;

  Settings settings = app::LoadSettings(options, std::cerr);
  auto manager = std::make_unique<ScreenManager>();
  DesktopSounds sounds(roots, std::ref(missingClip));
  Stage stage(pictures);
  headless::Input input;
  // --trace prints the headless runner's "t=S log" and "t=S load" lines.
  headless::Trace trace(std::cout, [m = manager.get()] { return m->Now(); });
  trace.enabled = options.trace;
  TraceLog log(trace);
  if (options.trace) manager->onLoad = [&trace](const std::string& name) { trace.Event("load " + name); };
  SystemBrowser browser;
  DesktopAds ads(settings.ads);
  Services services{stage, sounds, input, *store, log, browser, ads, *manager, settings};
  // The screens end first: their controllers use every service above.
  struct EndScreens {
    std::unique_ptr<ScreenManager>& m;
    ~EndScreens() { m.reset(); }
  } endScreens{manager};
  RegisterGameScreens(*manager);
  manager->Attach(services);

  std::optional<RecordFile> record;
  if (options.recordPath) {
    GameArea a = areaNow();
    record.emplace(*options.recordPath, Recorder(a.w, a.h));
    if (!record->Save()) {
      Fail("cannot write the recording '" + *options.recordPath + "'");
      return 1;
    }
    ads.onRewardedClosed = [&record](bool rewarded) { record->recorder().AdEnded(rewarded); };
  }
  if (replay) ads.scripted = true;

  if (!manager->Begin(options.firstScreen)) {
    std::cerr << "dome-escape: the screen \"" << manager->MissingScreen() << "\" has no controller in this build\n";
    return 3;
  }

  Painter painter;
  PointerState pointer;
  std::deque<Release> releases;
  const Uint64 freq = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  long drawn = 0;
  bool running = options.exitAfterFrames != 0, minimised = false;
  int exitCode = 0;
  while (running) {
    Uint64 frameStart = SDL_GetPerformanceCounter();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) running = false;
      if (e.type == SDL_WINDOWEVENT) {
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN) minimised = true;
        if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
            e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
          minimised = false;
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
          painter.Invalidate();
      }
      if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) painter.Invalidate();
      if (auto r = ReadRelease(e, pointer)) releases.push_back(*r);
    }
    if (!running) break;
    if (minimised) {
      // Game time stands still until the window is back.
      SDL_WaitEventTimeout(nullptr, 100);
      last = SDL_GetPerformanceCounter();
      continue;
    }

    int dw = 0, dh = 0, ww = 1, wh = 1;
    SDL_GetRendererOutputSize(sdl.renderer, &dw, &dh);
    SDL_GetWindowSize(sdl.window, &ww, &wh);
    GameArea area = FitGameArea(dw, dh);
    input.width = area.w;
    input.height = area.h;

    Uint64 now = SDL_GetPerformanceCounter();
    float delta = std::min(static_cast<float>(static_cast<double>(now - last) / static_cast<double>(freq)), kMaxFrame);
    last = now;

    // One release per frame; more in the same frame wait for the next ones.
    FrameInput in;
    if (!releases.empty()) {
      Release r = releases.front();
      releases.pop_front();
      float px = r.normalised ? r.x * static_cast<float>(dw) : r.x * static_cast<float>(dw) / static_cast<float>(ww);
      float py = r.normalised ? r.y * static_cast<float>(dh) : r.y * static_cast<float>(dh) / static_cast<float>(wh);
      if (auto g = ToGamePixels(area, px, py)) {
        GamePoint ref = ToReference(area, *g);
        if (ads.Covering()) {
          ads.Release(ref.x, ref.y);
        } else if (!replay || replay->Done()) {
          in.released = true;
          in.x = ref.x;
          in.y = ref.y;
          if (Button* b = stage.ButtonAt(ref.x, ref.y)) in.clicked = b->Name();
        }
      }
    }

    std::optional<std::string> shotPath;
    if (replay && !replay->Done() && !ads.Covering()) {
      Replay::Step step = replay->Next(delta);
      for (const std::string& n : step.notes) std::cerr << "dome-escape: replay " << n << '\n';
      if (step.adReady) ads.scriptedReady = *step.adReady;
      if (step.adReward) ads.scriptedReward = *step.adReward;
      shotPath = step.shot;
      in = step.input;
      if (!in.clicked.empty()) {
        Button* b = stage.FindButton(in.clicked);
        if (!b || !b->Shown()) {
          std::cout << "ignored click " << in.clicked << '\n';
          in = {};
        } else {
          in.x = b->Area().CenterX();
          in.y = b->Area().CenterY();
        }
      }
      if (step.quit) running = false;
      if (replay->Done()) ads.scripted = false;
    }

    if (ads.Covering()) {
      ads.Tick(delta);
    } else if (running) {
      input.released = in.released;
      input.x = in.x * static_cast<float>(area.w) / 720.0f;
      input.y = in.y * static_cast<float>(area.h) / 1280.0f;
      input.clicked = in.clicked;
      manager->Frame(delta);
      input.released = false;
      input.clicked.clear();
      if (record) {
        record->recorder().Frame(delta, in);
        record->Save();
      }
      if (!manager->MissingScreen().empty()) {
        std::cerr << "dome-escape: the screen \"" << manager->MissingScreen()
                  << "\" has no controller in this build; closing\n";
        exitCode = 3;
        break;
      }
    }
    if (!running) break;

    // A frame that looks like the last one is not drawn: the window keeps it.
    double wall = static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(freq);
    if (painter.Draw(sdl.renderer, cache, stage, area, &ads, wall)) SDL_RenderPresent(sdl.renderer);
    ++drawn;
    if (shotPath) {
      std::string error;
      if (!RenderStageToPng(stage, area.w, area.h, roots, &ads, *shotPath, error))
        std::cerr << "dome-escape: shot: " << error << '\n';
    }
    if (options.exitAfterFrames > 0 && drawn >= options.exitAfterFrames) running = false;
    if (drawn == 1 && running && !sounds.OpenDevice())
      std::cerr << "dome-escape: no audio device (" << SDL_GetError() << "); playing silently\n";

    if (!running) break;
    // Without a working vsync the loop still keeps to the display's rate.
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / static_cast<double>(freq);
    double interval = 1.0 / refresh;
    if (spent < interval * 0.5) SDL_Delay(static_cast<Uint32>((interval - spent) * 1000.0));
  }

  // Closing the window is the application-quit notification.
  if (exitCode == 0) manager->Quit();
  if (record) {
    record->recorder().Quit();
    record->Save();
  }
  return exitCode;
}

}  // namespace dome::sdl

namespace dome::app {

int RunDesktop(const Options& options) { return sdl::RunWindow(options); }

}  // namespace dome::app
