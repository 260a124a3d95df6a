// The main screen on a saved game past the tutorial, for the tap dispatch and
// the animation sequences: the game is started in the view of the test, taps
// go through the real poll, and the clock runs frame by frame when asked.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_core_fixture.h"

namespace dome::test {

// A reference position.
struct At {
  float x, y;
};

class Play : public SavedGame {
 public:
  using SavedGame::SavedGame;

  void Tap(At p) { g().Tap(p.x, p.y); }
  bool Played(const std::string& field) { return g().Traced("sound " + field); }
  std::string Layer(int n) {
    Holder* h = g().Holder("layer" + std::to_string(n));
    return h->Shown() ? h->Picture() : std::string();
  }
  double Now() { return g().runner().manager().Now(); }
  // Runs frames until `done` holds or `limit` seconds passed; the time taken.
  template <class Done>
  double RunUntil(Done done, double limit = 20) {
    double start = Now();
    while (!done() && Now() - start < limit) g().Frames(1);
    return Now() - start;
  }
  // Every picture layer n showed while running for `seconds`, in order, each
  // once per appearance.
  std::vector<std::string> LayerPictures(int n, double seconds) {
    std::vector<std::string> seen;
    double end = Now() + seconds;
    while (Now() < end - 1e-9) {
      g().Frames(1);
      std::string p = Layer(n);
      if (!p.empty() && (seen.empty() || seen.back() != p)) seen.push_back(p);
    }
    return seen;
  }
  // Selects an owned item as the player would, by its box.
  void Select(const std::string& name) {
    for (int k = 0; k < 7; ++k) {
      if (c().items().BoxItem(k + 1) != name) continue;
      g().Click("itemBox" + std::to_string(k + 1));
      g().ClearEvents();
      return;
    }
    ADD_FAILURE() << name << " is in no item box";
  }
  // Shows an owned item enlarged, as the player would: a second click on its
  // selected box.
  void Enlarge(const std::string& name) {
    Select(name);
    for (int k = 0; k < 7; ++k)
      if (c().items().BoxItem(k + 1) == name) g().Click("itemBox" + std::to_string(k + 1));
    g().ClearEvents();
  }
};

// Centres of touch regions, in reference coordinates.
namespace at {
inline constexpr At kBelowPicture{360, 300};
inline constexpr At kDoor{360, 890};
inline constexpr At kDoorSign{580, 740};
inline constexpr At kPlanter{140, 830};
inline constexpr At kBed{360, 820};
inline constexpr At kBox{360, 850};
inline constexpr At kRedKey{545, 775};
inline constexpr At kSofa{360, 830};
inline constexpr At kUnderSofa{360, 695};
inline constexpr At kFloorLamp{175, 1000};
inline constexpr At kChest{570, 820};
inline constexpr At kUnderChest{570, 695};
inline constexpr At kCabinet{360, 1000};  // above the hole
inline constexpr At kUnderCabinet{360, 700};
inline constexpr At kPlants{360, 1150};
inline constexpr At kHole{360, 835};
inline constexpr At kDome{360, 830};
inline constexpr At kConsole{85, 555};
inline constexpr At kSymbolDoor{360, 810};
inline constexpr At kSignStone{90, 590};
// "KEY1" enlarged: button n at [n].
inline constexpr At kKeyBtn[] = {{360, 1065}, {510, 975}, {510, 825}, {360, 735}, {210, 825}, {210, 975}};
}  // namespace at

}  // namespace dome::test
