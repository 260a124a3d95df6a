// The headless runner: the real game logic on the headless platform, driven by
// a script, with a virtual clock (60 frames per second unless told otherwise).
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>

#include "common/screen_manager.h"
#include "common/services.h"
#include "common/settings.h"
#include "host/cue_board.h"
#include "host/exit_codes.h"
#include "host/frame_step.h"
#include "host/overlay.h"
#include "host/script.h"
#include "host/trace.h"
#include "backends/headless/headless_platform.h"
#include "common/stage.h"

namespace dome {
class Store;
}

namespace dome::headless {

struct RunnerOptions {
  std::string firstScreen = "Title";
  bool trace = false;
  Settings settings;
  // Only these pictures exist when set; otherwise every well-formed path.
  const std::set<std::string>* catalogue = nullptr;
};

// Exit codes of a run.
using host::kExitNoController;
using host::kExitOk;
using host::kExitScriptError;

class Runner {
 public:
  // The store is the caller's, so a second run can read what a first wrote.
  Runner(Store& store, RunnerOptions options, std::ostream& out, std::ostream& err);
  ~Runner();

  // Parses and runs a whole script; returns the exit code.
  int Run(std::istream& script);
  // Starts the first screen; false (with the message written) if it has no
  // controller.
  bool Begin();
  // Runs one command. Returns false when the run has ended (quit, or a screen
  // without controller was loaded); `exitCode` then says how.
  bool Execute(const host::Command& c);
  int exitCode = kExitOk;

  // One frame of 1/fps seconds.
  void Frame();
  void Dump(std::ostream& out);

  ScreenManager& manager() { return manager_; }
  Stage& stage() { return stage_; }
  host::PointerInput& input() { return input_; }
  host::Trace& trace() { return trace_; }
  Ads& ads() { return ads_; }
  Log& log() { return log_; }
  Browser& browser() { return browser_; }
  Sounds& sounds() { return sounds_; }
  Store& store() { return store_; }
  int fps() const { return fps_; }

  // What is drawn over the game now: the cues, and the hotspots while
  // `hotspots on` holds.
  host::Overlay Overlay();

  // Renders the current frame with its overlay to a PNG (a build with a
  // renderer installs it).
  using ShotRenderer = std::function<bool(const Stage& stage, const host::Overlay& overlay, int width, int height,
                                          const std::string& path, std::string& error)>;
  ShotRenderer shot;

 private:
  bool CheckMissing();
  // A release at pixels of the screen, then its frame.
  void ReleaseFrame(float px, float py);
  Store& store_;
  RunnerOptions options_;
  std::ostream& out_;
  std::ostream& err_;
  ScreenManager manager_;
  host::Trace trace_;
  Pictures pictures_;
  Stage stage_;
  Sounds sounds_;
  host::CueBoard cues_;
  host::CueSounds cueSounds_;
  bool hotspotsHeld_ = false;
  host::PointerInput input_;
  Log log_;
  Browser browser_;
  Ads ads_;
  std::unique_ptr<Services> services_;
  int fps_ = 60;
};

}  // namespace dome::headless
