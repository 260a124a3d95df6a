#include "backends/sdl/desktop_game.h"

#include <SDL_image.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "util/echo.h"
#include "host/exit_codes.h"
#include "host/save_report.h"
#include "backends/sdl/desktop_texts.h"
#include "backends/sdl/message_box.h"
#include "backends/sdl/overlay_painter.h"
#include "backends/sdl/shot.h"
#include "backends/sdl/volume_indicator.h"
#include "util/whole_file.h"
#include "store/memory_store.h"
#include "store/save_file.h"

namespace dome::sdl {
namespace {

constexpr float kMaxFrame = 0.1f;  // a stall never skips a fade

void Fail(const std::string& why) {
  std::cerr << "dome-escape: " << why << '\n';
  ShowBox(SDL_MESSAGEBOX_ERROR, texts::NoWindow(why, texts::LocaleIsJapanese()));
}

// SDL's preference folder by the XDG rules ($XDG_DATA_HOME only when it is
// an absolute path, else ~/.local/share), made when missing.
std::string DefaultStorePath() {
  namespace fs = std::filesystem;
  fs::path base;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  if (xdg && *xdg && fs::path(xdg).is_absolute())
    base = xdg;
  else if (home && *home && fs::path(home).is_absolute())
    base = fs::path(home) / ".local" / "share";
  else
    return "save.db";
  fs::path dir = base / "DomeEscape" / "dome-escape";
  std::error_code ec;
  // Folders made here are the player's alone, as SDL made them.
  for (const fs::path& d : {base / "DomeEscape", dir})
    if (fs::create_directories(d, ec)) fs::permissions(d, fs::perms::owner_all, fs::perm_options::replace, ec);
  return (dir / "save.db").string();
}

double Seconds(Uint64 ticks, Uint64 freq) { return static_cast<double>(ticks) / static_cast<double>(freq); }

}  // namespace

SdlSession::~SdlSession() {
  if (hand) SDL_FreeCursor(hand);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  Mix_Quit();
  if (video) SDL_Quit();
}

DesktopGame::DesktopGame(WindowOptions options)
    : options_(std::move(options)), trace_(std::cout, [this] { return manager_->Now(); }) {}

DesktopGame::~DesktopGame() {
  // The screens end first: their controllers use every service below them.
  manager_.reset();
}

GameArea DesktopGame::AreaNow() const {
  int dw = 0, dh = 0;
  SDL_GetRendererOutputSize(sdl_.renderer, &dw, &dh);
  return FitGameArea(dw, dh);
}

bool DesktopGame::Interactive() const {
  // A box waits for the player; timed and replayed runs have nobody to press it.
  return options_.exitAfterFrames < 0 && !options_.replayPath;
}

int DesktopGame::Open() {
  // Each step reports its own failure; the first one that fails ends the start.
  for (int (DesktopGame::*step)() :
       {&DesktopGame::ReadCommandLineFiles, &DesktopGame::OpenStore, &DesktopGame::OpenVideo,
        &DesktopGame::LoadPicturesAndSounds, &DesktopGame::StartScreens}) {
    const int code = (this->*step)();
    if (code != kContinue) return code;
  }
  return 0;
}

int DesktopGame::ReadCommandLineFiles() {
  // A recording that cannot be written is a mistake on the command line:
  // said at once, before the save is touched or a window opens.
  if (options_.recordPath) {
    std::string error;
    if (!WriteWholeFile(*options_.recordPath, "", error)) {
      std::cerr << "dome-escape: --record: " << error << '\n';
      return host::kExitScriptError;
    }
  }
  // A recording to replay is read and checked before the save is touched.
  if (options_.replayPath) {
    std::string error;
    std::optional<std::string> text = ReadRecording(*options_.replayPath, error);
    if (!text) {
      std::cerr << "dome-escape: " << error << '\n';
      return host::kExitScriptError;
    }
    host::ParsedScript parsed = host::ParseScript(*text);
    if (parsed.error) {
      std::cerr << "error: line " << parsed.error->line << ": " << parsed.error->message << '\n';
      return host::kExitScriptError;
    }
    replay_.emplace(std::move(parsed.commands), &stage_);
  }
  return kContinue;
}

int DesktopGame::OpenStore() {
  // A damaged file is never written to: it is kept
  // beside itself under a dated name, the player is told, and a new game
  // starts. A save in use, locked or read-only, and a file not ours, stop
  // the game with the file left as it is.
  // A replay plays on a store in memory unless --store names one: replaying a
  // recording must not change the player's own game.
  OpenedSave opened;
  std::string storePath;
  if (options_.replayPath && !options_.storePath) {
    opened.store = std::make_unique<MemoryStore>();
    opened.persistent = false;
  } else {
    storePath = options_.storePath ? *options_.storePath : DefaultStorePath();
    opened = OpenSaveOrMoveAside(storePath, static_cast<std::int64_t>(std::time(nullptr)));
  }
  store_ = std::move(opened.store);
  // A second start on a save whose window is open brings that window to the
  // front and ends without a word.
  if (opened.refused && opened.problem == StoreProblem::InUse && AskRunningWindow(storePath)) return host::kExitOk;
  if (!opened.message.empty()) {
    std::cerr << "dome-escape: " << opened.message << '\n';
    if (Interactive())
      ShowBox(opened.refused ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_WARNING,
              texts::ForOpenedSave(opened, storePath, texts::LocaleIsJapanese()));
  }
  if (opened.refused) return host::kExitStoreError;
  if (opened.persistent) listener_.emplace(storePath);
  return kContinue;
}

int DesktopGame::OpenVideo() {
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
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Fail(std::string("cannot open a window: ") + SDL_GetError());
    return 1;
  }
  sdl_.video = true;
  // SDL fills its table of processor features on first use, unguarded. The
  // picture decoders' first blits and the audio start-up (which picks its
  // sample converters from that table once) would race for it: the loser saw
  // a half-filled table, got no converters, and every clip failed to load.
  // Filled here, before any thread starts, it is read-only from then on.
  (void)SDL_HasSSE2();

