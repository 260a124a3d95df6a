// The main play screen "Main": a coordinator over the parts of a game in
// progress. It owns the parts and gives each the MainScreen they share, routes
// taps and buttons to them, composes the view from their pictures, and loads
// and saves them together. Where the rules are, from the top down (a folder
// includes only those below it):
//   main_screen/  this coordinator: start-up, buttons and saving
//                 (game_controller.cpp), the tap dispatch (dispatch.cpp), the
//                 composition frame (composition.cpp), turning and going back
//                 (navigation.cpp), the gates of the regions
//                 (tappable_regions.cpp); the hints, whose ladder reads every
//                 part (hints.cpp); the repair of a loaded game (load_repair.cpp)
//   room_one/     the north door, the bed and the box, the chest, the cabinet,
//                 the key
//   machines/     room 2: the dome and its console, the symbol doors, the south
//                 machine, the east question, the west grid
//   progress/     the item boxes, the tutorial, the passages
//   core/         what the parts share: the interface (main_screen.h), the view
//                 and its way back, the mask, the sounds, the touch regions, the
//                 saved game's record, the item and door states
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/screen_controller.h"
#include "common/touch.h"
#include "main_screen/core/main_screen.h"
#include "main_screen/core/mask.h"
#include "main_screen/core/sounds.h"
#include "main_screen/core/touch_regions.h"
#include "main_screen/core/view.h"
#include "main_screen/machines/dome.h"
#include "main_screen/machines/east_question.h"
#include "main_screen/machines/grid.h"
#include "main_screen/machines/south_machine.h"
#include "main_screen/machines/symbol_doors.h"
#include "main_screen/hints.h"
#include "main_screen/progress/inventory.h"
#include "main_screen/progress/passage.h"
#include "main_screen/progress/tutorial.h"
#include "main_screen/room_one/bed_and_box.h"
#include "main_screen/room_one/cabinet.h"
#include "main_screen/room_one/chest.h"
#include "main_screen/room_one/key.h"
#include "main_screen/room_one/north_door.h"

namespace dome {

class GameController : public ScreenController, private MainScreen {
 public:
  explicit GameController(Services& services);
  ~GameController() override;

  void Start() override;
  void Update() override;
  void OnApplicationQuit() override;
  std::vector<TappableRegion> TappableRegions() const override;
  // Input blocked by a sequence for more than a moment (not the hint dialog,
  // which waits for an answer).
  bool Busy() const override;

  // The store read into the parts, mended on the way; and the parts written
  // back (nothing before the tutorial is over).
  void LoadData();
  void SaveData();

  // What a game in progress shows of itself.
  bool InputBlocked() const override { return inputBlocked_; }
  bool Japanese() const override { return japanese_; }
  int TapsInHand() const override { return tapsInHand_; }
  int Chapter() const { return chapter_; }  // 0 no game, 1 a game in progress, 2 ended
  bool ButtonsShown() const { return buttonsShown_; }
  const Sounds& sounds() const { return sounds_; }
  const View& view() const { return view_; }
  const Inventory& items() const { return items_; }
  const Tutorial& tutorial() const { return tutorial_; }
  const Hints& hints() const { return hints_; }
  const NorthDoor& northDoor() const { return northDoor_; }
  const BedAndBox& bedAndBox() const { return bedAndBox_; }
  const Chest& chest() const { return chest_; }
  const Cabinet& cabinet() const { return cabinet_; }
  const Key& key() const { return key_; }
  const Dome& dome() const { return dome_; }
  const SymbolDoors& doors() const { return doors_; }
  const SouthMachine& south() const { return south_; }
  const EastQuestion& east() const { return east_; }
  const Grid& grid() const { return grid_; }

 private:
  // What the parts share (core/main_screen.h).
  void BlockInput(bool blocked) override;
  bool Tapped(Region region) override;
  bool InArea(Region region) override;
  void Compose() override;
  void ShowPicture(int layer, const std::string& path) override;
  void ClearPicture(int layer) override;
  Sounds& sounds() override { return sounds_; }
  SequenceHandle Run(Sequence s) override { return StartSequence(std::move(s)); }
  void Save() override { SaveData(); }
  void ShowButtons(bool shown) override;
  void HideHintButton() override { hints_.ShowButton(false); }
  void Leave(std::string_view screen) override;
  void SetTapsInHand(int count) override { tapsInHand_ = count; }
  View& view() override { return view_; }
  Inventory& items() override { return items_; }

  // dispatch.cpp: a release goes to the item view, the wall faced or the
  // close-up chain; each returns true when the dispatch has ended there.
  void Dispatch();
  bool WallTap();
  bool CloseUpTap();
  void ClosingStep();

  // composition.cpp: each part's pictures, on the composition's names.
  void ComposeWall();
  void ComposeCloseUp();

  // navigation.cpp: the buttons around the view.
  void Turn(int step);
  void GoBack();
  void OpenInformation();
  Sequence LeaveForInformation();
  void ShowNavigation();
  // The buttons drawn faded while they cannot act.
  void DimButtons(bool dim);

  // tappable_regions.cpp: what the gates of the region table read.
  RegionProgress Progress() const;

  // Every part that keeps saved state, in one list for loading and saving
  // alike, so that none is read and not written.
  template <class Each>
  void EachPart(Each each) {
    each(view_);
    each(items_);
    each(south_);
    each(key_);
    each(cabinet_);
    each(bedAndBox_);
    each(northDoor_);
    each(doors_);
    each(chest_);
    each(dome_);
    each(tutorial_);
    each(east_);
    each(grid_);
    each(hints_);
    each(mask_);
  }

  Touch touch_;
  bool inputBlocked_ = false;  // taps and buttons are ignored
  double blockedSince_ = 0;    // game time input was last blocked
  bool japanese_ = false;      // Japanese pictures; English when false
  bool buttonsShown_ = false;  // the last value given to ShowButtons
  int chapter_ = 0;
  int tapsInHand_ = 0;

  Button* turnRight_ = nullptr;
  Button* turnLeft_ = nullptr;
  Button* goBack_ = nullptr;
  Button* information_ = nullptr;
  std::array<Holder*, kLayers> layerHolders_{};
  Composition layers_;  // the composition being built
  Sounds sounds_;

  View view_;
  Inventory items_;
  Grid grid_;
  EastQuestion east_;
  SouthMachine south_;
  Mask mask_;
  Passage passage_;
  Dome dome_;
  SymbolDoors doors_;
  Tutorial tutorial_;
  NorthDoor northDoor_;
  Chest chest_;
  Key key_;
  BedAndBox bedAndBox_;
  Cabinet cabinet_;
  Hints hints_;
};

// The screen's objects, as its set-up lays them out: layers 0 .. 11, the mask,
// the alert dialog, the buttons and the seven item boxes.
void LayOutMain(Stage& stage);

}  // namespace dome
