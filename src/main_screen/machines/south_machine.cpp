/*
 * Runs a puzzle of seven toggle buttons and a lever, where the pressed buttons determine an amount
 * of water and one amount solves it. Taps come in through CloseUpTap, which moves between the
 * close-ups or hands the release to the buttons or the lever. The buttons only change the shared
 * button array; the amount is worked out when the lever is pulled. The right amount leads from
 * Pump to SocketRises, which marks the machine solved and saves, and from then on the buttons are
 * frozen and the lever only flashes.
 */
#include "main_screen/machines/south_machine.h"

#include <string>

#include "main_screen/core/states.h"
#include "main_screen/core/view.h"
#include "main_screen/progress/inventory.h"

namespace dome {

namespace {

// What each pressed button adds to the valve part while button 3 holds the
// valve open (buttons 3 and 4 add nothing; 4 halves the sum).
constexpr std::array<int, 7> kValve{12, 16, 26, 0, 0, 12, 10};
// Indices count from 0 but picture names from 1, so the valve button, index 3, is drawn as ON4.
constexpr int kValveOpen = 3, kValveHalf = 4;
// Every term is even, so an odd amount needs the halving. Indices 0, 3, 4 and 6 give (12 + 10) / 2
// = 11, plus 24 + 10 = 34, which is 45.
constexpr int kSolvingWater = 45;

// The amount of water the lever pumps with these buttons pressed: 22 .. 98.
int WaterOf(const std::array<bool, 7>& pressed) {
  int valve = 0;
  if (pressed[kValveOpen]) {
    for (std::size_t i = 0; i < kValve.size(); ++i)
      if (pressed[i]) valve += kValve[i];
    if (pressed[kValveHalf]) valve /= 2;  // always even, so exact
  }
  // With the valve open and not halved, buttons 5 and 6 change nothing: each adds to the valve
  // part what it takes off here. Halved, they lower the total by 6 and 5.
  const int base = (pressed[5] ? 12 : 24) + (pressed[6] ? 10 : 20);
  return valve + base;
}

std::string Num(int n) { return std::to_string(n); }

}  // namespace

SouthMachine::SouthMachine(MainScreen& screen) : screen_(screen) {}

bool SouthMachine::CloseUpTap() {
  View& view = screen_.view();
  // Copied before anything opens, so the whole release is judged by the scene it was made on.
  const std::string scene = view.Scene();
  if (scene == "SOUTHMACHINE") {
    constexpr std::pair<Region, const char*> kFaces[] = {
        {Region::SouthButtonsFace, "SOUTHBUTTON"},      {Region::SouthLeverFace, "SOUTHLEVER"},
        {Region::SouthBottomFace, "SOUTHBOTTOM"},       {Region::SouthBottomRightFace, "SOUTHBOTTOM_R"},
        {Region::SouthBottomLeftFace, "SOUTHBOTTOM_L"},
    };
    for (const auto& [region, face] : kFaces) {
      if (!screen_.Tapped(region)) continue;
      view.Push(face);
      break;
    }
    return false;
  }
  if (scene == "SOUTHBUTTON") {
    if (screen_.Tapped(Region::ButtonsToLever))
      view.Open("SOUTHLEVER");
    else if (screen_.Tapped(Region::ButtonsToBottom))
      view.Open("SOUTHBOTTOM");
    return ButtonsTap();
  }
  if (scene == "SOUTHLEVER") {
    if (screen_.Tapped(Region::LeverToButtons)) view.Open("SOUTHBUTTON");
    return LeverTap();
  }
  if (scene == "SOUTHBOTTOM") {
    if (screen_.Tapped(Region::BottomToButtons))
      view.Open("SOUTHBUTTON");
    else if (screen_.Tapped(Region::SouthRight))
      view.Open("SOUTHBOTTOM_R");
    else if (screen_.Tapped(Region::SouthLeft))
      view.Open("SOUTHBOTTOM_L");
    return false;
  }
  if (scene == "SOUTHBOTTOM_R" && screen_.Tapped(Region::SouthLeft)) view.Open("SOUTHBOTTOM");
  if (scene == "SOUTHBOTTOM_L" && screen_.Tapped(Region::SouthRight)) view.Open("SOUTHBOTTOM");
  return false;
}

bool SouthMachine::ButtonsTap() {
  if (!solved_) {
    for (int i = 0; i < 7; ++i) {
      if (!screen_.Tapped(Nth(Region::SouthButton1, i))) continue;
      buttons_[static_cast<std::size_t>(i)] = !buttons_[static_cast<std::size_t>(i)];
      screen_.Play(Sound::Click);
      screen_.Compose();
      return true;
    }
    return false;
  }
  // Solved: the buttons are frozen, the socket gives the circle once.
  if (screen_.Tapped(Region::SouthSocket)) {
    screen_.items().Take("CIR");
    return true;
  }
  return false;
}

bool SouthMachine::LeverTap() {
  if (!screen_.Tapped(Region::SouthLever)) return false;
  if (solved_) {
    screen_.Play(Sound::Lever);
    screen_.Run(screen_.Flash("CloseUp/SOUTHLEVER_ON", 0.3f));
  } else {
    screen_.Run(Pump());
  }
  return true;
}

// The lever pumps: the amount shows on the display, two digits ("Z" for 0).
Sequence SouthMachine::Pump() {
  // Worked out once, so the digits shown and the test after the waits use the same amount.
  water_ = WaterOf(buttons_);
  const int ones = water_ % 10, tens = water_ / 10;
  screen_.BlockInput(true);
  screen_.Play(Sound::Lever);
  screen_.ShowPicture(0, "CloseUp/SOUTHLEVER_ON");
  co_await Wait{0.3};

  const std::string onesPicture = ones != 0 ? "CloseUp/SOUTHLEVER_NUM" + Num(ones) : "CloseUp/SOUTHLEVER_NUMZ";
  const std::string tensPicture = tens != 0 ? "CloseUp/SOUTHLEVER_NUM2_" + Num(tens) : "CloseUp/SOUTHLEVER_NUM2_Z";
  screen_.Play(Sound::Motor);
  screen_.ShowPicture(0, "CloseUp/SOUTHLEVER");
  screen_.ShowPicture(2, onesPicture);
  screen_.ShowPicture(3, tensPicture);
  co_await Wait{1.5};

  if (water_ == kSolvingWater) {
    screen_.Play(Sound::Success);
    screen_.ShowPicture(2, "CloseUp/SOUTHLEVER_NUM_CORRECT");
    // The solved picture replaces the ones digit only; the tens digit has its own layer and would
    // stay beside it.
    screen_.ClearPicture(3);
    // Drops the circle, sets the machine solved, saves and gives input back.
    screen_.Run(SocketRises());
  } else {
    screen_.BlockInput(false);
    screen_.Compose();
  }
}

Sequence SouthMachine::SocketRises() {
  co_await screen_.SocketRises("CloseUp/SOUTHSOCKET", "CloseUp/SOUTHSOCKET_UP");
  // Set before Compose and Save, which both read it; a save made while the socket is still rising
  // records the machine as unsolved.
  solved_ = true;
  screen_.BlockInput(false);
  screen_.view().OpenAlone("SOUTHMACHINE");
  screen_.Compose();
  screen_.Save();
}

void SouthMachine::ComposeCloseUp(std::string_view scene, Composition& layers) const {
  const bool circleThere = screen_.items().Status("CIR") == ORIGIN;
  if (scene == "SOUTHMACHINE") {
    if (solved_) {
      layers[0] = circleThere ? "SOUTHMACHINE_CORRECT_CIR" : "SOUTHMACHINE_CORRECT";
    } else {
      layers[0] = "SOUTHMACHINE_CIR";
      // The seven buttons take layers 2 to 8, one each, so pressed buttons never replace one
      // another.
      for (int b = 0; b < 7; ++b)
        if (buttons_[static_cast<std::size_t>(b)]) layers[2 + b] = "SOUTHMACHINE_ON" + Num(b + 1);
    }
  } else if (scene == "SOUTHLEVER") {
    layers[2] = solved_ ? "SOUTHLEVER_NUM_CORRECT" : "SOUTHLEVER_NUM_BASIC";
  } else if (scene == "SOUTHBUTTON") {
    if (circleThere) layers[0] = "SOUTHBUTTON_CIR";
    for (int b = 0; b < 7; ++b)
      if (buttons_[static_cast<std::size_t>(b)]) layers[2 + b] = "SOUTHBUTTON_ON" + Num(b + 1);
  }
}

void SouthMachine::Load(const SavedGame& game) {
  // The water amount is not restored, since each pull before solving works it out again from the
  // buttons.
  buttons_ = game.southButtons;
  solved_ = game.circleSolved;
}

void SouthMachine::Save(SavedGame& game) const {
  game.southButtons = buttons_;
  game.circleSolved = solved_;
}

}  // namespace dome
