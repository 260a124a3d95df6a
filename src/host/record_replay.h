// Recording a window session as a runner script, and replaying one in the
// window. The script is what `--headless` runs: `size`, `wait`, `tap`, `click`
// (and `ad reward|noreward` for how an advertisement ended, `quit` when the
// window was closed).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/stage.h"
#include "host/frame_step.h"
#include "host/script.h"

namespace dome::host {

// The headless runner advances 1/60 s a frame; the window's frames vary. The
// recorder keeps the script's frame count in step with the session's game
// time, and never lets a tap reach a frame earlier than in the window, so a
// sequence that had released input by then has done so in the replay too.
class Recorder {
 public:
  Recorder(int width, int height);
  // After each game frame of `delta` seconds.
  void Frame(float delta, const FrameInput& input);
  // How a rewarded advertisement ended: noted before the input that showed it.
  void AdEnded(bool rewarded);
  // Brings the script's time up to the session's (the window stays open).
  void CatchUp();
  // The window was closed: the application-quit notification.
  void Quit();
  const std::vector<std::string>& Lines() const { return lines_; }
  std::string Text() const;

 private:
  void Flush(long targetFrames);
  std::vector<std::string> lines_;
  double time_ = 0;     // the session's game time
  long frames_ = 0;     // frames the script has run so far
  std::size_t lastInput_ = 0;  // index of the last tap or click line
  bool reward_ = true;  // the outcome the script currently states
};

// Plays a script in the window, frame by frame: a wait passes game time, a tap
// or click is the input of one frame. A finger clicks the button shown under
// it on `stage` at its frame, as the pointer does (a button's click is
// replayed at the button's middle, as a click line is).
class Replay {
 public:
  explicit Replay(std::vector<Command> commands, Stage* stage = nullptr)
      : commands_(std::move(commands)), stage_(stage) {}

  struct Step {
    FrameInput input;
    bool quit = false;
    std::optional<std::string> shot;             // render this frame to a file
    std::optional<bool> adReady, adReward;       // the script's ad behaviour
    std::optional<bool> hotspots;                // held (on) or let go (off)
    std::vector<std::string> notes;              // commands the window skips
  };
  // The input of the next frame, which will last `delta` seconds.
  Step Next(float delta);
  bool Done() const { return index_ >= commands_.size() && waiting_ <= 0; }

 private:
  std::vector<Command> commands_;
  Stage* stage_;
  std::size_t index_ = 0;
  double waiting_ = 0;
  int width_ = 720, height_ = 1280;
};

}  // namespace dome::host
