// The browser build's game: the real logic on the page's canvas, sound and
// storage, one game frame per animation frame. The page calls in (web_main)
// with its events; nothing here blocks, as the page's thread must not.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/screen_manager.h"
#include "common/services.h"
#include "common/settings.h"
#include "host/cue_board.h"
#include "host/frame_step.h"
#include "host/overlay.h"
#include "host/pointer_queue.h"
#include "host/record_replay.h"
#include "backends/web/draw_list.h"
#include "backends/web/web_ads.h"
#include "backends/web/web_services.h"
#include "backends/web/web_store.h"

namespace dome::web {

struct WebStart {
  // settings.conf beside the page: its text, or nothing when there is none.
  std::optional<std::string> settingsText;
  std::string settingsProblem;  // set when the page could not read it
  // The stored save, or nothing for a first visit.
  std::optional<std::string> saveText;
  std::string firstScreen = "Title";
  bool trace = false;  // debug lines on the console
};

class WebGame {
 public:
  WebGame();
  ~WebGame();
  WebGame(const WebGame&) = delete;
  WebGame& operator=(const WebGame&) = delete;

  // Reads the settings and the save, and starts the first screen. 0 when the
  // game runs, otherwise an exit code (the reason on the console).
  int Open(const WebStart& start);
  // The game area's size in device pixels.
  void Resize(int width, int height);
  // A pointer release at (nx, ny) of the game area, 0 .. 1 from its top left.
  void Release(float nx, float ny);
  // A finger is down at (nx, ny), or has lifted or moved too far to tap
  // (`down` false): the shown button under it is drawn pressed meanwhile.
  void Press(float nx, float ny, bool down);
  // A swipe: the shown button `name` is clicked in the next frame, as the
  // runner's `click` does. False when it is not shown.
  bool Click(const std::string& name);
  // The player holds two fingers down or the H key, or has let go: the
  // hotspot outlines show while held.
  void HoldHotspots(bool held) { hotspotsHeld_ = held; }
  // One animation frame, `seconds` of wall time after the last one (the page
  // gives 0 after a pause: time stands still while it is hidden).
  void Frame(double seconds);
  // The application-quit notification: every screen saves. The page may come
  // back and play on.
  void Quit();
  // Plays a runner script in the live game from now on: at the pace of the
  // page's frames (benchmarks), or `stepsPerFrame` frames of 1/60 s in each
  // (tests that need to get somewhere fast).
  bool Replay(const std::string& script, int stepsPerFrame, std::string& error);
  // A shown button's rectangle in reference coordinates (test hooks).
  std::optional<Rect> ButtonArea(const std::string& name);
  bool Replaying() const { return replay_ && !replay_->Done(); }
  // The runner's `dump` of the live game.
  std::string Dump();
  bool Running() const { return running_; }
  const std::string& ScreenName() const { return manager_->CurrentName(); }

 private:
  void Draw();
  void Step(float delta);
  // What is drawn over the game now: the cues, and the hotspots while held.
  host::Overlay OverlayNow() const;
  WebPictures pictures_;
  std::unique_ptr<WebStore> store_;
  Settings settings_;
  std::unique_ptr<ScreenManager> manager_ = std::make_unique<ScreenManager>();
  Stage stage_{pictures_};
  WebSounds sounds_;
  host::CueBoard cues_{[this] { return manager_->Now(); }};
  host::CueSounds cueSounds_{sounds_, cues_};  // what the screens play through
  host::PointerInput input_;
  ConsoleLog log_;
  WebBrowser browser_;
  std::unique_ptr<WebAds> ads_;
  std::unique_ptr<Services> services_;
  host::PointerQueue releases_;
  std::string pressed_;       // the button under a finger that is down
  std::string pendingClick_;  // a swipe's button, clicked in the next frame
  std::optional<host::Replay> replay_;
  int replaySteps_ = 0;
  DrawList last_;
  std::vector<float> flat_;
  int lastAdCard_ = -1, lastAdSeconds_ = -1;
  bool lastBanner_ = false, complete_ = false;
  bool running_ = false;
  bool hotspotsHeld_ = false;   // by the player
  bool replayHotspots_ = false;  // by a replayed script's `hotspots on`
};

}  // namespace dome::web
