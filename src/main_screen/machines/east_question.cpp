#include "main_screen/machines/east_question.h"

#include <array>
#include <string>

#include "main_screen/core/states.h"
#include "main_screen/core/view.h"
#include "main_screen/machines/grid.h"
#include "main_screen/progress/inventory.h"

namespace dome {

namespace {

// The sequence the lever plays for each question number, button digits ended
// by the mark '0': the five rounds, then the two clues of the solved machine
// (the second once the grid is solved too).
constexpr std::array<std::string_view, 7> kSequences = {
    // The rounds.
    "131130",
    "3636250",
    "65324410",
    "525213134640",
    "6612345432660",
    // The clue, and the clue after the grid.
    "6612345432660",
    "43242340",
};
constexpr int kClue = EastQuestion::kRounds, kClueAfterTheGrid = kClue + 1;
constexpr int kWrongPressesThatSolve = 10;
// The new card's mark: four flashes in 2 s.
constexpr int kNewCardFlashes = 4;
constexpr double kNewCardPeriod = 0.25;

std::string_view SequenceOf(int num) {
  if (num < 0 || num >= static_cast<int>(kSequences.size())) return "0";
  return kSequences[static_cast<std::size_t>(num)];
}

bool IsRound(int num) { return num >= 0 && num < EastQuestion::kRounds; }

// The character at a position, the end mark past the end.
char At(std::string_view sequence, int position) {
  if (position < 0 || position >= static_cast<int>(sequence.size())) return '0';
  return sequence[static_cast<std::size_t>(position)];
}

std::string Num(int n) { return std::to_string(n); }

}  // namespace

EastQuestion::EastQuestion(MainScreen& screen, const Grid& grid) : screen_(screen), grid_(grid) {}

void EastQuestion::Idle() {
  playing_ = false;
  answering_ = false;
  showingResult_ = false;
  position_ = 0;
  answer_ = "0";
}

void EastQuestion::Abandon() {
  Idle();
  round_ = 0;
}

void EastQuestion::GoingBack() {
  if (screen_.view().Scene() != "EASTBUTTON") return;
  Abandon();
  screen_.SetTapsInHand(0);
  screen_.ShowButtons(true);
}

// The panel is entered without acting on the release that opens it.
bool EastQuestion::CloseUpTap() {
  View& view = screen_.view();
  if (view.Scene() == "EASTMACHINE") {
    // The loose triangle is taken where it shows, not only on the panel.
    if (screen_.Tapped(Region::EastToken)) {
      TakeTriangle();
      return true;
    }
    if (screen_.Tapped(Region::EastPanel)) view.Push("EASTBUTTON");
    return false;
  }
  return view.Scene() == "EASTBUTTON" && PanelTap();
}

bool EastQuestion::PanelTap() {
  if (solved_) {
    // The socket takes the tap whether or not the triangle is still in it.
    if (screen_.InArea(Region::EastSocket)) {
      if (screen_.items().Status("TRI") == ORIGIN) TakeTriangle();
      return true;
    }
    if (screen_.Tapped(Region::EastLever)) {
      round_ = grid_.Solved() ? kClueAfterTheGrid : kClue;
      screen_.Run(PlayQuestion());
      return true;
    }
    if (!playing_) return PressButton();
    return false;
  }

  if (playing_) return false;
  if (screen_.Tapped(Region::EastLever) && !answering_ && !showingResult_) {
    if (IsRound(round_)) answer_ = SequenceOf(round_);
    screen_.Run(PlayQuestion());
    return true;
  }
  return PressButton();
}

// The buttons, tried in this order, each owning two regions.
bool EastQuestion::PressButton() {
  constexpr int kOrder[] = {2, 5, 1, 3, 4, 6};
  for (int n : kOrder) {
    const bool inside =
        screen_.Tapped(Nth(Region::EastButton1, n - 1)) || screen_.Tapped(Nth(Region::EastButton1Second, n - 1));
    if (!inside || showingResult_) continue;
    screen_.Run(Push(n));
    if (answering_) CheckAnswer(n);
    return true;
  }
  return false;
}

Sequence EastQuestion::PlayQuestion() {
  int position = 0;
  screen_.BlockInput(true);
  // Every wrong press ever made slows the lamps by 1/30 s.
  lampPitch_ = static_cast<float>(wrongPresses_) / 30.0f + 0.3f;
  screen_.ShowButtons(false);
  playing_ = true;
  screen_.Play(Sound::Lever);
  screen_.ShowPicture(0, "CloseUp/EASTBUTTON_LEVERON");
  co_await Wait{1};

  const std::string_view sequence = SequenceOf(round_);
  while (At(sequence, position) != '0') {
    screen_.Run(Push(At(sequence, position) - '0'));
    co_await Wait{lampPitch_};
    position = position + 1;
  }

  playing_ = false;
  if (solved_) {
    screen_.Play(Sound::Lever);
    screen_.ShowButtons(true);
  } else {
    answering_ = true;
  }
  screen_.BlockInput(false);
  screen_.Compose();
}

Sequence EastQuestion::Push(int button) {
  screen_.BlockInput(true);
  if (button >= 1 && button <= 6) {
    screen_.Play(NthSound(Sound::Sign1, button - 1));
    screen_.ShowPicture(1, "CloseUp/EASTBUTTON_ON" + Num(button));
  }
  co_await Wait{0.2};
  if (!playing_) screen_.BlockInput(false);
  screen_.Compose();
}

void EastQuestion::CheckAnswer(int button) {
  if (IsRound(round_)) answer_ = SequenceOf(round_);
  const bool right = button != 0 && At(answer_, position_) == static_cast<char>('0' + button);
  if (right) {
    position_ = position_ + 1;
    if (At(answer_, position_) == '0') {  // the answer is complete
      answer_ = "0";
      position_ = 0;
      screen_.BlockInput(true);
      showingResult_ = true;
      round_ = round_ + 1;
      screen_.Run(Result(true));
    }
    return;
  }

  wrongPresses_ = wrongPresses_ + 1;
  if (wrongPresses_ >= kWrongPressesThatSolve) {
    // The tenth wrong press counts as a full answer.
    answer_ = "0";
    screen_.BlockInput(true);
    round_ = kRounds;
    showingResult_ = true;
    screen_.Run(Result(true));
  } else {
    screen_.BlockInput(true);
    round_ = 0;
    showingResult_ = true;
    screen_.Run(Result(false));
  }
  position_ = 0;
}

// The blinking that ends an answer, and the panel's reset.
Sequence EastQuestion::Result(bool success) {
  // Leaving the panel from here on ends the blinking with the flash shown.
  const int cuts = screen_.BlinkCuts();
  co_await Wait{1};
  if (success && round_ >= kRounds) {
    solved_ = true;
    // Saved at once: five rounds are too long to lose to a close during the
    // seconds of blinks and the socket that follow.
    screen_.Save();
  }
  screen_.Play(success ? Sound::Success : Sound::Fail);
  const char* picture = success ? "CloseUp/EASTBUTTON_SUCCESS" : "CloseUp/EASTBUTTON_FAIL";
  co_await screen_.Blink(picture, 10, 3, 0.5, cuts);

  Idle();
  screen_.ShowButtons(true);
  screen_.Play(Sound::Lever);
  socketRising_ = success && solved_;
  screen_.Compose();
  if (socketRising_)
    screen_.Run(SocketRises());  // the triangle drops into the socket
  else
    screen_.BlockInput(false);
}

Sequence EastQuestion::SocketRises() {
  co_await screen_.SocketRises("CloseUp/EASTSOCKET", "CloseUp/EASTSOCKET_UP");
  solved_ = true;
  socketRising_ = false;
  screen_.BlockInput(false);
  screen_.view().OpenAlone("EASTMACHINE");
  screen_.Compose();
  screen_.Save();
}

void EastQuestion::TakeTriangle() {
  screen_.items().Take("TRI");
  cardNew_ = true;
}

bool EastQuestion::ShowNewCard() {
  if (!cardNew_) return false;
  const View& view = screen_.view();
  if (view.RoomShown()) cardNew_ = false;  // passed by on a way out that skipped the machine
  if (!view.At("EASTMACHINE")) return false;
  cardNew_ = false;
  screen_.Run(NewCard());
  return true;
}

Sequence EastQuestion::NewCard() {
  screen_.BlockInput(true);
  screen_.Compose();
  co_await screen_.Blink("CloseUp/EASTMACHINE_NEW", 3, kNewCardFlashes, kNewCardPeriod);
  screen_.BlockInput(false);
  screen_.Compose();
}

void EastQuestion::ComposeCloseUp(std::string_view scene, Composition& layers) const {
  const bool triangleThere = screen_.items().Status("TRI") == ORIGIN;
  if (scene == "EASTMACHINE") {
    if (triangleThere) layers[0] = "EASTMACHINE_TRI";
    // Once the machine is solved its triangle is loose: shown as something to take.
    if (solved_ && triangleThere) layers[2] = "EASTMACHINE_TRI_FREE";
  } else if (scene == "EASTBUTTON") {
    if (playing_ || answering_ || showingResult_)
      layers[0] = "EASTBUTTON_LEVERON";
    else if (!solved_ && round_ > 0 && round_ < kRounds)
      layers[0] = "EASTBUTTON_NEXT";
    if (triangleThere) layers[2] = "EASTBUTTON_TRI";
    // Shown loose only once it has risen and can be taken.
    if (solved_ && triangleThere && !socketRising_) layers[3] = "EASTBUTTON_TRI_FREE";
    // The rounds answered, so that a finished round does not read as the end
    // or as a reset.
    if (solved_ || round_ >= kRounds)
      layers[4] = "EASTBUTTON_ROUND" + Num(kRounds);
    else if (round_ > 0)
      layers[4] = "EASTBUTTON_ROUND" + Num(round_);
  }
}

void EastQuestion::Load(const SavedGame& game) {
  solved_ = game.triangleSolved;
  wrongPresses_ = game.wrongPresses;
}

void EastQuestion::Save(SavedGame& game) const {
  game.triangleSolved = solved_;
  game.wrongPresses = wrongPresses_;
}

}  // namespace dome
