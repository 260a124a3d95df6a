// The main screen on a saved game just past the tutorial (room 1, facing "1E",
// nothing taken, nothing opened), started and ready for input; and a small
// fake pointer for testing regions directly.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "main_screen/core/game_controller.h"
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

class SavedGame {
 public:
  // `adjust` changes the seeded store before the screen starts.
  explicit SavedGame(const std::function<void(MemoryStore&)>& adjust = {}) {
    SeedSavedGame(store);
    if (adjust) adjust(store);
    game = std::make_unique<Game>("Main", &store);
    game->Wait(0.6);  // the dialog hidden at start gives input back after 0.5 s
    game->ClearEvents();
  }

  Game& g() { return *game; }
  GameController& c() { return *game->Screen<GameController>(); }
  // The twelve layers' pictures, empty for none.
  std::array<std::string, 12> Layers() {
    std::array<std::string, 12> out;
    for (int i = 0; i < 12; ++i) out[i] = c().layerSprite[i]->Picture();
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
};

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
