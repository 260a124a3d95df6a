#include "main_screen/machines/dome.h"

#include <array>
#include <string>

#include "main_screen/core/states.h"
#include "main_screen/core/view.h"
#include "main_screen/machines/east_question.h"
#include "main_screen/machines/grid.h"
#include "main_screen/machines/south_machine.h"
#include "main_screen/progress/inventory.h"
#include "main_screen/progress/passage.h"

namespace dome {

namespace {

// The lever expected after each number of right pulls in a row; the console
// counts them in the taps in hand, and shows them as its lamps.
constexpr std::array<int, 7> kLeverOrder{1, 3, 2, 1, 2, 3, 1};
constexpr int kPulls = static_cast<int>(kLeverOrder.size());
// Seconds the sign stone's new face is shown after it changed.
constexpr double kSignStoneHeld = 2;

std::string Num(int n) { return std::to_string(n); }

}  // namespace

Dome::Dome(MainScreen& screen, const SouthMachine& south, const EastQuestion& east, const Grid& grid, Passage& passage)
    : screen_(screen), south_(south), east_(east), grid_(grid), passage_(passage) {}

int Dome::LampDue() const {
  if (south_.Solved() && lamps_ == 0) return 1;
  if (east_.Solved() && lamps_ == 1) return 2;
  if (grid_.Solved() && lamps_ == 2) return 3;
  return 0;
}

bool Dome::WallTap() {
  // The dome is there to tap with the egg in the boxes, or once drained.
  if (screen_.Tapped(Region::Dome)) {
    if (screen_.items().Status("EGG") == OWNED) {
      screen_.view().Open("DOMEBASE");
      return false;
    }
    if (state_ == DOME_OPEN) {
      screen_.Play(Sound::Search);
      passage_.ToTheEnding();
      return true;
    }
    screen_.Run(TwentyFrames(true, Sound::Airlock, "Room/2N_OPEN", 1, DOME_OPEN));
    return true;
  }
  if (screen_.Tapped(Region::Console)) screen_.view().Open("CONSOLE");
  return false;
}

bool Dome::CloseUpTap() {
  const View& view = screen_.view();
  if (view.Scene() == "DOMEBASE" && LayTheEgg()) return true;
  return view.Scene() == "CONSOLE" && PullLever();
}

bool Dome::LayTheEgg() {
  Inventory& items = screen_.items();
  if (!screen_.Tapped(Region::EggPlace) || items.Selected() != "EGG") return false;
  items.SetStatus("EGG", DISPOSED, true);
  state_ = PUT_EGG;
  screen_.Play(Sound::Drop);
  screen_.Compose();
  screen_.Run(SignStoneChanges());
  return true;
}

bool Dome::PullLever() {
  for (int lever = 1; lever <= 3; ++lever) {
    if (!screen_.Tapped(Nth(Region::Lever1, lever - 1))) continue;
    screen_.Play(Sound::Lever);
    screen_.Run(screen_.Flash("CloseUp/CONSOLE_LEVER" + Num(lever), 0.3f));
    // Unpowered until the dome is full: the lever moves, nothing answers.
    if (state_ < LIQUID_ON) screen_.Play(Sound::Locked);
    if (state_ == LIQUID_ON) {
      const bool right = CheckPull(lever);
      // The order ends on lever 1, so only its pull can complete it.
      if (lever == 1 && right && screen_.TapsInHand() >= kPulls) screen_.Run(Drain());
    }
    return true;
  }
  return false;
}

// A pull counts only once the grid is solved; until then every pull starts
// the order again.
bool Dome::CheckPull(int lever) {
  screen_.BlockInput(true);
  const int done = screen_.TapsInHand();
  bool right = false;
  if (grid_.Solved())
    right = done >= 0 && done < kPulls && kLeverOrder[static_cast<std::size_t>(done)] == lever;
  else
    screen_.SetTapsInHand(0);
  screen_.Run(AfterThePull(right));
  if (!right) return false;
  screen_.SetTapsInHand(screen_.TapsInHand() + 1);
  return true;
}

Sequence Dome::AfterThePull(bool right) {
  co_await Wait{0.5};
  if (right) {
    screen_.Play(Sound::LightOn);
  } else {
    // Said even for a wrong first pull: silence reads as a dead console.
    screen_.Play(Sound::Fail);
    screen_.SetTapsInHand(0);
  }
  screen_.Compose();
  // After the seventh pull the draining gives input back.
  if (screen_.TapsInHand() != kPulls) screen_.BlockInput(false);
}

Sequence Dome::Drain() {
  screen_.BlockInput(true);
  co_await Wait{1.5};
  screen_.view().OpenAlone(kNone);
  screen_.Compose();
  co_await Wait{0.5};

  screen_.Play(Sound::Reaction);
  co_await screen_.Blink("Room/2N_LIQUIDON20_S", 10, 9, 0.1);
  screen_.ShowPicture(10, "Room/2N_LIQUID_AMABIE");
  co_await Wait{1};

  screen_.Play(Sound::Water);
  co_await screen_.FrameRun("Room/2N_LIQUIDOFF", 10);
  co_await Wait{3};

  state_ = LIQUID_OFF;
  screen_.BlockInput(false);
  // No more hints from here on.
  screen_.HideHintButton();
  screen_.Save();
  screen_.Compose();
}

bool Dome::LightDueLamp() {
  const int lamp = LampDue();
  if (lamp == 0) return false;
  lamps_ = lamp;
  screen_.Run(LampLights(lamp));
  return true;
}

void Dome::CloseOverTheEgg() {
  if (state_ == PUT_EGG && screen_.view().Direction() == "2N")
    screen_.Run(TwentyFrames(false, Sound::Airlock, "Room/2N_CLOSE", 1, DOME_CLOSE));
}

Sequence Dome::LampLights(int lamp) {
  screen_.BlockInput(true);
  screen_.view().Open(kNone);
  screen_.Compose();
  co_await Wait{1};
  // The lamps before and after this one lights: "DOMELUMP" shows none lit.
  screen_.ShowPicture(0, lamp <= 1 ? "CloseUp/DOMELUMP" : "CloseUp/DOMELUMP" + Num(lamp - 1));
  co_await Wait{1};
  screen_.Play(Sound::LightOn);
  screen_.ShowPicture(0, "CloseUp/DOMELUMP" + Num(lamp));
  co_await Wait{1};
  if (lamp == 3) {
    // The filling takes over: it sets the dome filled and gives input back.
    screen_.Run(TwentyFrames(false, Sound::Water, "Room/2N_LIQUIDON", 0, LIQUID_ON));
  } else {
    screen_.BlockInput(false);
    screen_.Save();
    screen_.Compose();
  }
}

Sequence Dome::SignStoneChanges() {
  screen_.BlockInput(true);
  co_await Wait{1};
  screen_.ShowPicture(1, "CloseUp/SIGNSTONE_PRE");
  co_await Wait{1};
  screen_.Play(Sound::CabinetMove);
  co_await screen_.FrameRun("CloseUp/SIGNSTONE", 10);
  screen_.ShowPicture(1, "CloseUp/SIGNSTONE20");
  // The changed face stays long enough to be read, not just glimpsed.
  co_await Wait{kSignStoneHeld};
  screen_.BlockInput(false);
  screen_.items().ClearSelection();
  screen_.Save();
  screen_.Compose();
}

// The dome's twenty-frame changes: frames 1 .. 20 on layer 10, frame 20 also
// on its final layer, then the new state.
Sequence Dome::TwentyFrames(bool search, Sound sound, const char* prefix, int finalLayer, int after) {
  screen_.BlockInput(true);
  if (search) screen_.Play(Sound::Search);
  co_await Wait{1};
  screen_.Play(sound);
  co_await screen_.FrameRun(prefix, 10);
  screen_.ShowPicture(finalLayer, prefix + std::string("20"));
  co_await Wait{0.5};
  state_ = after;
  screen_.BlockInput(false);
  screen_.items().ClearSelection();
  screen_.Save();
  screen_.Compose();
}

void Dome::ComposeWall(Composition& layers) const {
  switch (state_) {
    case BEGINNING: layers[0] = "2N"; break;
    case PUT_EGG: layers[0] = "2N_EGG"; break;
    case DOME_CLOSE:
      // The lamps lit by the machines solved.
      layers[0] = grid_.Solved()    ? "2N_CLOSE_LUMP3"
                  : east_.Solved()  ? "2N_CLOSE_LUMP2"
                  : south_.Solved() ? "2N_CLOSE_LUMP1"
                                    : "2N_CLOSE";
      break;
    case LIQUID_ON: layers[0] = "2N_LIQUIDON20"; break;
    case LIQUID_OFF: layers[0] = "2N_LIQUIDOFF20"; break;
    case DOME_OPEN: layers[0] = "2N_OPEN20"; break;
    default: break;
  }
}

void Dome::ComposeCloseUp(std::string_view scene, Composition& layers) const {
  if (scene == "DOMEBASE") {
    if (screen_.items().Status("EGG") == DISPOSED) layers[0] = "DOMEBASE_EGG";
  } else if (scene == "CONSOLE") {
    // Drawn dead, its lamps dark, until the full dome powers it.
    if (state_ < LIQUID_ON) {
      layers[0] = "CONSOLE_OFF";
      layers[2] = "CONSOLE_LUMP0";
      return;
    }
    layers[2] = state_ == DOME_OPEN ? "CONSOLE_LUMP7" : "CONSOLE_LUMP" + Num(screen_.TapsInHand());
  } else if (scene == "SIGNSTONE") {
    if (state_ == BEGINNING) layers[0] = "SIGNSTONE_PRE";
  }
}

void Dome::Load(const SavedGame& game) {
  state_ = game.dome;
  lamps_ = game.domeLamps;
}

void Dome::Save(SavedGame& game) const {
  game.dome = state_;
  game.domeLamps = lamps_;
}

}  // namespace dome
