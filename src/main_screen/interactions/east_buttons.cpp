// The east machine's panel ("EASTBUTTON"): the lever plays a sequence of lit
// buttons, the player repeats it. Five questions of growing length in a row,
// or ten wrong presses in the whole game, solve it; then the lever plays a clue.
#include "main_screen/core/game_controller.h"

namespace dome {
namespace {

// The sequence played for each question number; 5 and 6 are the clues once the
// machine is solved. Each ends with the mark '0'.
const char* QuestionSequence(int num) {
  switch (num) {
    case 0: return GameController::PBM_LIST1;
    case 1: return GameController::PBM_LIST2;
    case 2: return GameController::PBM_LIST3;
    case 3: return GameController::PBM_LIST4;
    case 4:
    case 5: return GameController::PBM_LIST5;
    case 6: return GameController::PBM_LIST6;
    default: return "0";
  }
}

bool IsQuestion(int num) { return num >= 0 && num < EastQuestionState::kRounds; }

// The character at a position, the end mark past the end.
char At(const std::string& sequence, int position) {
  if (position < 0 || position >= static_cast<int>(sequence.size())) return '0';
  return sequence[static_cast<std::size_t>(position)];
}

// The button rows: buttons tried in this order, each owning two regions.
bool PressButton(GameController& g) {
  constexpr int kOrder[] = {2, 5, 1, 3, 4, 6};
  const std::array<Region, 2> regions[] = {
      {Region::EastButton1, Region::EastButton1Second}, {Region::EastButton2, Region::EastButton2Second},
      {Region::EastButton3, Region::EastButton3Second}, {Region::EastButton4, Region::EastButton4Second},
      {Region::EastButton5, Region::EastButton5Second}, {Region::EastButton6, Region::EastButton6Second},
  };
  for (int n : kOrder) {
    const auto& shapes = regions[n - 1];
    bool inside = g.Tapped(shapes[0]) || g.Tapped(shapes[1]);
    if (!inside || g.east.nowResult) continue;
    g.Run(g.EastButtonPush(n));
    if (g.east.nowAnswer) g.CheckAnswer(std::to_string(n));
    return true;
  }
  return false;
}

// The blinking that ends an answer, and the panel's reset.
Sequence ResultBlinks(GameController& g, bool success) {
  g.num0 = 2;
  co_await Wait{1};
  if (success && g.east.nowPBMNum > 4) {
    g.triGimmick = true;
    // Saved at once: five rounds are too long to lose to a close during the
    // seconds of blinks and the socket that follow.
    g.SaveData();
  }
  g.Play(success ? Sound::Success : Sound::Fail);
  const char* picture = success ? "CloseUp/EASTBUTTON_SUCCESS" : "CloseUp/EASTBUTTON_FAIL";
  do {
    g.SetSceneImage(picture, 10);
    co_await Wait{0.5};
    g.ClearSceneImage(10);
    co_await Wait{0.5};
    g.num0 = g.num0 - 1;
  } while (g.num0 >= 0);

  g.east.Idle();
  g.SwitchButtons(true);
  g.Play(Sound::Lever);
  g.SetScene();
  if (success && g.triGimmick)
    g.Run(g.EastSocketAnime());  // the triangle drops into the socket
  else
    g.disabledUI = false;
}

}  // namespace

bool GameController::EastButtonRules() {
  if (triGimmick) {
    if (Tapped(Region::EastSocket)) {
      if (items_.Status("TRI") == ORIGIN) items_.Take("TRI");
      return true;
    }
    if (Tapped(Region::EastLever)) {
      east.nowPBMNum = grid_.Solved() ? 6 : 5;
      Run(EastQuestion());
      return true;
    }
    if (!east.nowQuestion) return PressButton(*this);
    return false;
  }

  if (east.nowQuestion) return false;
  if (Tapped(Region::EastLever) && !east.nowAnswer && !east.nowResult) {
    if (IsQuestion(east.nowPBMNum)) east.nowPBM = QuestionSequence(east.nowPBMNum);
    Run(EastQuestion());
    return true;
  }
  return PressButton(*this);
}

Sequence GameController::EastQuestion() {
  int position = 0;
  disabledUI = true;
  // Every wrong press ever made slows the lamps by 1/30 s.
  east.movePitchQuestion = static_cast<float>(east.eastCount) / 30.0f + 0.3f;
  SwitchButtons(false);
  east.nowQuestion = true;
  Play(Sound::Lever);
  SetSceneImage("CloseUp/EASTBUTTON_LEVERON", 0);
  co_await Wait{1};

  const std::string sequence = QuestionSequence(east.nowPBMNum);
  while (At(sequence, position) != '0') {
    Run(EastButtonPush(At(sequence, position) - '0'));
    co_await Wait{east.movePitchQuestion};
    position = position + 1;
  }

  east.nowQuestion = false;
  if (triGimmick) {
    Play(Sound::Lever);
    SwitchButtons(true);
  } else {
    east.nowAnswer = true;
  }
  disabledUI = false;
  SetScene();
}

Sequence GameController::EastButtonPush(int buttonNum) {
  disabledUI = true;
  if (buttonNum >= 1 && buttonNum <= 6) {
    Play(NthSound(Sound::Sign1, buttonNum - 1));
    SetSceneImage("CloseUp/EASTBUTTON_ON" + std::to_string(buttonNum), 1);
  }
  co_await Wait{0.2};
  if (!east.nowQuestion) disabledUI = false;
  SetScene();
}

void GameController::CheckAnswer(const std::string& buttonNum) {
  if (IsQuestion(east.nowPBMNum)) east.nowPBM = QuestionSequence(east.nowPBMNum);
  bool right = buttonNum.size() == 1 && buttonNum[0] != '0' && At(east.nowPBM, east.nowPBMButton) == buttonNum[0];
  if (right) {
    east.nowPBMButton = east.nowPBMButton + 1;
    if (At(east.nowPBM, east.nowPBMButton) == '0') {  // the answer is complete
      east.nowPBM = "0";
      east.nowPBMButton = 0;
      disabledUI = true;
      east.nowResult = true;
      east.nowPBMNum = east.nowPBMNum + 1;
      Run(ResultSuccess());
    }
    return;
  }

  east.eastCount = east.eastCount + 1;
  if (east.eastCount >= 10) {
    // The tenth wrong press counts as a full answer.
    east.nowPBM = "0";
    disabledUI = true;
    east.nowPBMNum = 5;
    east.nowResult = true;
    Run(ResultSuccess());
  } else {
    disabledUI = true;
    east.nowPBMNum = 0;
    east.nowResult = true;
    Run(ResultFail());
  }
  east.nowPBMButton = 0;
}

Sequence GameController::ResultSuccess() { return ResultBlinks(*this, true); }

Sequence GameController::ResultFail() { return ResultBlinks(*this, false); }

}  // namespace dome