  LoadWindowState();
  sdl_.window = OpenWindow();
  if (!sdl_.window) {
    Fail(std::string("cannot open a window: ") + SDL_GetError());
    return 1;
  }
  sdl_.renderer = SDL_CreateRenderer(sdl_.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!sdl_.renderer) sdl_.renderer = SDL_CreateRenderer(sdl_.window, -1, SDL_RENDERER_SOFTWARE);
  if (!sdl_.renderer) {
    Fail(std::string("cannot draw in the window: ") + SDL_GetError());
    return 1;
  }
  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) refresh_ = mode.refresh_rate;
  return kContinue;
}

int DesktopGame::LoadPicturesAndSounds() {
  if (options_.assetsDir) {
    std::string problem = AssetsDirProblem(*options_.assetsDir);
    if (!problem.empty()) std::cerr << "dome-escape: " << problem << "; using the built-in pictures and sounds\n";
  }
  roots_ = DefaultAssetRoots(options_.assetsDir);
  decoder_ = std::make_unique<Decoder>(roots_, 4, threadStart_);
  painter_.SetThreadStart(threadStart_);
  decoder_->onDamaged = std::ref(damaged_);
  SetIcon();
  cache_ = std::make_unique<PictureCache>(sdl_.renderer, *decoder_, PictureBudget(AreaNow().w),
                                          std::ref(missingPicture_));
  // Decodes start at the drawing scale: the title's pictures are asked for
  // before the first frame, and a later scale change would decode them twice.
  cache_->SetScale(static_cast<float>(AreaNow().w) / 720.0f);
  pictures_.cache = cache_.get();
  ahead_.emplace(ReadNextPictures(roots_.Find("next_pictures.list")));
  for (const host::CueKind& k : host::CueKinds()) cache_->Prefetch(std::string(k.picture));

  sounds_ = std::make_unique<DesktopSounds>(roots_, std::ref(missingClip_));
  sounds_->SetMaster(windowState_.volume, windowState_.muted);
  if (options_.settingsProblems) filesNotice_.Due();
  sounds_->onMuted = [this](bool muted) {
    if (muted != windowState_.muted) ChangeVolume(0, true);
  };
  return kContinue;
}

