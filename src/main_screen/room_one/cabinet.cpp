#include "main_screen/room_one/cabinet.h"

#include <array>
#include <initializer_list>
#include <utility>

#include "main_screen/core/states.h"
#include "main_screen/core/view.h"
#include "main_screen/progress/inventory.h"
#include "main_screen/progress/passage.h"
#include "main_screen/progress/tutorial.h"
#include "main_screen/room_one/north_door.h"

namespace dome {

namespace {

// The drawers and what each does to the count of the order: the count
// before, the count after; any other count goes to `otherwise`.
struct Drawer {
  Region region;
  const char* scene;
  std::array<std::pair<int, int>, 3> steps;  // {0, 0} unused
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

bool OneOf(std::string_view scene, std::initializer_list<std::string_view> names) {
  for (std::string_view n : names)
    if (scene == n) return true;
  return false;
}

}  // namespace

Cabinet::Cabinet(MainScreen& screen, Tutorial& tutorial, NorthDoor& northDoor, Passage& passage)
    : screen_(screen), tutorial_(tutorial), northDoor_(northDoor), passage_(passage) {}

bool Cabinet::WallTap() {
  if (tutorial_.HoldsTheWall()) return true;
  // Once the cabinet has moved aside only the hole is left to tap; the
  // region table's gates keep the one or the others.
  if (screen_.Tapped(Region::Hole)) {
    screen_.Play(Sound::Search);
    passage_.IntoRoomTwo();
    return true;
  }
  constexpr std::pair<Region, const char*> kSpots[] = {
      {Region::Cabinet, "CABINET"}, {Region::Plants, "PLANTS"}, {Region::UnderCabinet, "UNDERCABINET"}};
  for (const auto& [region, scene] : kSpots) {
    if (!screen_.Tapped(region)) continue;
    screen_.view().Open(scene);
    return false;
  }
  return false;
}

bool Cabinet::CloseUpTap() {
  const View& view = screen_.view();
  if (view.Scene() == "CABINET" && DrawersTap()) return true;
  if (OpenDrawerTap()) return true;
  return view.Scene() == "CABINETOPEN_UR2" && DrawerUR2Tap();
}

bool Cabinet::DrawersTap() {
  View& view = screen_.view();
  for (const Drawer& d : kDrawers) {
    if (!screen_.Tapped(d.region)) continue;
    view.Push(d.scene);
    screen_.SetTapsInHand(NextCount(d, screen_.TapsInHand()));
    screen_.Play(Sound::DrawerOpen);
    screen_.Compose();
    if (std::string_view(d.scene) == "CABINETOPEN_UR2" && northDoor_.WideOpen() &&
        screen_.TapsInHand() >= kDrawersInOrder)
      screen_.Run(Moves());
    return true;
  }
  if (screen_.Tapped(Region::CabinetPlants))
    view.Push("PLANTS");
  else if (screen_.Tapped(Region::CabinetUnder))
    view.Push("UNDERCABINET");
  return false;
}

// The open drawers other than UR2 close on their front.
bool Cabinet::OpenDrawerTap() {
  const std::string_view s = screen_.view().Scene();
  if (OneOf(s, {"CABINETOPEN_UL1", "CABINETOPEN_LL1", "CABINETOPEN_UR1", "CABINETOPEN_LR1"}) &&
      screen_.Tapped(Region::CabinetUpperFront))
    return CloseDrawer();
  if (OneOf(s, {"CABINETOPEN_UL2", "CABINETOPEN_LL2", "CABINETOPEN_LR2"}) && screen_.Tapped(Region::CabinetLowerFront))
    return CloseDrawer();
  return false;
}

bool Cabinet::DrawerUR2Tap() {
  if (screen_.Tapped(Region::CabinetLowerFront)) return CloseDrawer();
  if (!screen_.Tapped(Region::KeyHalfInDrawer)) return false;
  screen_.items().Take("KEY1");
  return true;
}

// Closed, going back from the cabinet leads to the room view.
bool Cabinet::CloseDrawer() {
  screen_.Play(Sound::DrawerOpen);
  screen_.view().OpenAlone("CABINET");
  screen_.Compose();
  return true;
}

void Cabinet::GoingBack() {
  if (screen_.view().Scene() == "CABINET") screen_.SetTapsInHand(0);
}

Sequence Cabinet::Moves() {
  screen_.BlockInput(true);
  co_await Wait{1};

  screen_.Play(Sound::Unlock);
  // Back to the room view of "1S". The drawers pushed "CABINET" as the way
  // back; it must not survive the cabinet, nor a quit during the move.
  screen_.view().OpenAlone(kNone);
  screen_.Compose();
  co_await Wait{1.5};

  screen_.Play(Sound::CabinetMove);
  co_await screen_.FrameRun("Room/1S_MOVE", 10);
  screen_.ShowPicture(1, "Room/1S_MOVE20");
  co_await Wait{0.5};

  moved_ = true;
  screen_.BlockInput(false);
  screen_.SetTapsInHand(0);
  // Past the cabinet the door's sign needs no hint: it counts as seen.
  northDoor_.MarkSignSeen();
  screen_.items().ClearSelection();
  screen_.Save();
  screen_.Compose();
}

void Cabinet::ComposeWall(Composition& layers) const {
  if (moved_)
    layers[0] = "1S_MOVE20";
  else
    layers[0] = tutorial_.Finished() ? "1S" : "1S_NOISE";
}

void Cabinet::ComposeCloseUp(std::string_view scene, Composition& layers) const {
  if (scene == "CABINETOPEN_UR2" && screen_.items().Status("KEY1") == ORIGIN) layers[0] = "CABINETOPEN_UR2_KEY";
}

}  // namespace dome
