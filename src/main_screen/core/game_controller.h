// The controller of the main play screen "Main": the whole state of a game in
// progress as plain fields (the machines' in records of their own,
// core/machine_states.h), and its operations. The operations live in files by
// concern:
//   core/         start-up and buttons, composition and its rules, navigation,
//                 touch regions, fades, tutorial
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
#include "main_screen/core/machine_states.h"

namespace dome {

class GameController : public ScreenController {
 public:
  // Item status.
  static constexpr int ORIGIN = 0, OWNED = 1, PLACED1 = 2, PLACED2 = 3, PLACED3 = 4, PLACED4 = 5, PLACED5 = 6,
                       DISPOSED = 7;
  // Door state.
  static constexpr int DOOR_LOCKED = 0, DOOR_UNLOCK = 1, DOOR_OPEN = 2, DOOR_FULLOPEN = 3;
  // Dome state.
  static constexpr int BEGINNING = 0, PUT_EGG = 1, DOME_CLOSE = 2, LIQUID_ON = 3, LIQUID_OFF = 4, DOME_OPEN = 5;
  // Tutorial level.
  static constexpr int LEFT_RIGHT = 0, TOWARD_BOX = 1, GET_REDKEY = 2, SELECT_REDKEY = 3, BOX_OPEN = 4,
                       ITEM_MODE = 5, HINT_MODE = 6, GO_DIRECTION = 7, FINISHED_TUTORIAL = 8;
  // Answer sequences of the east button question.
  static constexpr const char* PBM_LIST1 = "131130";
  static constexpr const char* PBM_LIST2 = "3636250";
  static constexpr const char* PBM_LIST3 = "65324410";
  static constexpr const char* PBM_LIST4 = "525213134640";
  static constexpr const char* PBM_LIST5 = "6612345432660";
  static constexpr const char* PBM_LIST6 = "43242340";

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
  void ApplyMaskAlpha();      // the mask's white tint with fadingAlpha

  // ---- core/tutorial.cpp ----
  void ChooseTutorialOverlay();  // step 3 of SetScene
  // Step 2 of the go-back handler; true when it ends the handler.
  bool TutorialGoBack();
  Sequence FinishedTutorialAnime();

  // ---- core/navigation.cpp ----
  void OnTurnRightButtonClicked();
  void OnTurnLeftButtonClicked();
  void OnGoBackButtonClicked();
  void SceneStock();
  void ClearSceneStock();
  void ChangeDirectionButton();
  // An opened door of room 2 swings shut (turning away, back in a room view, at start).
  void CloseOpenedDoors();

  // ---- core/region_fields.cpp ----
  void SetPos();

  // ---- core/fades.cpp ----
  Sequence FadeIn(float intervalTime, float excecuteTime, bool shortCut);
  Sequence ShortCuts(float excecuteTime);
  Sequence MomentAnime(std::string SceneName, float tm);

  // ---- interactions/dispatch.cpp, item_view.cpp, room_views.cpp, symbol_doors.cpp, close_ups.cpp ----
  void CheckAction();
  bool CheckBtn();
  // Each returns true when the dispatch has ended (no closing step).
  bool ItemViewRules();
  bool RoomViewRules();
  bool SymbolDoorTap(char wall);
  bool CloseUpChain();
  void ClosingStep();

  // ---- interactions/matrix.cpp (west machine) ----
  bool MatrixRules();  // block 18, "MATRIX"
  void matrixCheck(int tapPointX, int tapPointY);
  bool DistanceCheck();
  Sequence WestSuccessAnime();

  // ---- interactions/console.cpp (console and dome) ----
  bool ConsoleRules();  // block 15, "CONSOLE"
  bool CheckConsole(int leverNum);
  Sequence CheckConsoleNext(bool correctNum);
  Sequence ConsoleSuccessAnime();
  Sequence DomeLumpAnime(int num);

  // ---- interactions/east_buttons.cpp (east machine) ----
  bool EastButtonRules();  // block 17, "EASTBUTTON"
  Sequence EastQuestion();
  Sequence EastButtonPush(int buttonNum);
  void CheckAnswer(const std::string& buttonNum);
  Sequence ResultSuccess();
  Sequence ResultFail();

  // ---- interactions/south_machine.cpp (south machine and sign stone) ----
  bool SouthButtonRules();  // after the face moves of block 16, "SOUTHBUTTON"
  bool SouthLeverRules();   // "SOUTHLEVER"
  void CheckWater();
  Sequence SouthLeverAnime();
  Sequence SignStoneAnime();

  // ---- progress/saved_state.cpp ----
  void LoadData();
  void SaveData();
  void SaveItemData(const std::string& str);
  void LoadItemData(const std::string& str);

