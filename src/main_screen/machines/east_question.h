// The east machine ("EASTMACHINE") and its panel ("EASTBUTTON"): the lever
// plays a sequence of lit buttons, the player repeats it. Five questions of
// growing length in a row, or ten wrong presses in the whole game, solve it;
// its triangle then comes loose in the socket, and the lever plays a clue.
#pragma once

#include <string_view>

#include "main_screen/core/main_screen.h"
#include "main_screen/core/saved_game.h"

namespace dome {

class Grid;

class EastQuestion {
 public:
  static constexpr int kRounds = 5;  // questions in a row that solve it

  EastQuestion(MainScreen& screen, const Grid& grid);

  bool Solved() const { return solved_; }
  // Its phases: idle, a question playing, the player answering, and the
  // result blinking (answering and result both).
  bool Playing() const { return playing_; }
  bool Answering() const { return answering_; }
  bool ShowingResult() const { return showingResult_; }
  int Round() const { return round_; }  // the question, 0 .. 4; 5 and 6 choose the clues once solved
  // The sequence being answered (button digits ended by '0'; "0" for none)
  // and the position of the next button to press in it.
  std::string_view Answer() const { return answer_; }
  int Position() const { return position_; }
  int WrongPresses() const { return wrongPresses_; }  // in the whole game; each slows the lamps
  float LampPitch() const { return lampPitch_; }      // seconds between two lamps of a question

  // The taps of "EASTMACHINE" and "EASTBUTTON"; true when the dispatch ended.
  bool CloseUpTap();
  void ComposeCloseUp(std::string_view scene, Composition& layers) const;
  // Going back out of the panel drops the taps in hand, abandons the question
  // and shows the buttons the question hid.
  void GoingBack();
  // Leaving the panel, and screen start: nothing playing or being answered,
  // back to the first question. The wrong presses stay counted.
  void Abandon();
  // Back on the machine after taking the triangle: the card that appeared in
  // its lower window is marked for a moment, with input held, before anything
  // else can play (the dome's lamp waits for the next return to a room). True
  // when that sequence took the return over (it composes the view itself).
  bool ShowNewCard();

  void Load(const SavedGame& game);
  void Save(SavedGame& game) const;

 private:
  bool PanelTap();
  bool PressButton();
  void CheckAnswer(int button);
  void Idle();
  Sequence PlayQuestion();
  Sequence Push(int button);
  Sequence Result(bool success);
  Sequence SocketRises();
  void TakeTriangle();
  Sequence NewCard();

  MainScreen& screen_;
  const Grid& grid_;
  bool playing_ = false;
  bool answering_ = false;
  bool showingResult_ = false;
  std::string_view answer_ = "0";
  int round_ = 0;
  int position_ = 0;
  int wrongPresses_ = 0;
  float lampPitch_ = 0.3f;
  bool solved_ = false;
  bool socketRising_ = false;  // the triangle is not loose until it has risen
  bool cardNew_ = false;       // taken, its card not yet shown marked (not saved)
};

}  // namespace dome
