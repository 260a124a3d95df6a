// Hints: the hint button, the dialog that asks whether to watch an
// advertisement for a hint, the rewarded advertisement, and the ladder that
// picks the hint for the progress. The hints screen shows the picture chosen.
#pragma once

#include <memory>
#include <string>

#include "common/stage.h"
#include "main_screen/core/main_screen.h"
#include "main_screen/core/saved_game.h"
#include "platform/ads.h"

namespace dome {

class Cabinet;
class Chest;
class Dome;
class EastQuestion;
class Grid;
class Mask;
class NorthDoor;
class SouthMachine;
class SymbolDoors;
class Tutorial;

// What the ladder reads: the face of each part it asks about. Telling of the
// door sign counts as having seen it, so the north door is written too.
struct HintSources {
  const Tutorial& tutorial;
  const Chest& chest;
  NorthDoor& northDoor;
  const Cabinet& cabinet;
  const SymbolDoors& doors;
  const SouthMachine& south;
  const EastQuestion& east;
  const Grid& grid;
  const Dome& dome;
};

class Hints {
 public:
  Hints(MainScreen& screen, Mask& mask, AdService& ads, std::string adUnitId, HintSources sources);

  // The hint picture the hints screen shows.
  int Hint() const { return hint_; }

  // Screen start: the advertisement asked for, the button and the dialog
  // found and given their clicks.
  void Attach(Stage& stage);
  // The dialog hidden (input comes back 0.5 s from now), no reward, no error.
  void Reset();
  // Shown with the navigation buttons, but never once the dome has drained.
  void ShowButton(bool shown);
  // Faded while input is blocked.
  void DimButton(bool dim);
  // The dialog is up, waiting for an answer (or for its advertisement).
  bool Asking() const;

  void Load(const SavedGame& game) { hint_ = game.hint; }
  void Save(SavedGame& game) const { game.hint = hint_; }

 private:
  int Ladder();
  void Ask();
  void ShowDialog();
  void HideDialog();
  Sequence UnblockLater();
  // Yes, or the dismissal of the error shown in its place.
  void OnYes();
  void OnNo();
  void Close();
  Sequence WatchAndGo();

  MainScreen& screen_;
  Mask& mask_;
  AdService& ads_;
  std::string adUnitId_;
  HintSources parts_;
  Button* button_ = nullptr;
  Holder* dialog_ = nullptr;
  Button* yes_ = nullptr;
  Button* no_ = nullptr;
  std::unique_ptr<RewardedAd> ad_;
  int hint_ = 0;
  bool watched_ = false;  // the rewarded advertisement has paid out
  bool failed_ = false;   // no advertisement could be shown; the dialog says so
};

}  // namespace dome
