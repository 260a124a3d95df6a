// The desktop build's game loop: a resizable portrait window, the game area
// letterboxed at 9:16, one game frame per display refresh. The loop is split
// into its steps so that one turn of it can be driven from outside: a test
// runs frames with SDL's dummy video driver, without a real window.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/screen_manager.h"
#include "common/services.h"
#include "common/settings.h"
#include "host/cue_board.h"
#include "host/frame_step.h"
#include "host/overlay.h"
#include "host/pointer_queue.h"
#include "host/record_replay.h"
#include "host/trace.h"
#include "backends/sdl/desktop_ads.h"
#include "backends/sdl/desktop_services.h"
#include "backends/sdl/desktop_sound.h"
#include "backends/sdl/files_notice.h"
#include "backends/sdl/game_area.h"
#include "backends/sdl/painter.h"
#include "backends/sdl/picture_cache.h"
#include "backends/sdl/pictures_ahead.h"
#include "backends/sdl/pointer.h"
#include "backends/sdl/record_file.h"
#include "backends/sdl/thread_start.h"
#include "backends/sdl/single_instance.h"
#include "backends/sdl/window_state.h"

namespace dome {
class Store;
}

namespace dome::sdl {

struct WindowOptions {
  std::optional<std::string> storePath;  // default: save.db in SDL's preference folder
  std::string firstScreen = "Title";
  bool trace = false;
  Settings settings;
  std::optional<std::string> assetsDir;
  std::optional<std::string> recordPath;
  std::optional<std::string> replayPath;
  bool exitAfterReplay = false;  // the replay's end (or its quit) closes the window
  long exitAfterFrames = -1;  // close after this many drawn frames
  // window.conf in the settings folder: size, position, fullscreen, volume.
  std::optional<std::string> windowStatePath;
  std::optional<bool> fullscreen;  // --fullscreen / --windowed over the remembered state
  bool settingsProblems = false;   // the settings file had lines it could not read
};

// Owns what SDL hands out, released in reverse order.
struct SdlSession {
  bool video = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Cursor* hand = nullptr;
  SdlSession() = default;
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
  ~SdlSession();
};

class DesktopGame {
 public:
  explicit DesktopGame(WindowOptions options);
  ~DesktopGame();
  DesktopGame(const DesktopGame&) = delete;
  DesktopGame& operator=(const DesktopGame&) = delete;

  // How the window's worker threads start (before Open): fewer than asked
  // for, or none, make a slower game, never a failed one.
  void SetThreadStart(ThreadStart start) { threadStart_ = std::move(start); }

  // Opens the save (with --replay and no --store: one in memory), the window
  // and its renderer, and starts the first screen.
  // 0 when the game runs; otherwise the exit code, the reason reported.
  int Open();
  // One turn of the loop: events, then (unless the window is minimised) the
  // replay's step, the game frame, the drawing and the pacing. False once the
  // game has ended.
  bool Step();
  // The application-quit notification (every screen saves) unless the game
  // ended by a fault, and the recording's last line. Returns the exit code.
  int Close();
  // After Close: silences the sound, hides the window and closes the save,
  // the last steps whose effects outlive the process. What is left (the
  // audio thread's drain, the decoder threads, SDL's and the libraries'
  // teardown) the system reclaims faster than an orderly shutdown does.
  void Leave();

  // The steps of Step, in their order.
  void HandleEvents();
  // The game frame's input: the next queued release, or the replay's.
  host::FrameInput TakeInput();
  void ReplayStep(host::FrameInput& in);
  void Frame(const host::FrameInput& in);
  void Draw();
  void Pace();

  bool Running() const { return running_; }
  ScreenManager& Manager() { return *manager_; }
  Stage& GameStage() { return stage_; }
  SDL_Window* Window() { return sdl_.window; }
  long DrawnFrames() const { return drawn_; }
  const DesktopAds& Ads() const { return *ads_; }