  // ---- progress/inventory.cpp ----
  int GetItemStatus(const std::string& str) const;
  void SetItemStatus(const std::string& itemName, int val, bool clearSelect);
  void GotItemProcedure(const std::string& str, bool snd);
  void ClearSelectedItemBox();
  void DisplayItems();
  void ListUpOwnItems();
  void ClearOwnItems();
  void ClearItems();
  void OnItemBoxClicked(int k);  // OnItemBox1Clicked .. OnItemBox7Clicked
  void DisplayCurrentItem();
  // Each box's frame follows its selection; every change of a selection calls it.
  void ShowItemBoxFrames();

  // ---- progress/animations.cpp ----
  Sequence DoorOpenAnime();
  Sequence BoxAnime();
  Sequence Chest1Anime();
  Sequence Chest2Anime();
  Sequence CabinetMoveAnime();
  Sequence DomeCloseAnime();
  Sequence DomeLiquidAnime();
  Sequence DomeOpenAnime();
  Sequence EastDoorOpenAnime();
  Sequence WestDoorOpenAnime();
  Sequence SouthDoorOpenAnime();
  Sequence SouthSocketAnime();
  Sequence EastSocketAnime();

  // ---- progress/hints.cpp ----
  void OnTipsButtonClicked();
  void ShowAlert(bool onOff);
  Sequence DelayFalse();
  void OnLeftButtonClicked();
  void OnRightButtonClicked();
  Sequence goTips();
  void CreateAndLoadRewardedAd();
  void HandleUserEarnedReward();
  void OnInformationButtonClicked();
  Sequence GoInfo();

  // ---- progress/passage.cpp ----
  Sequence GoDesert();
  Sequence EndAnime();

  // Starts a timed sequence of this screen (the first step runs at once).
  SequenceHandle Run(Sequence s) { return StartSequence(std::move(s)); }

  // ================= State =================
  Touch touch;

  // View state.
  std::string directionName = "1N";
  std::string sceneName = "BLANK";
  std::string hotItemName = "BLANK";
  std::string currentItemName = "BLANK";
  bool disabledUI = false;
  bool itemMode = false;
  bool gotItem = false;
  bool japanMode = false;
  bool buttonStat = false;
  int chapterNum = 0;
  int tipsNum = 0;
  bool itemBoxPage = true;

  // Screen elements (found on the stage at start-up).
  Button* turnRightButton = nullptr;
  Button* turnLeftButton = nullptr;
  Button* goBackButton = nullptr;
  Button* informationButton = nullptr;
  Button* tipsButton = nullptr;
  Button* leftButton = nullptr;
  Button* rightButton = nullptr;
  Holder* alertImage = nullptr;
  Holder* fadingSprite = nullptr;
  // baseSprite is layerSprite[0]; ol1Sprite .. ol11Sprite are [1] .. [11].
  std::array<Holder*, 12> layerSprite{};
  std::array<ItemBox, 7> itemBox{};  // itemBox1 .. itemBox7

  std::vector<Item> item;
  std::vector<Item> ownItem;
  Item blankItem;
  Item leftArrow;
  Item rightArrow;

  // Fades.
  float fadingAlpha = 0;
  float time = 0;
  float fadetime = 0;
  // The FadeIn that drives the mask: every fade that starts takes the mask over
  // and stops it. Two fades sharing `time` would otherwise hold each other
  // still forever with input blocked (a passage tapped during the entry fade).
  SequenceHandle maskFade;

  // Advertising.
  std::unique_ptr<RewardedAd> rewardedAd;
  std::string adUnitId;

  // Composition scratch: baseStr is layerStr[0], ol1Str .. ol11Str are [1] .. [11].
  std::array<std::string, 12> layerStr;

  // Scene stock, newest first.
  std::string sceneStock1 = "BLANK";
  std::string sceneStock2 = "BLANK";
  std::string sceneStock3 = "BLANK";
  std::string sceneStock4 = "BLANK";

  // View flags and counters.
  bool sceneLook = false;
  int gimmickTrigger = 0;
  bool entryFlag = false;
  bool fadeFlag = false;
  bool watchedAD = false;
  bool tipsError = false;
  int num0 = 0;

  // Progress.
  int doorOpen = DOOR_LOCKED;
  int southDoorOpen = DOOR_LOCKED;
  int eastDoorOpen = DOOR_LOCKED;
  int westDoorOpen = DOOR_LOCKED;
  int upperKnob = 0;
  int lowerKnob = 0;
  bool holeOpen = false;
  bool boxOpen = false;
  bool watchPhoto = false;
  bool watchDoor = false;
  bool cirGimmick = false;
  bool triGimmick = false;
  bool squGimmick = false;
  int tutorialLevel = LEFT_RIGHT;
  int eastWindow = 0, westWindow = 0, southWindow = 0;
  float movePitch = 0.05f;
  std::array<bool, 6> keyBtn{};  // keyBtn0 .. keyBtn5

