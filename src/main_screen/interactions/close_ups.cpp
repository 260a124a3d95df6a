// The close-up chain: the blocks of room 1's close-ups and the ways into and
// around the machines of room 2, tested in a fixed order. Each block applies
// while the close-up shown at that moment is its own, so a block that moves
// to another face lets a later block act on the same release.
#include <array>
#include <string_view>
#include <utility>

#include "main_screen/core/game_controller.h"

namespace dome {

namespace {

using G = GameController;

bool In(G& g, Region region) { return g.Tapped(region); }

// A deeper close-up: the current one becomes the way back.
void Push(G& g, const char* scene) {
  g.view_.Push(scene);
}

// Closing a drawer: going back from the piece of furniture then leads to the
// room view.
bool CloseTo(G& g, const char* scene) {
  g.Play(Sound::DrawerOpen);
  g.view_.Open(scene);
  g.view_.ClearStock();
  g.SetScene();
  return true;
}

bool Take(G& g, const char* itemName) {
  g.items_.Take(itemName);
  return true;
}

bool Flash(G& g, Sound sound, const char* picture) {
  g.Play(sound);
  g.Run(g.Flash(picture, 0.3f));
  return true;
}

bool Bed(G& g) {
  if (In(g, Region::Pillow)) g.view_.SetCloser(!g.view_.Closer());
  return false;
}

bool Box(G& g) {
  if (g.tutorial_.HintTapOnTheBox()) return true;
  if (In(g, Region::Box)) {
    if (!g.boxOpen) {
      if (g.items_.Selected() != "REDKEY") return Flash(g, Sound::Locked, "CloseUp/BOX_LOCKED");
      g.tutorial_.BoxOpened();
      g.Run(g.BoxAnime());
      return true;
    }
    if (g.items_.Status("EGG") == ORIGIN) return Take(g, "EGG");
    return false;
  }
  if (In(g, Region::RedKey) && g.items_.Status("REDKEY") == ORIGIN) {
    g.tutorial_.RedKeyTaken();
    return Take(g, "REDKEY");
  }
  return false;
}

// The cabinet's eight drawers. Opened in the order LL2, LR1, UR2, LL2, LR1,
// UR2, LR1, UR2 they count up to 8; any other drawer starts again.
struct Drawer {
  Region pos;
  const char* scene;
  std::array<std::pair<int, int>, 3> steps;  // count before -> after; {0, 0} unused
  int otherwise;
};

constexpr Drawer kDrawers[] = {
    {Region::Drawer1, "CABINETOPEN_UL1", {}, 0},
    {Region::Drawer2, "CABINETOPEN_UL2", {}, 0},
    {Region::Drawer3, "CABINETOPEN_LL1", {}, 0},
    {Region::Drawer4, "CABINETOPEN_LL2", {{{3, 4}}}, 1},
    {Region::Drawer5, "CABINETOPEN_UR1", {}, 0},
    {Region::Drawer6, "CABINETOPEN_UR2", {{{2, 3}, {5, 6}, {7, 8}}}, 0},
    {Region::Drawer7, "CABINETOPEN_LR1", {{{1, 2}, {4, 5}, {6, 7}}}, 0},
    {Region::Drawer8, "CABINETOPEN_LR2", {}, 0},
};
constexpr int kDrawersInOrder = 8;

int NextCount(const Drawer& d, int count) {
  for (auto [before, after] : d.steps)
    if (after != 0 && before == count) return after;
  return d.otherwise;
}

bool Cabinet(G& g) {
  for (const Drawer& d : kDrawers) {
    if (!In(g, d.pos)) continue;
    Push(g, d.scene);
    g.gimmickTrigger = NextCount(d, g.gimmickTrigger);
    g.Play(Sound::DrawerOpen);
    g.SetScene();
    if (std::string_view(d.scene) == "CABINETOPEN_UR2" && g.northDoor_.WideOpen() &&
        g.gimmickTrigger >= kDrawersInOrder)
      g.Run(g.CabinetMoveAnime());
    return true;
  }
  if (In(g, Region::CabinetPlants))
    Push(g, "PLANTS");
  else if (In(g, Region::CabinetUnder))
    Push(g, "UNDERCABINET");
  return false;
}

bool OneOf(const std::string& scene, std::initializer_list<std::string_view> names) {
  for (std::string_view n : names)
    if (scene == n) return true;
  return false;
}

// The open cabinet drawers other than UR2 close on their front.
bool OpenCabinetDrawer(G& g) {
  const std::string& s = g.view_.Scene();
  if (OneOf(s, {"CABINETOPEN_UL1", "CABINETOPEN_LL1", "CABINETOPEN_UR1", "CABINETOPEN_LR1"}) && In(g, Region::CabinetUpperFront))
    return CloseTo(g, "CABINET");
  if (OneOf(s, {"CABINETOPEN_UL2", "CABINETOPEN_LL2", "CABINETOPEN_LR2"}) && In(g, Region::CabinetLowerFront))
    return CloseTo(g, "CABINET");
  return false;
}

bool CabinetDrawerUR2(G& g) {
  if (In(g, Region::CabinetLowerFront)) return CloseTo(g, "CABINET");
  if (In(g, Region::KeyHalfInDrawer) && g.items_.Status("KEY1") == ORIGIN) return Take(g, "KEY1");
  return false;
}

}  // namespace

bool GameController::CloseUpChain() {
  G& g = *this;
  // Every block looks at the close-up shown when it is reached.
  auto at = [this](const char* scene) { return view_.Scene() == scene; };
  if (at("BED") && Bed(g)) return true;
  if (at("BOX") && Box(g)) return true;
  if (at("CABINET") && Cabinet(g)) return true;
  if (OpenCabinetDrawer(g)) return true;
  if (at("CABINETOPEN_UR2") && CabinetDrawerUR2(g)) return true;
  if (chest_.CloseUpTap()) return true;
  if (dome_.CloseUpTap()) return true;
  if (south_.CloseUpTap()) return true;
  if (east_.CloseUpTap()) return true;
  if (grid_.CloseUpTap()) return true;
  return false;
}

}  // namespace dome
