/*
 * Plays the game from a script, one frame at a time on a virtual clock. Run parses the script,
 * starts the first screen through Begin and passes the commands to Execute, which changes input or
 * platform state and steps frames. A pointer release goes through ReleaseFrame and passing time
 * through Frame. The run ends early on a quit, a failed shot or a screen without a controller, and
 * exitCode then holds the result. Begin can also be called without Run by code that brings its own
 * moves.
 */
#include "backends/headless/runner.h"

#include "host/command_list.h"
#include "host/dump.h"
#include "host/pointer_queue.h"

#include <cmath>
#include <cstdio>

#include "util/echo.h"

namespace dome::headless {

// The clock lambdas read manager_ when they are called, not when they are made. No event may ask
// for the time before the manager is constructed.
Runner::Runner(Store& store, RunnerOptions options, std::ostream& out, std::ostream& err)
    : store_(store),
      options_(std::move(options)),
      out_(out),
      err_(err),
      trace_(out, [this] { return manager_.Now(); }),
      stage_(pictures_),
      sounds_(trace_),
      cues_([this] { return manager_.Now(); }),
      cueSounds_(sounds_, cues_),
      log_(trace_),
      browser_(trace_),
      ads_(trace_) {
  trace_.enabled = options_.trace;
  pictures_.catalogue = options_.catalogue;
  cues_.enabled = options_.settings.soundCues;
  // The game is given cueSounds_, which is built over both sounds_ and cues_, and not the bare
  // sound bank.
  services_ = std::make_unique<Services>(Services{stage_, cueSounds_, input_, store_, log_, browser_, ads_, manager_,
                                                  options_.settings});
  RegisterGameScreens(manager_);
  manager_.Attach(*services_);
  // Cues left from the screen before are dropped at a load, so the overlay does not carry them
  // into the next one.
  manager_.onLoad = [this](const std::string& name) {
    cues_.Clear();
    trace_.Event("load " + name);
  };
}

Runner::~Runner() = default;

bool Runner::Begin() {
  if (!manager_.Begin(options_.firstScreen)) {
    CheckMissing();
    return false;
  }
  return true;
}

// Returns true when the run has to end. The load event is written here as well, so the trace names
// the screen that stopped the run.
bool Runner::CheckMissing() {
  if (manager_.MissingScreen().empty()) return false;
  trace_.Event("load " + manager_.MissingScreen());
  err_ << "dome-escape: the screen \"" << manager_.MissingScreen()
       << "\" has no controller in this build; the run ends here\n";
  exitCode = kExitNoController;
  return true;
}

// The time step follows the current rate: at 50 frames a second each call advances the game by
// 0.02 seconds.
void Runner::Frame() { host::StepFrame(manager_, input_, 1.0f / static_cast<float>(fps_)); }

void Runner::ReleaseFrame(float px, float py) {
  // Cues take the point on a 720 by 1280 area, while input_ keeps pixels. With an input width of
  // 360, px 180 becomes 180 * 720 / 360 = 360. The point is noted before the frame steps, so it is
  // known when that frame plays a sound.
  cues_.Released(px * 720.0f / static_cast<float>(input_.width), py * 1280.0f / static_cast<float>(input_.height));
  input_.released = true;
  input_.x = px;
  input_.y = py;
  Frame();
}

host::Overlay Runner::Overlay() {
  return host::OverlayNow(cues_, manager_.Current(), hotspotsHeld_ && options_.settings.hotspots);
}

int Runner::Run(std::istream& script) {
  // Checked whole before anything runs, and kept compactly: a script of a
  // million commands runs in a few megabytes.
  host::CommandList commands;
  host::RunTime time;
  std::optional<host::ScriptError> tooLong;
  // After the time limit is passed no more commands are stored, but parsing goes on to the end. A
  // syntax error further down is therefore reported in place of the limit.
  std::optional<host::ScriptError> error = host::ParseScript(script, {}, [&](host::Command&& c) {
    if (!tooLong) tooLong = time.Add(c);
    if (!tooLong) commands.Add(c);
  });
  if (!error) error = tooLong;
  if (error) {
    err_ << "error: line " << error->line << ": " << error->message << '\n';
    return kExitScriptError;
  }
  if (!Begin()) return exitCode;
  host::Command c;
  for (host::CommandList::Reader read(commands); read.Next(c);)
    if (!Execute(c)) return exitCode;
  return exitCode;
}

// Returns whether the script may go on; each path that returns false has set exitCode first.
bool Runner::Execute(const host::Command& c) {
  using K = host::Command::Kind;
  switch (c.kind) {
    case K::Size:
      input_.width = static_cast<int>(c.a);
      input_.height = static_cast<int>(c.b);
      break;
    // Tap gives reference coordinates, which are scaled to the current size, so its place on the
    // picture holds after a size command. TapPx gives pixels and is passed on unchanged.
    case K::Tap:
      ReleaseFrame(host::RefToPixelsX(static_cast<float>(c.a), input_.width),
                   host::RefToPixelsY(static_cast<float>(c.b), input_.height));
      break;
    case K::TapPx:
      ReleaseFrame(static_cast<float>(c.a), static_cast<float>(c.b));
      break;
    case K::Finger: {
      // As the window's pointer: the shown button under the point is clicked
      // (its callback first, then the poll sees the release where it was).
      host::FrameInput in = host::ReleaseAt(stage_, {static_cast<float>(c.a), static_cast<float>(c.b)});
      input_.clicked = in.clicked;
      ReleaseFrame(host::RefToPixelsX(in.x, input_.width), host::RefToPixelsY(in.y, input_.height));
      break;
    }
    case K::Click: {
      Button* b = stage_.FindButton(c.word);
      // An unknown or hidden button is not an error: the line is printed and the script goes on.
      // No frame is stepped, so the clock stands still.
      if (!b || !b->Shown()) {
        out_ << "ignored click " << Echo(c.word) << '\n';
        break;
      }
      // Set before ReleaseFrame, because that call steps the frame that reads it. The release is
      // placed at the button's centre, so the poll sees a point that agrees with the click.
      input_.clicked = c.word;
      ReleaseFrame(host::RefToPixelsX(b->Area().CenterX(), input_.width),
                   host::RefToPixelsY(b->Area().CenterY(), input_.height));
      break;
    }
    case K::Wait: {
      // Rounded to the nearest whole frame: at 60 frames a second 0.5 seconds give 30 frames, 0.01
      // gives 1 and 0.005 gives none.
      long frames = std::lround(c.a * fps_);
      for (long i = 0; i < frames; ++i) {
        Frame();
        // Stops waiting as soon as a load has failed, so no more time passes before the check at
        // the end reports it.
        if (!manager_.MissingScreen().empty()) break;
      }
      break;
    }
    case K::Frames:
      for (long i = 0; i < static_cast<long>(c.a); ++i) {
        Frame();
        if (!manager_.MissingScreen().empty()) break;
      }
      break;
    case K::Fps:
      fps_ = static_cast<int>(c.a);
      break;
    // The words work on two separate switches: "none" makes advertisements unavailable but leaves
    // the reward choice as it was.
    case K::Ad:
      if (c.word == "ready") ads_.ready = true;
      if (c.word == "none") ads_.ready = false;
      if (c.word == "reward") ads_.reward = true;
      if (c.word == "noreward") ads_.reward = false;
      break;
    // Returns directly, past the check for a missing screen, so a quit ends with success.
    case K::Quit:
      trace_.Event("quit");
      manager_.Quit();
      exitCode = kExitOk;
      return false;
    case K::Dump:
      Dump(out_);
      break;
    case K::Hotspots:
      hotspotsHeld_ = c.word == "on";
      break;
    case K::Shot: {
      // This text stands when no renderer is set; the test of shot comes first because calling an
      // empty function would throw. A renderer that fails can put its own reason in its place.
      std::string error = "this build cannot render frames";
      if (!shot || !shot(stage_, Overlay(), input_.width, input_.height, c.word, error)) {
        err_ << "error: line " << c.line << ": shot: " << error << '\n';
        exitCode = kExitScriptError;
        return false;
      }
      break;
    }
  }
  // Commands that did not return above end here, so a missing screen is reported right after the
  // command that led to it.
  return !CheckMissing();
}

void Runner::Dump(std::ostream& out) {
  host::DumpGame(out, manager_.CurrentName(), stage_, Overlay(), store_);
  // Flushed so that a reader has the whole dump before the next command runs.
  out.flush();
}

}  // namespace dome::headless
