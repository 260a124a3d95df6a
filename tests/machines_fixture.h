// A saved game in room 2 for the machine tests: the tutorial and room 1 done,
// the egg in the closed dome, the south door open; the main screen started on
// it and input given back.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "main_core_fixture.h"
#include "main_screen/game_controller.h"
#include "store/memory_store.h"
#include "support/game_fixture.h"

namespace dome::test {

inline void SeedRoom2(MemoryStore& store, const std::string& direction, const std::string& scene) {
  store.SetInt("CHAPTERNUM", 1);
  store.SetText("JAPANMODE", "False");
  store.SetText("ENTRYFLAG", "False");
  for (const char* used : {"EGG", "GLASS", "KEY", "KEY1", "KEY2", "REDKEY"}) store.SetInt(used, 7);
  for (const char* piece : {"CIR", "TRI", "SQU"}) store.SetInt(piece, 0);
  for (int i = 0; i < 7; ++i) store.SetText("SB" + std::to_string(i), "False");
  for (int i = 0; i <= 13; ++i) store.SetText("FLAG" + std::to_string(i), "False");
  for (const char* done : {"FLAG6", "FLAG7", "FLAG12", "FLAG13"}) store.SetText(done, "True");
  for (int i = 0; i <= 9; ++i) store.SetInt("INT" + std::to_string(i), 0);
  store.SetInt("INT0", 3);  // north door fully open
  store.SetInt("INT1", 1);  // south door unlocked
  store.SetInt("INT6", 2);  // dome closed
  store.SetInt("INT8", 8);  // tutorial finished
  for (int i = 1; i <= 6; ++i) store.SetInt("POINT" + std::to_string(i), 0);
  store.SetInt("POINT5", 1);  // the square at its start cell
  store.SetInt("POINT6", 1);
  for (int i = 1; i <= 4; ++i) store.SetText("SCENESTOCK" + std::to_string(i), "BLANK");
  store.SetText("DIRECTION", direction);
  store.SetText("SCENE", scene);
  store.SetInt("TIPSNUM", 0);
  store.SetText("BUTTONSTAT", "True");
}

class Room2 {
 public:
  // `adjust` changes the seeded store before the screen starts.
  explicit Room2(const std::string& scene = "BLANK", const std::string& direction = "2N",
                 const std::function<void(MemoryStore&)>& adjust = {}) {
    SeedRoom2(store, direction, scene);
    if (adjust) adjust(store);
    Start();
  }
  Room2(const std::string& scene, const std::string& direction, const Seeds& seeds) {
    SeedRoom2(store, direction, scene);
    Apply(store, seeds);
    Start();
  }

  Game& g() { return *game; }
  const GameController& c() { return *game->Screen<GameController>(); }
  // The game quits (saving) and starts again showing `scene`, with an empty
  // way back; what it held unsaved is gone.
  void ReopenAt(const std::string& scene) {
    game->Do("quit");
    store.SetText("SCENE", scene);
    for (int i = 1; i <= 4; ++i) store.SetText("SCENESTOCK" + std::to_string(i), "BLANK");
    Start();
  }
  double Now() { return game->runner().manager().Now(); }
  // The picture on layer n, empty when none.
  std::string Layer(int n) {
    Holder* h = game->runner().stage().FindHolder("layer" + std::to_string(n));
    return h && h->Shown() ? h->Picture() : std::string();
  }

  // Runs frame by frame for `seconds`; the game time of each traced event that
  // starts with `prefix`, with the event.
  struct Timed {
    double t;
    std::string event;
  };
  std::vector<Timed> Watch(const std::string& prefix, double seconds) {
    std::vector<Timed> seen;
    double end = Now() + seconds;
    game->ClearEvents();
    while (Now() < end - 1e-9) {
      game->Frames(1);
      for (const std::string& e : game->Events())
        if (e.rfind(prefix, 0) == 0) seen.push_back({Now(), e});
      game->ClearEvents();
    }
    return seen;
  }

  // Runs frame by frame for `seconds`: every change of layer n's picture, with
  // the time it was first shown ("" for an empty layer).
  std::vector<Timed> LayerChanges(int n, double seconds) {
    std::vector<Timed> seen{{Now(), Layer(n)}};
    double end = Now() + seconds;
    while (Now() < end - 1e-9) {
      game->Frames(1);
      if (Layer(n) != seen.back().event) seen.push_back({Now(), Layer(n)});
    }
    return seen;
  }

  MemoryStore store;
  std::unique_ptr<Game> game;

 private:
  void Start() {
    game.reset();
    game = std::make_unique<Game>("Main", &store);
    game->Wait(0.6);  // input returns 0.5 s after the screen starts
    game->ClearEvents();
  }
};

// The south machine's buttons pressed in, the others out.
inline Seeds Pressed(std::initializer_list<int> pressed) {
  Seeds seeds;
  for (int i = 0; i < 7; ++i) {
    bool in = false;
    for (int p : pressed) in = in || p == i;
    seeds.push_back({"SB" + std::to_string(i), in ? "True" : "False"});
  }
  return seeds;
}

// Centres of the touch regions the machine tests tap, in reference coordinates.
namespace at {
struct P {
  float x, y;
};
inline constexpr P kSymbolDoor{360, 810};
inline constexpr P kDome{360, 830};
inline constexpr P kConsole{85, 555};
inline constexpr P kLever[] = {{180, 835}, {360, 835}, {540, 835}};
// "MATRIX": column and row centres, and the lines between them.
inline constexpr float kColumn[] = {130, 245, 360, 475, 590};
inline constexpr float kRow[] = {1015, 900, 785, 670, 548};
inline constexpr P kMeter[] = {{170, 1170}, {360, 1170}, {550, 1170}};
inline constexpr P kMatrix{360, 880};  // in "WESTMACHINE"
// "EASTBUTTON": button n's first shape at [n - 1].
inline constexpr P kEastButton[] = {{520, 1100}, {630, 850}, {540, 560}, {180, 560}, {90, 850}, {200, 1100}};
inline constexpr P kEastLever{360, 735};
inline constexpr P kEastSocket{360, 850};
inline constexpr P kEastPanel{360, 820};  // in "EASTMACHINE"
// "SOUTHBUTTON": the region of southButton[i] at [i].
inline constexpr P kSouthButton[] = {{160, 745}, {360, 745}, {560, 745}, {235, 885},
                                     {485, 885}, {85, 815},  {635, 815}};
inline constexpr P kSouthSocket{360, 860};
inline constexpr P kSouthLeverOn{360, 730};
inline constexpr P kToLever{360, 1190};   // "SOUTHBUTTON" to "SOUTHLEVER"
inline constexpr P kToButtons{360, 450};  // "SOUTHLEVER" to "SOUTHBUTTON"
}  // namespace at

inline void TapAt(Game& g, at::P p) { g.Tap(p.x, p.y); }

// The dumps in a run's output, each as its lines without the closing "end".
using Dump = std::vector<std::string>;
inline std::vector<Dump> Dumps(const std::string& output) {
  std::vector<Dump> dumps;
  std::istringstream in(output);
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("screen ", 0) == 0) {
      dumps.emplace_back();
      inside = true;
    }
    if (!inside) continue;
    if (line == "end") {
      inside = false;
      continue;
    }
    dumps.back().push_back(line);
  }
  return dumps;
}

inline bool Has(const Dump& dump, const std::string& line) {
  return std::find(dump.begin(), dump.end(), line) != dump.end();
}

}  // namespace dome::test
