// The state of the machines of the main screen, one plain record each, with
// what leaving a machine or starting the screen resets. The controller holds
// one of each (GameController::east, grid, south, dome); the rules live in
// interactions/.
#pragma once

#include <array>
#include <string>

namespace dome {

// The east machine's panel (interactions/east_buttons.cpp). Its phases: idle
// (all three flags false), a question playing, the player answering, and the
// result blinking (answering and result both set).
struct EastQuestionState {
  static constexpr int kRounds = 5;  // questions in a row that solve it
  bool nowQuestion = false;  // the lever's sequence is playing
  bool nowAnswer = false;    // it has been played; the presses are checked
  bool nowResult = false;    // a result blinks; the lever and buttons are inert
  // The sequence being answered, one of PBM_LIST1 .. PBM_LIST5: button digits
  // ended by the mark '0'; "0" for none.
  std::string nowPBM = "0";
  int nowPBMNum = 0;               // the question, 0 .. 4; 5 and 6 choose the clues once solved
  int nowPBMButton = 0;            // position in nowPBM of the next button to press
  int eastCount = 0;               // wrong presses in the whole game (saved); each slows the lamps
  float movePitchQuestion = 0.3f;  // seconds between two lamps of the sequence played

  // The end of a result, or of an abandoned question: nothing playing or
  // being answered. The question reached stays.
  void Idle() {
    nowQuestion = false;
    nowAnswer = false;
    nowResult = false;
    nowPBMButton = 0;
    nowPBM = "0";
  }
  // Leaving the panel (and screen start): idle, and back to the first
  // question. The wrong presses stay counted.
  void Abandon() {
    Idle();
    nowPBMNum = 0;
  }
};

// The south machine (interactions/south_machine.cpp): its seven switch
// buttons, which keep their positions (saved), and the two digits of the
// amount of water its lever last pumped.
struct SouthMachineState {
  std::array<bool, 7> southButton{};  // southButton0 .. southButton6; true = pressed in
  int volWater1 = 0;                  // ones digit of the amount
  int volWater2 = 0;                  // tens digit of the amount
};

// The dome of "2N" and its console (interactions/console.cpp): the dome's
// state and its lit lamps, both saved. The console's count of correct pulls is
// the controller's gimmickTrigger, shared with the doors and the drawers.
struct DomeState {
  int domeStat = 0;  // GameController::BEGINNING .. DOME_OPEN
  int lumpStat = 0;  // lamps lit on the dome ("lump" for lamp), 0 .. 3

  // The lamp a return to a room view lights, 0 for none: the lamps go with
  // the machines solved, circle, triangle, square, one per return.
  int LampDue(bool cirGimmick, bool triGimmick, bool squGimmick) const {
    if (cirGimmick && lumpStat == 0) return 1;
    if (triGimmick && lumpStat == 1) return 2;
    if (squGimmick && lumpStat == 2) return 3;
    return 0;
  }
};

}  // namespace dome