  // The window's own state (desktop_window.cpp).
  bool Fullscreen() const;
  void ToggleFullscreen();
  // Game time and sound stand still: minimised or hidden, or (a setting)
  // without the keyboard focus.
  bool Paused() const { return minimised_ || (options_.settings.pauseWhenUnfocused && !focused_); }
  int Volume() const { return windowState_.volume; }
  bool Muted() const { return windowState_.muted; }
  bool HandCursor() const { return handShown_; }
  bool VolumePanelShown() const;
  bool AdCovering() const { return ads_ && ads_->Covering(); }

 private:
  // The steps of Open, in their order: each returns kContinue, or the exit
  // code with the reason reported (0 where another window takes the start).
  static constexpr int kContinue = -1;
  int ReadCommandLineFiles();  // the recording to write, the one to replay
  int OpenStore();
  int OpenVideo();  // SDL, the window and its renderer
  int LoadPicturesAndSounds();
  int StartScreens();

  GameArea AreaNow() const;
  // Whether someone may be there to press a message box.
  bool Interactive() const;
  void SaveRecording();
  // The cues, and the hotspots while the player (or the replay) holds for them.
  host::Overlay OverlayNow();
  // A window or touch position in reference coordinates, if it lies on the
  // game area.
  std::optional<host::RefPoint> ToReferencePoint(const Release& r) const;
  void QueueRelease(const Release& r);

  // desktop_window.cpp: the window's size and place, keys, volume, pause,
  // pointer shape.
  void LoadWindowState();
  SDL_Window* OpenWindow();
  void CaptureWindowState();   // the window as it is now into windowState_
  void SaveWindowStateFile();  // and into window.conf (when the game closes)
  void OnKey(const SDL_KeyboardEvent& key);
  void OnWindowEvent(const SDL_WindowEvent& e);
  void ChangeVolume(int step, bool toggleMute);
  void DrawOverlays(double wall);
  bool OverlayShown(double wall) const;
  void UpdatePause();
  void UpdateCursor();
  void SetIcon();
  void ComeToTheFront();  // another start on this save asked for the window
  std::vector<Rect> CurrentRegions();

  WindowOptions options_;
  std::unique_ptr<Store> store_;
  std::optional<host::Replay> replay_;
  SdlSession sdl_;
  double refresh_ = 60;
  AssetRoots roots_;
  ReportOnce missingPicture_{"picture"}, missingClip_{"sound clip"};
  ReportDamage damaged_, shotDamaged_;  // the window's decoder, the shots' own
  std::unique_ptr<Decoder> decoder_;
  std::unique_ptr<PictureCache> cache_;
  std::optional<PicturesAhead> ahead_;
  DesktopPictures pictures_;
  std::unique_ptr<ScreenManager> manager_ = std::make_unique<ScreenManager>();
  std::unique_ptr<DesktopSounds> sounds_;
  host::CueBoard cues_{[this] { return manager_->Now(); }};
  std::unique_ptr<host::CueSounds> cueSounds_;
  bool replayHotspots_ = false;    // the replay's `hotspots on`
  Stage stage_{pictures_};
  host::PointerInput input_;
  // --trace prints the headless runner's "t=S log" and "t=S load" lines.
  host::Trace trace_;
  TraceLog log_{trace_};
  SystemBrowser browser_;
  std::unique_ptr<DesktopAds> ads_;
  std::unique_ptr<Services> services_;
  std::optional<RecordFile> record_;
  Painter painter_;
  ThreadStart threadStart_;
  PointerState pointer_;
  host::PointerQueue releases_;
  Uint64 freq_ = 1, last_ = 0, frameStart_ = 0;
  float delta_ = 0;
  GameArea area_;
  long drawn_ = 0;
  bool running_ = false, minimised_ = false, opened_ = false;
  bool focused_ = true, pausedNow_ = false;
  WindowState windowState_;
  double volumeChangedAt_ = -1e9;  // wall seconds
  std::optional<host::RefPoint> pointerAt_;  // the mouse over the game area
  bool handShown_ = false;
  std::optional<std::string> shotPath_;
  std::optional<InstanceListener> listener_;
  FilesNotice filesNotice_;
  int exitCode_ = 0;
  bool recordFailed_ = false;
};

// Plays in a window until it is closed, then ends the process at once with
// the exit code (everything is saved by then); returns only when the game
// could not start, with its exit code.
int RunWindow(WindowOptions options);

}  // namespace dome::sdl