  // The machines (core/machine_states.h).
  EastQuestionState east;
  GridState grid;
  SouthMachineState south;
  DomeState dome;

  // Sounds, in the order of the screen's sound list (see SetSound).
  std::vector<std::unique_ptr<SoundSource>> soundList;
  SoundSource* searchSound = nullptr;
  SoundSource* getItemSound = nullptr;
  SoundSource* clickSound = nullptr;
  SoundSource* unlockSound = nullptr;
  SoundSource* unlock2Sound = nullptr;
  SoundSource* dropSound = nullptr;
  SoundSource* boxOpenSound = nullptr;
  SoundSource* drawerOpenSound = nullptr;
  SoundSource* cabinetMoveSound = nullptr;
  SoundSource* themeSound = nullptr;
  SoundSource* whiteNoiseSound = nullptr;
  SoundSource* lightOnSound = nullptr;
  SoundSource* leverSound = nullptr;
  SoundSource* airlockSound = nullptr;
  SoundSource* motorSound = nullptr;
  SoundSource* successSound = nullptr;
  SoundSource* sign1Sound = nullptr;
  SoundSource* sign2Sound = nullptr;
  SoundSource* sign3Sound = nullptr;
  SoundSource* sign4Sound = nullptr;
  SoundSource* sign5Sound = nullptr;
  SoundSource* sign6Sound = nullptr;
  SoundSource* failSound = nullptr;
  SoundSource* waterSound = nullptr;
  SoundSource* reactionSound = nullptr;
  SoundSource* closeDoorSound = nullptr;
  SoundSource* lockedSound = nullptr;

  // Touch regions (core/touch_regions.cpp holds their rectangles).
  TouchPoint allPos, doorPos, planterPos, bedPos, boxPos, redkeyPos, sofaPos, underSofaPos, lumpPos, chestPos;
  TouchPoint underChestPos, fromUnderChestPos, cabinetPos, underCabinetPos, plantsPos, cabinet1Pos;
  TouchPoint cabinet2Pos, cabinet3Pos, cabinet4Pos, cabinet5Pos, cabinet6Pos, cabinet7Pos, cabinet8Pos;
  TouchPoint cabinetPlantsPos, cabinetUnderPos, upperClosePos, lowerClosePos, key1GetPos, keyBtn0Pos;
  TouchPoint keyBtn1Pos, keyBtn2Pos, keyBtn3Pos, keyBtn4Pos, keyBtn5Pos, chestUpperPos, toChestUpperPos;
  TouchPoint toLowerPos, toUpperPos, chestLowerPos, chestUnderPos, chestTopPos, chestKnobPos, photoPos;
  TouchPoint photoUpPos, chestUpperGetPos, chestlowerGetPos, chestUpperClosePos, chestLowerClosePos;
  TouchPoint pillowUpPos, doorSignPos, holePos, symbolDoorPos, signStonePos, domePos, consolePos, lever1Pos;
  TouchPoint lever2Pos, lever3Pos, eggPointPos, southButtonPos, southLeverPos, southBottomPos;
  TouchPoint southBottomRightPos, southBottomLeftPos, southButton1Pos, southButton2Pos, southButton3Pos;
  TouchPoint southButton4Pos, southButton5Pos, southButton6Pos, southButton7Pos, southSocketPos;
  TouchPoint southLeverOnPos, southBtnLeverPos, southLeverBtnPos, southButtonBottomPos, southBtmBtnPos;
  TouchPoint southLeftPos, southRightPos, eastButtonPos, eastButton1Pos, eastButton2Pos, eastButton3Pos;
  TouchPoint eastButton4Pos, eastButton5Pos, eastButton6Pos, eastButton1_2Pos, eastButton2_2Pos;
  TouchPoint eastButton3_2Pos, eastButton4_2Pos, eastButton5_2Pos, eastButton6_2Pos, eastLeverPos;
  TouchPoint eastSocketPos, matrixPos, matrixY1Pos, matrixY2Pos, matrixY3Pos, matrixY4Pos, matrixY5Pos;
  TouchPoint matrixT1Pos, matrixT2Pos, matrixT3Pos, matrixT4Pos, matrixT5Pos, meter1Pos, meter2Pos, meter3Pos;
  TouchPoint allMatrixPos;
};

// The screen's objects, as its set-up lays them out: layers 0 .. 11, the mask,
// the alert dialog, the buttons and the seven item boxes.
void LayOutMain(Stage& stage);

}  // namespace dome
