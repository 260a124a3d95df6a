#include "host/record_replay.h"

#include <cmath>
#include <cstdio>

#include "host/pointer_queue.h"

namespace dome::host {
namespace {

constexpr double kScriptFps = 60;

std::string Number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.4f", v);
  std::string s(buf);
  while (s.size() > 1 && s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

}  // namespace

Recorder::Recorder(int width, int height) {
  lines_.push_back("size " + std::to_string(width) + " " + std::to_string(height));
}

void Recorder::Flush(long targetFrames) {
  long n = targetFrames - frames_;
  if (n <= 0) return;
  // n / 60 written to four places reads back as exactly n frames.
  lines_.push_back("wait " + Number(static_cast<double>(n) / kScriptFps));
  frames_ = targetFrames;
}

void Recorder::Frame(float delta, const FrameInput& input) {
  double before = time_;
  time_ += delta;
  if (!input.released) return;
  // The frames before the tap must reach at least the window's time before
  // its tap frame; the tap is one more frame.
  Flush(static_cast<long>(std::ceil(before * kScriptFps - 1e-6)));
  if (!input.clicked.empty())
    lines_.push_back("click " + input.clicked);
  else
    lines_.push_back("tap " + Number(input.x) + " " + Number(input.y));
  lastInput_ = lines_.size() - 1;
  ++frames_;
}

void Recorder::AdEnded(bool rewarded) {
  if (rewarded == reward_ || lastInput_ == 0) return;
  reward_ = rewarded;
  lines_.insert(lines_.begin() + static_cast<long>(lastInput_), rewarded ? "ad reward" : "ad noreward");
  ++lastInput_;
}

void Recorder::CatchUp() { Flush(static_cast<long>(std::lround(time_ * kScriptFps))); }

void Recorder::Quit() {
  CatchUp();
  lines_.push_back("quit");
}

std::string Recorder::Text() const {
  std::string out;
  for (const std::string& l : lines_) out += l + "\n";
  return out;
}

Replay::Step Replay::Next(float delta) {
  using K = Command::Kind;
  Step step;
  while (waiting_ <= 0 && index_ < commands_.size()) {
    const Command& c = commands_[index_++];
    switch (c.kind) {
      case K::Size:
        width_ = static_cast<int>(c.a);
        height_ = static_cast<int>(c.b);
        break;
      case K::Tap:
      case K::TapPx:
        step.input.released = true;
        step.input.x = static_cast<float>(c.kind == K::Tap ? c.a : c.a * 720.0 / width_);
        step.input.y = static_cast<float>(c.kind == K::Tap ? c.b : c.b * 1280.0 / height_);
        return step;
      case K::Finger:
        step.input.released = true;
        step.input.x = static_cast<float>(c.a);
        step.input.y = static_cast<float>(c.b);
        if (stage_) step.input = ReleaseAt(*stage_, {step.input.x, step.input.y});
        return step;
      case K::Click:
        step.input.released = true;
        step.input.clicked = c.word;
        return step;
      case K::Wait:
        waiting_ = c.a;
        break;
      case K::Frames:
        waiting_ = c.a / kScriptFps;
        break;
      case K::Fps:
        break;  // the window runs at the display's rate
      case K::Ad:
        if (c.word == "ready" || c.word == "none") step.adReady = c.word == "ready";
        if (c.word == "reward" || c.word == "noreward") step.adReward = c.word == "reward";
        break;
      case K::Quit:
        step.quit = true;
        return step;
      case K::Shot:
        // A frame of its own, so it shows what the commands before it left.
        step.shot = c.word;
        return step;
      case K::Hotspots:
        step.hotspots = c.word == "on";
        break;
      case K::Dump:
        step.notes.push_back("line " + std::to_string(c.line) + ": dump is for --headless; skipped");
        break;
    }
  }
  // A frame counts against the wait it falls in; the slack absorbs rounding,
  // so a wait of n/60 s at 60 Hz takes n frames.
  if (waiting_ > 0) waiting_ -= delta;
  if (waiting_ < 1e-4) waiting_ = 0;
  return step;
}

}  // namespace dome::host