int DesktopGame::StartScreens() {
  cues_.enabled = options_.settings.soundCues;
  cueSounds_ = std::make_unique<host::CueSounds>(*sounds_, cues_);
  trace_.enabled = options_.trace;
  manager_->onLoad = [this](const std::string& name) {
    cues_.Clear();
    trace_.Event("load " + name);  // printed with --trace only
  };
  ads_ = std::make_unique<DesktopAds>(options_.settings.ads);
  services_ = std::make_unique<Services>(
      Services{stage_, *cueSounds_, input_, *store_, log_, browser_, *ads_, *manager_, options_.settings});
  RegisterGameScreens(*manager_);
  manager_->Attach(*services_);

  if (options_.recordPath) {
    GameArea a = AreaNow();
    record_.emplace(*options_.recordPath, host::Recorder(a.w, a.h));
    if (!record_->Save()) {
      std::cerr << "dome-escape: --record: " << record_->Error() << '\n';
      return host::kExitSaveFailed;
    }
    ads_->onRewardedClosed = [this](bool rewarded) { record_->recorder().AdEnded(rewarded); };
  }
  if (replay_) ads_->scripted = true;

  if (!manager_->Begin(options_.firstScreen)) {
    std::cerr << "dome-escape: the screen \"" << Echo(manager_->MissingScreen())
              << "\" has no controller in this build\n";
    return host::kExitNoController;
  }
  opened_ = true;
  freq_ = SDL_GetPerformanceFrequency();
  last_ = SDL_GetPerformanceCounter();
  running_ = options_.exitAfterFrames != 0;
  // A game that starts muted says so once, or the silence looks like a fault.
  if (windowState_.muted) volumeChangedAt_ = Seconds(last_, freq_);
  return kContinue;
}

std::optional<host::RefPoint> DesktopGame::ToReferencePoint(const Release& r) const {
  int dw = 0, dh = 0, ww = 1, wh = 1;
  SDL_GetRendererOutputSize(sdl_.renderer, &dw, &dh);
  SDL_GetWindowSize(sdl_.window, &ww, &wh);
  GameArea area = FitGameArea(dw, dh);
  float px = r.normalised ? r.x * static_cast<float>(dw) : r.x * static_cast<float>(dw) / static_cast<float>(ww);
  float py = r.normalised ? r.y * static_cast<float>(dh) : r.y * static_cast<float>(dh) / static_cast<float>(wh);
  auto g = ToGamePixels(area, px, py);
  if (!g) return std::nullopt;
  GamePoint ref = ToReference(area, *g);
  return host::RefPoint{ref.x, ref.y};
}

void DesktopGame::QueueRelease(const Release& r) {
  if (auto p = ToReferencePoint(r)) releases_.Push(*p);
}

void DesktopGame::HandleEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) running_ = false;
    if (e.type == SDL_WINDOWEVENT) OnWindowEvent(e.window);
    if (e.type == SDL_KEYDOWN) OnKey(e.key);
    if (e.type == SDL_MOUSEMOTION && e.motion.which != SDL_TOUCH_MOUSEID)
      pointerAt_ = ToReferencePoint({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), false});
    if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) painter_.Invalidate();
    if (auto r = ReadRelease(e, pointer_)) QueueRelease(*r);
  }
  if (listener_ && listener_->Asked()) ComeToTheFront();
  UpdatePause();
}

host::FrameInput DesktopGame::TakeInput() {
  // One release per frame; more in the same frame wait for the next ones.
  host::FrameInput in;
  if (auto p = releases_.Pop()) {
    if (ads_->Covering())
      ads_->Release(p->x, p->y);
    else if (!replay_)
      in = host::ReleaseAt(stage_, *p);
  }
  return in;
}

