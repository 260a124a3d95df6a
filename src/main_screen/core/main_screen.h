// What the parts of the main screen share, and all they reach of the screen
// around them: the release being dispatched, whether input is blocked, the
// picture layers, the sounds, the timed sequences, saving, the navigation
// buttons, the current view and the item boxes. The controller implements it
// and gives it to each part; a part's own state stays in the part.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/sequence.h"
#include "main_screen/core/sounds.h"
#include "main_screen/core/touch_regions.h"

namespace dome {

class Inventory;
class View;

// The twelve picture layers, 0 at the back; 11 holds the tutorial.
inline constexpr int kLayers = 12;
inline constexpr int kTutorialLayer = 11;
// What a composition puts on each layer: a picture name, kNone for none.
using Composition = std::array<std::string, kLayers>;

// The text that means "none" in every name of a view: no close-up, no item,
// an empty box or scene stock entry, a layer without picture.
inline constexpr std::string_view kNone = "BLANK";

// Seconds per frame of the twenty-frame pictures (doors, dome, cabinet).
inline constexpr float kFramePitch = 0.05f;

class MainScreen {
 public:
  virtual ~MainScreen() = default;

  // While input is blocked, taps and buttons are ignored.
  virtual bool InputBlocked() const = 0;
  virtual void BlockInput(bool blocked) = 0;

  // The release being dispatched lies in the region, and the region is there
  // at this stage of the game (its gate in the region table).
  virtual bool Tapped(Region region) = 0;
  // The release lies in the region's rectangle, whether or not it is there.
  virtual bool InArea(Region region) = 0;

  // Every change of state ends here: the view is composed again from the
  // state of every part.
  virtual void Compose() = 0;
  // One layer's picture until the next composition (a full path).
  virtual void ShowPicture(int layer, const std::string& path) = 0;
  virtual void ClearPicture(int layer) = 0;

  virtual Sounds& sounds() = 0;
  void Play(Sound sound) { sounds().Play(sound); }

  // Starts a timed sequence of the screen; its first step runs at once.
  virtual SequenceHandle Run(Sequence sequence) = 0;
  // Writes the main screen's keys (nothing before the tutorial is over).
  virtual void Save() = 0;
  // Shows or hides the navigation buttons and the item boxes.
  virtual void ShowButtons(bool shown) = 0;
  // The dome has drained: no more hints.
  virtual void HideHintButton() = 0;
  virtual bool Japanese() const = 0;
  // Loads another screen at the end of the frame.
  virtual void Leave(std::string_view screen) = 0;

  // The count of the sequence of taps in hand. The symbol doors, the cabinet
  // drawers and the console levers all count in it, so a count left by one is
  // seen by the next (the console shows it as lamps).
  virtual int TapsInHand() const = 0;
  virtual void SetTapsInHand(int count) = 0;

  virtual View& view() = 0;
  virtual Inventory& items() = 0;

  // A picture blinks on a layer: shown, then gone, `period` seconds each.
  // Going back out of a close-up cuts the blinks in progress short: each
  // ends after the flash it is in. A blink that belongs to a longer sequence
  // may count the cuts from that sequence's start (`cutsBefore`, read from
  // BlinkCuts() there).
  Sequence Blink(std::string picture, int layer, int times, double period) {
    return Blink(std::move(picture), layer, times, period, blinkCuts_);
  }
  Sequence Blink(std::string picture, int layer, int times, double period, int cutsBefore);
  void CutBlinks() { ++blinkCuts_; }
  int BlinkCuts() const { return blinkCuts_; }
  // Pictures prefix + "1" .. prefix + "20" one after the other on a layer,
  // kFramePitch seconds each.
  Sequence FrameRun(std::string prefix, int layer);
  // One picture flashes on layer 1 for a moment, then the view is composed
  // again (a locked door rattling, a lever moving); input stays open.
  Sequence Flash(std::string picture, float seconds);
  // A solved machine's piece rises in its socket, with input blocked: the
  // socket, then the raised piece, on layer 10.
  Sequence SocketRises(std::string socket, std::string raised);

 private:
  int blinkCuts_ = 0;  // go-backs out of a close-up so far
};

}  // namespace dome
