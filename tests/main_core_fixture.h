// The main screen on a saved game just past the tutorial (room 1, facing "1E",
// nothing taken, nothing opened), started and ready for input; and a small
// fake pointer for testing regions directly.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "main_screen/game_controller.h"
#include "main_screen/core/states.h"
#include "backends/headless/headless_platform.h"
#include "store/memory_store.h"
#include "support/game_fixture.h"

namespace dome::test {

// Every key the main screen reads, as a game of ours would have written them.
inline void SeedSavedGame(Store& store) {
  store.SetInt("CHAPTERNUM", 1);
  store.SetText("JAPANMODE", "False");
  store.SetText("ENTRYFLAG", "False");
  store.SetText("BUTTONSTAT", "True");
  store.SetInt("TIPSNUM", 0);
  for (const char* name : {"EGG", "GLASS", "KEY", "KEY1", "KEY2", "REDKEY", "CIR", "TRI", "SQU"})
    store.SetInt(name, 0);
  store.SetInt("REDKEY", 7);  // the tutorial used it up on the box
  store.SetInt("EGG", 1);
  for (int i = 0; i < 7; ++i) store.SetText("SB" + std::to_string(i), "False");
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13}) store.SetText("FLAG" + std::to_string(i), "False");
  store.SetText("FLAG7", "True");  // the box is open
  for (int i = 0; i <= 9; ++i) store.SetInt("INT" + std::to_string(i), 0);
  store.SetInt("INT8", 8);
  for (int i = 1; i <= 6; ++i) store.SetInt("POINT" + std::to_string(i), 0);
  store.SetInt("POINT5", 1);
  store.SetInt("POINT6", 1);
  for (int i = 1; i <= 4; ++i) store.SetText("SCENESTOCK" + std::to_string(i), "BLANK");
  store.SetText("DIRECTION", "1E");
  store.SetText("SCENE", "BLANK");
}

// Saved keys set before the screen starts: a number for an int key, a text
// for a text key ("True" for a flag).
struct Seed {
  std::string key;
  std::variant<int, std::string> value;
};
using Seeds = std::vector<Seed>;

inline void Apply(MemoryStore& store, const Seeds& seeds) {
  for (const Seed& s : seeds) {
    if (const int* i = std::get_if<int>(&s.value))
      store.SetInt(s.key, *i);
    else
      store.SetText(s.key, std::get<std::string>(s.value));
  }
}

// The view a saved game was left in, with an empty way back.
inline Seeds Facing(const std::string& direction, const std::string& scene = "BLANK", const Seeds& more = {}) {
  Seeds seeds{{"DIRECTION", direction}, {"SCENE", scene}};
  for (int i = 1; i <= 4; ++i) seeds.push_back({"SCENESTOCK" + std::to_string(i), "BLANK"});
  seeds.insert(seeds.end(), more.begin(), more.end());
  return seeds;
}

class SavedGame {
 public:
  // `seeds`, then `adjust`, change the seeded store before the screen starts.
  explicit SavedGame(const Seeds& seeds = {}, const std::function<void(MemoryStore&)>& adjust = {}) {
    SeedSavedGame(store);
    Apply(store, seeds);
    if (adjust) adjust(store);
    Start();
  }
  explicit SavedGame(const std::function<void(MemoryStore&)>& adjust) : SavedGame(Seeds{}, adjust) {}

  // The application quits (the screen saves what it saves) and starts again
  // on the same store with `seeds` set; what it held unsaved is gone.
  void Restart(const Seeds& seeds = {}) {
    game->Do("quit");
    Apply(store, seeds);
    Start();
  }

  Game& g() { return *game; }
  const GameController& c() { return *game->Screen<GameController>(); }
  // The twelve layers' pictures, empty for none.
  std::array<std::string, 12> Layers() {
    std::array<std::string, 12> out;
    for (int i = 0; i < 12; ++i) out[i] = game->Holder("layer" + std::to_string(i))->Picture();
    return out;
  }
  // How often an event was traced since the last ClearEvents().
  int Count(const std::string& event) {
    int n = 0;
    for (const auto& e : game->Events()) n += e == event;
    return n;
  }

  MemoryStore store;
  std::unique_ptr<Game> game;

 private:
  void Start() {
    game.reset();
    game = std::make_unique<Game>("Main", &store);
    game->Wait(0.6);  // the dialog hidden at start gives input back after 0.5 s
    game->ClearEvents();
  }
};

// A new game on the main screen after its entry fade, facing "1N" at the
// tutorial's first level; Reach() plays its steps by taps and clicks, as a
// player would.
class NewGame {
 public:
  // `before` fills the store first (a new game starts whatever it holds).
  explicit NewGame(bool japanese = false, const std::function<void(MemoryStore&)>& before = {}) {
    if (before) before(store);
    store.SetInt("CHAPTERNUM", 0);
    store.SetText("JAPANMODE", japanese ? "True" : "False");
    game = std::make_unique<Game>("Main", &store);
    game->Wait(2);
    game->ClearEvents();
  }

  Game& g() { return *game; }
  const GameController& c() { return *game->Screen<GameController>(); }
  int Level() { return c().tutorial().Level(); }
  // Clicks the box that shows the item.
  void Click(const std::string& item) {
    for (int k = 0; k < 7; ++k)
      if (c().items().BoxItem(k + 1) == item) game->Click("itemBox" + std::to_string(k + 1));
  }
  // Plays on until the tutorial is at `level`, in the box from level 1 on.
  void Reach(int level) {
    while (Level() < level) Step();
    game->ClearEvents();
  }

  MemoryStore store;
  std::unique_ptr<Game> game;

 private:
  void Step() {
    switch (Level()) {
      case LEFT_RIGHT:
        game->Click("turnRightButton");
        game->Tap(360, 820);  // the bed
        break;
      case TOWARD_BOX:
        game->Tap(545, 775);  // the red key
        break;
      case GET_REDKEY:
        game->Click("goBackButton");
        Click("REDKEY");
        game->Tap(360, 300);  // the next composition sees the key selected
        break;
      case SELECT_REDKEY:
        game->Tap(360, 850);  // the box, opened with the key
        game->Wait(1.1);
        break;
      case BOX_OPEN:
        game->Tap(360, 850);  // the egg
        game->Click("goBackButton");
        break;
      case ITEM_MODE:
        Click("EGG");
        Click("EGG");  // enlarged
        game->Click("goBackButton");
        break;
      case HINT_MODE:
        game->Click("goBackButton");
        break;
      default:
        game->Click("goBackButton");
        game->Wait(3.1);  // the clean room fades in
        break;
    }
  }
};

// Whether any sound was traced since the events were last cleared.
inline bool AnySound(Game& g) {
  for (const std::string& e : g.Events())
    if (e.rfind("sound ", 0) == 0) return true;
  return false;
}

// A pointer at a reference position on a 720 x 1280 screen.
struct Pointer {
  host::PointerInput input;
  Touch touch{input};
  bool Inside(const TouchPoint& region, float x, float y) {
    input.x = x;
    input.y = y;
    return touch.CheckTouchPos(region);
  }
};

}  // namespace dome::test
