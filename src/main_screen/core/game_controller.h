// The controller of the main play screen "Main": the whole state of a game in
// progress as plain fields (each machine's in a plain record of its own,
// core/machine_states.h), and its operations. The operations live in files by
// concern:
//   core/         start-up and buttons, composition and its rules, navigation,
//                 touch regions and the tappable ones of the view, fades,
//                 tutorial
//   interactions/ the tap dispatch (item view, room views, symbol doors,
//                 close-ups) and the four machines of room 2
//   progress/     saved state, inventory, animation sequences, hints, passage
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/screen_controller.h"
#include "common/touch.h"
#include "main_screen/core/item.h"
#include "main_screen/core/main_screen.h"
#include "main_screen/core/mask.h"
#include "main_screen/core/states.h"
#include "main_screen/core/view.h"
#include "main_screen/machines/cabinet.h"
#include "main_screen/machines/dome.h"
#include "main_screen/machines/east_question.h"
#include "main_screen/machines/grid.h"
#include "main_screen/machines/south_machine.h"
#include "main_screen/machines/symbol_doors.h"
#include "main_screen/progress/hints.h"
#include "main_screen/progress/inventory.h"
#include "main_screen/room_one/bed_and_box.h"
#include "main_screen/room_one/chest.h"
#include "main_screen/room_one/key.h"
#include "main_screen/room_one/north_door.h"
#include "main_screen/progress/passage.h"
#include "main_screen/progress/tutorial.h"
#include "main_screen/core/sounds.h"
#include "main_screen/core/touch_regions.h"

namespace dome {

class GameController : public ScreenController, public MainScreen {
 public:
  explicit GameController(Services& services);
  ~GameController() override;

  // ---- core/game_controller.cpp: start-up, frame, quit, buttons, sounds ----
  void Start() override;
  void Update() override;
  void OnApplicationQuit() override;
  void SwitchButtons(bool bl);
  void SetSound();

  // ---- core/composition.cpp, core/composition_rules.cpp ----
  void SetScene();
  void SetSceneImage(const std::string& imgName, int i);
  void ClearSceneImage(int i);
  void AllImageClear();
  void ComposeRoomView();     // the room rules, on the scratch paths
  void ComposeCloseUp();      // the close-up rules
  void ComposeItemView();     // the item view rules

  // ---- core/navigation.cpp ----
  void OnTurnRightButtonClicked();
  void OnTurnLeftButtonClicked();
  void OnGoBackButtonClicked();
  void ChangeDirectionButton();
  // An opened door of room 2 swings shut (turning away, back in a room view, at start).

  // ---- core/tappable_regions.cpp ----
  std::vector<TappableRegion> TappableRegions() const override;

  // ---- interactions/dispatch.cpp, item_view.cpp, room_views.cpp, symbol_doors.cpp, close_ups.cpp ----
  void CheckAction();
  // Each returns true when the dispatch has ended (no closing step).
  bool RoomViewRules();
  bool CloseUpChain();
  void ClosingStep();

  // ---- interactions/south_machine.cpp (south machine and sign stone) ----
  // The taps of the close-ups "SOUTHBUTTON" and "SOUTHLEVER", after the moves
  // between the machine's faces have seen the same release.

  // ---- progress/saved_state.cpp ----
  void LoadData();
  void SaveData();

  void OnInformationButtonClicked();
  Sequence GoInfo();

  // ---- progress/passage.cpp ----


  // ================= State =================
  Touch touch;

  // MainScreen.
  bool InputBlocked() const override { return disabledUI; }
  void BlockInput(bool blocked) override { disabledUI = blocked; }
  bool Tapped(Region region) override;
  bool InArea(Region region) override;
  void Compose() override { SetScene(); }
  void ShowPicture(int layer, const std::string& path) override { SetSceneImage(path, layer); }
  void ClearPicture(int layer) override { ClearSceneImage(layer); }
  Sounds& sounds() override { return sounds_; }
  const Sounds& sounds() const { return sounds_; }
  SequenceHandle Run(Sequence s) override { return StartSequence(std::move(s)); }
  void Save() override { SaveData(); }
  void ShowButtons(bool shown) override { SwitchButtons(shown); }
  bool Japanese() const override { return japanMode; }
  void Leave(std::string_view screen) override;
  int TapsInHand() const override { return gimmickTrigger; }
  void SetTapsInHand(int count) override { gimmickTrigger = count; }
  void HideHintButton() override { hints_.ShowButton(false); }
  View& view() override { return view_; }
  Inventory& items() override { return items_; }
  const View& view() const { return view_; }
  const Inventory& items() const { return items_; }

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
  const Hints& hints() const { return hints_; }
  const Cabinet& cabinet() const { return cabinet_; }
  const BedAndBox& bedAndBox() const { return bedAndBox_; }
  const Chest& chest() const { return chest_; }
  const Key& key() const { return key_; }
  const NorthDoor& northDoor() const { return northDoor_; }
  const Tutorial& tutorial() const { return tutorial_; }
  const SymbolDoors& doors() const { return doors_; }
  const Dome& dome() const { return dome_; }
  const SouthMachine& south() const { return south_; }
  const Grid& grid() const { return grid_; }
  const EastQuestion& east() const { return east_; }

  bool disabledUI = false;                // input blocked: taps and buttons are ignored
  bool japanMode = false;                 // Japanese pictures; English when false
  bool buttonStat = false;                // the last value given to SwitchButtons
  int chapterNum = 0;                     // 0 no game, 1 a game in progress, 2 ended

  // Screen elements (found on the stage at start-up).
  Button* turnRightButton = nullptr;
  Button* turnLeftButton = nullptr;
  Button* goBackButton = nullptr;
  Button* informationButton = nullptr;
  // baseSprite is layerSprite[0]; ol1Sprite .. ol11Sprite are [1] .. [11].
  std::array<Holder*, 12> layerSprite{};



  // Composition scratch: baseStr is layerStr[0], ol1Str .. ol11Str are [1] .. [11].
  std::array<std::string, 12> layerStr;

  // View flags and counters.
  // How far the sequence of taps in hand has come: the symbol doors, the
  // cabinet drawers and the console levers all count in this one field, so a
  // count left by one is seen by the next (the console shows it as lamps).
  int gimmickTrigger = 0;

  // Progress.
  // The machines of room 2 solved ("gimmick": a machine), named after a piece:
  // the south machine gives the circle, the east one the triangle, and the
  // west grid is solved with all three pieces on their cells.
  // Windows lit on each symbol door by the taps of its sequence so far.
  float movePitch = 0.05f;          // seconds per frame of the twenty-frame pictures


  Sounds sounds_;
};

// The screen's objects, as its set-up lays them out: layers 0 .. 11, the mask,
// the alert dialog, the buttons and the seven item boxes.
void LayOutMain(Stage& stage);

}  // namespace dome