void DesktopGame::ReplayStep(host::FrameInput& in) {
  if (!replay_ || ads_->Covering()) return;
  host::Replay::Step step = replay_->Next(delta_);
  for (const std::string& n : step.notes) std::cerr << "dome-escape: replay " << n << '\n';
  if (step.adReady) ads_->scriptedReady = *step.adReady;
  if (step.adReward) ads_->scriptedReward = *step.adReward;
  if (step.hotspots) replayHotspots_ = *step.hotspots;
  shotPath_ = step.shot;
  in = step.input;
  if (!in.clicked.empty()) {
    Button* b = stage_.FindButton(in.clicked);
    if (!b || !b->Shown()) {
      std::cout << "ignored click " << Echo(in.clicked) << '\n';
      in = {};
    } else {
      in.x = b->Area().CenterX();
      in.y = b->Area().CenterY();
    }
  }
  // A recording ends with the window's closing; replayed, that ends the
  // replay and the window is the player's, unless the run is to end with it.
  if (step.quit || replay_->Done()) {
    replay_.reset();
    ads_->scripted = false;
    if (options_.exitAfterReplay) running_ = false;
  }
}

void DesktopGame::Frame(const host::FrameInput& in) {
  if (ads_->Covering()) {
    ads_->Tick(delta_);
    return;
  }
  if (!running_) return;
  if (in.released) cues_.Released(in.x, in.y);
  host::StepFrame(*manager_, input_, in, delta_);
  filesNotice_.AfterFrame(stage_, *store_, manager_->Now());
  if (record_) {
    record_->recorder().Frame(delta_, in);
    SaveRecording();
  }
  if (!manager_->MissingScreen().empty()) {
    std::cerr << "dome-escape: the screen \"" << Echo(manager_->MissingScreen())
              << "\" has no controller in this build; closing\n";
    exitCode_ = host::kExitNoController;
    running_ = false;
  }
}

host::Overlay DesktopGame::OverlayNow() {
  bool held = (HotspotsHeld(pointer_) || replayHotspots_) && options_.settings.hotspots && !ads_->Covering();
  return host::OverlayNow(cues_, manager_->Current(), held);
}

void DesktopGame::Draw() {
  // A frame that looks like the last one is not drawn: the window keeps it.
  double wall = Seconds(SDL_GetPerformanceCounter(), freq_);
  // The cues and the volume panel lie over the game: while either shows (and
  // once after, to draw it away), their places are drawn again each frame.
  host::Overlay overlay = OverlayNow();
  Overlying over = OverlyingOf(*cache_, overlay, area_);
  if (OverlayShown(wall)) {
    over.rects.push_back(VolumeIndicatorRect(area_));
    over.look.clear();  // the panel fades by the wall clock: drawn every frame
    over.draw = [this, wall, cues = std::move(over.draw)](SDL_Renderer* r, SDL_Surface* surface) {
      if (cues) cues(r, surface);
      DrawOverlays(wall);
    };
  }
  bool drew = painter_.Draw(sdl_.renderer, *cache_, stage_, area_, ads_.get(), &over);
  if (drew) SDL_RenderPresent(sdl_.renderer);
  ++drawn_;
  ahead_->AfterFrame(stage_, *cache_, area_, drew, over.pictures);
  if (shotPath_) {
    std::string error;
    if (!RenderStageToPng(stage_, area_.w, area_.h, roots_, ads_.get(), *shotPath_, error, &shotDamaged_, &overlay))
      std::cerr << "dome-escape: shot: " << error << '\n';
    shotPath_.reset();
  }
  if (options_.exitAfterFrames > 0 && drawn_ >= options_.exitAfterFrames) running_ = false;
  if (drawn_ == 1 && running_ && !sounds_->OpenDevice())
    std::cerr << "dome-escape: no audio device (" << SDL_GetError() << "); playing silently\n";
}

