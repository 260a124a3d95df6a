/*
 * Lays out the main screen, starts it, gates its input and moves the game between the store and
 * the parts. LayOutMain has to run before Start, which finds the same objects by name and uses the
 * buttons at once. After that Update passes each release to Dispatch unless input is blocked.
 * Loading and saving both go through one SavedGame record, which EachPart hands to every part in
 * turn.
 */
#include "main_screen/game_controller.h"

#include "common/layout.h"
#include "common/saved_keys.h"
#include "common/saved_state.h"
#include "main_screen/load_repair.h"
#include "main_screen/core/saved_game.h"

namespace dome {

namespace {

struct ButtonSetup {
  const char* name;
  Rect rect;
  const char* image;
};

// Start and Hints::Attach look these buttons up by name, so a name changed here must change there
// too.
constexpr ButtonSetup kNavigation[] = {
    {"turnLeftButton", layout::kTurnLeft, "UI/TURN_LEFT"},
    {"turnRightButton", layout::kTurnRight, "UI/TURN_RIGHT"},
    {"goBackButton", layout::kGoBack, "UI/GO_BACK"},
    {"informationButton", layout::kInformation, "UI/INFORMATION"},
    {"tipsButton", layout::kTips, "UI/TIPS"},
};

}  // namespace

void LayOutMain(Stage& stage) {
  for (int i = 0; i < kLayers; ++i) stage.AddHolder("layer" + std::to_string(i), layout::kMainPicture);
  stage.AddHolder("mask", layout::kMainPicture);
  stage.AddHolder("alert", layout::kAlert);
  for (const ButtonSetup& b : kNavigation) stage.AddButton(b.name, b.rect).SetImage(b.image);
  for (std::size_t k = 0; k < layout::kItemBoxes.size(); ++k) {
    Button& box = stage.AddButton("itemBox" + std::to_string(k + 1), layout::kItemBoxes[k]);
    box.MarkItemBox();
    box.SetImage("ItemBox/FRAME");
  }
  stage.AddButton("leftButton", layout::kAlertLeft);
  stage.AddButton("rightButton", layout::kAlertRight);
}

// Parts take references to parts built before them, such as east_ to grid_. C++ builds members in
// the order the header declares them, not the order of this list, so moving a field there could
// hand a constructor a part that does not exist yet.
GameController::GameController(Services& services)
    : ScreenController(services),
      touch_(services.input),
      items_(*this),
      grid_(*this),
      east_(*this, grid_),
      south_(*this),
      mask_(*this),
      passage_(*this, mask_),
      dome_(*this, south_, east_, grid_, passage_),
      doors_(*this, dome_, south_, east_, grid_),
      tutorial_(*this, mask_),
      northDoor_(*this, tutorial_),
      chest_(*this, tutorial_),
      key_(*this, chest_),
      bedAndBox_(*this, tutorial_),
      cabinet_(*this, tutorial_, northDoor_, passage_),
      hints_(*this, mask_, services.ads, services.settings.rewardedUnitId,
             {tutorial_, chest_, northDoor_, cabinet_, doors_, south_, east_, grid_, dome_}) {}

GameController::~GameController() = default;

void GameController::Start() {
  Stage& stage = svc.stage;
  // Has to come before hints_.Reset() below, which uses the dialog and its buttons without a null
  // check.
  hints_.Attach(stage);

  for (int i = 0; i < kLayers; ++i) layerHolders_[i] = stage.FindHolder("layer" + std::to_string(i));
  mask_.Attach(stage.FindHolder("mask"));
  turnLeft_ = stage.FindButton("turnLeftButton");
  turnRight_ = stage.FindButton("turnRightButton");
  goBack_ = stage.FindButton("goBackButton");
  information_ = stage.FindButton("informationButton");
  turnLeft_->OnClick([this] { Turn(-1); });
  turnRight_->OnClick([this] { Turn(1); });
  goBack_->OnClick([this] { GoBack(); });
  information_->OnClick([this] { OpenInformation(); });

  mask_.Reset();
  inputBlocked_ = false;

  items_.Attach(stage);
  sounds_.Open(svc.sounds);
  touch_.AdjustTouchPoint();

  chapter_ = 0;
  // Loaded before ShowButtons, because the hint button depends on the state of the dome. The call
  // to ShowButtons then replaces the loaded buttonsShown_ with true.
  LoadData();
  ShowButtons(true);
  items_.ClearSelection();

  items_.ShowFirstPage();
  grid_.Measure();

  doors_.CloseOpened();

  view_.GotItem(false);
  view_.CloseItem();

  // Hiding the dialog also gives input back 0.5 s from now; the entry fade
  // started by the composition below blocks it until then.
  hints_.Reset();
  east_.Abandon();
  view_.SetCloser(false);
  tapsInHand_ = 0;
  doors_.ClearWindows();

  Compose();
}

void GameController::BlockInput(bool blocked) {
  // Only the change from free to blocked sets the time, so a sequence that blocks again does not
  // restart the wait. Blocked at 10.0 and again at 10.4, Busy can still turn true at 10.5.
  if (blocked && !inputBlocked_) blockedSince_ = sequences.Now();
  inputBlocked_ = blocked;
  DimButtons(blocked);
}

bool GameController::Busy() const {
  // Past a short flash (a lever, a pressed lamp) a wait shows a sign.
  constexpr double kBusyAfter = 0.5;
  return inputBlocked_ && !hints_.Asking() && sequences.Now() - blockedSince_ >= kBusyAfter;
}

void GameController::Update() {
  // The poll stands first so that it also runs while input is blocked; a release reported then is
  // dropped, not dispatched later.
  if (touch_.PollRelease(svc.log) && !inputBlocked_) Dispatch();
}

void GameController::OnApplicationQuit() {
  sounds_[Sound::Theme].Stop();
  sounds_[Sound::WhiteNoise].Stop();
  SaveData();
}

void GameController::ShowButtons(bool shown) {
  buttonsShown_ = shown;
  for (Button* b : {turnRight_, turnLeft_, goBack_, information_}) b->SetShown(shown);
  items_.ShowBoxes(shown);
  // Showing is only a request here: Hints keeps its button hidden from LIQUID_OFF on.
  hints_.ShowButton(shown);
}

void GameController::Leave(std::string_view screen) { svc.screens.LoadScreen(screen); }

void GameController::LoadData() {
  Store& store = svc.store;
  // Two keys of the list decide first whether there is a game to read.
  chapter_ = store.GetInt(key::kChapter);
  japanese_ = LoadBool(store, key::kJapanese);
  if (chapter_ == 0) {
    // A new game: the set-up values are its starting state.
    inputBlocked_ = false;
    chapter_ = 1;
    mask_.AskEntryFade();
    // Writes nothing while the tutorial is unfinished, so the stored chapter stays 0 and the next
    // start is a new game again.
    SaveData();
    return;
  }
  SavedGame game;
  LoadKeys(store, SavedKeys(game));
  // Both repairs work on the record before any part loads from it, so the parts take over only
  // mended values.
  MendLoaded(game);
  MakeFinishable(game);
  EachPart([&game](auto& part) { part.Load(game); });
  chapter_ = game.chapter;
  japanese_ = game.japanese;
  buttonsShown_ = game.buttonsShown;
}

void GameController::SaveData() {
  // A game quit during the tutorial starts it again.
  if (!tutorial_.Finished()) return;
  SavedGame game;
  EachPart([&game](const auto& part) { part.Save(game); });
  // These three belong to the coordinator, not to a part, so EachPart does not cover them;
  // LoadData reads them back the same way.
  game.chapter = chapter_;
  game.japanese = japanese_;
  game.buttonsShown = buttonsShown_;
  Store& store = svc.store;
  // A named object, so it lasts until SaveKeys has returned; an unnamed temporary would be gone
  // before the keys are written.
  SaveScope save(store);
  SaveKeys(store, SavedKeys(game));
}

}  // namespace dome