void DesktopGame::Pace() {
  // Without a working vsync the loop still keeps to the display's rate.
  double spent = Seconds(SDL_GetPerformanceCounter() - frameStart_, freq_);
  double interval = 1.0 / refresh_;
  if (spent < interval * 0.5) SDL_Delay(static_cast<Uint32>((interval - spent) * 1000.0));
}

bool DesktopGame::Step() {
  if (!running_) return false;
  frameStart_ = SDL_GetPerformanceCounter();
  HandleEvents();
  if (!running_) return false;
  if (Paused()) {
    // Game time (and sound) stand still until the window is back.
    SDL_WaitEventTimeout(nullptr, 100);
    last_ = SDL_GetPerformanceCounter();
    return true;
  }
  area_ = AreaNow();
  input_.width = area_.w;
  input_.height = area_.h;
  Uint64 now = SDL_GetPerformanceCounter();
  delta_ = std::min(static_cast<float>(Seconds(now - last_, freq_)), kMaxFrame);
  last_ = now;

  host::FrameInput in = TakeInput();
  ReplayStep(in);
  Frame(in);
  if (!running_) return false;
  UpdateCursor();
  Draw();
  if (!running_) return false;
  Pace();
  return true;
}

void DesktopGame::SaveRecording() {
  const bool wasFailing = !record_->Error().empty();
  if (record_->Save()) {
    if (wasFailing) std::cerr << "dome-escape: the recording is written again\n";
    return;
  }
  // Told once per run of failures; the lines stay in memory for the next try.
  if (!wasFailing)
    std::cerr << "dome-escape: the recording could not be written (" << record_->Error()
              << "); it is tried again with the next input\n";
  recordFailed_ = true;
}

int DesktopGame::Close() {
  if (!opened_) return exitCode_;
  opened_ = false;
  // Closing the window is the application-quit notification.
  if (exitCode_ == 0) manager_->Quit();
  std::ostringstream told;
  if (!host::FinishSaves(*store_, told)) {
    std::cerr << told.str();
    // A box only when progress is lost: failures that a later save made
    // good were told in the game as they happened.
    if (Interactive() && !store_->Finish())
      ShowBox(SDL_MESSAGEBOX_WARNING, texts::SavesFailed(texts::PlayerIsJapanese(*store_)));
    if (exitCode_ == 0) exitCode_ = host::kExitSaveFailed;
  }
  SaveWindowStateFile();
  if (record_) {
    record_->recorder().Quit();
    if (!record_->Save()) {
      std::cerr << "dome-escape: the recording could not be written: " << record_->Error() << '\n';
      if (exitCode_ == 0) exitCode_ = host::kExitSaveFailed;
    } else if (recordFailed_) {
      std::cerr << "dome-escape: the recording failed for a while; the file now holds all of it\n";
      if (exitCode_ == 0) exitCode_ = host::kExitSaveFailed;
    }
  }
  return exitCode_;
}

void DesktopGame::Leave() {
  manager_.reset();
  if (sounds_) sounds_->Halt();
  if (sdl_.window) SDL_HideWindow(sdl_.window);
  // The socket goes before the lock, so a start that finds no window to ask
  // finds the save free soon after.
  listener_.reset();
  store_.reset();
}

int RunWindow(WindowOptions options) {
  // On the heap: the process ends without taking it down.
  auto game = std::make_unique<DesktopGame>(std::move(options));
  if (int code = game->Open(); code != 0) return code;
  while (game->Step()) {
  }
  int code = game->Close();
  game->Leave();
  // An orderly teardown from here on only delays the end: closing the audio
  // device waits out two buffers in SDL's audio thread, SDL_Quit disconnects
  // from the sound server, the input method and the display, the decoder
  // threads are joined, and the libraries (the GL driver among them) unload.
  // Nothing of it is kept, and on some desktops it took seconds after the
  // window was gone.
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  std::_Exit(code);
}

}  // namespace dome::sdl
