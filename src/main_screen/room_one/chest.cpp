/*
 * Leads taps from the sofa and chest wall into close-ups, and opens the chest's two drawers by
 * their dials. Both codes use the same pair of dials, so each turn tests the pair, and an opening
 * puts both back to 0. No flag is kept for an opened drawer: the statuses of GLASS and KEY2 decide
 * whether its item is drawn inside and whether the chest shows it solved.
 */
#include "main_screen/room_one/chest.h"

#include <string>
#include <utility>

#include "main_screen/core/states.h"
#include "main_screen/core/view.h"
#include "main_screen/progress/inventory.h"
#include "main_screen/progress/tutorial.h"

namespace dome {

namespace {

std::string Num(int n) { return std::to_string(n); }

}  // namespace

Chest::Chest(MainScreen& screen, Tutorial& tutorial) : screen_(screen), tutorial_(tutorial) {}

bool Chest::WallTap() {
  if (tutorial_.HoldsTheWall()) return true;
  constexpr std::pair<Region, const char*> kSpots[] = {
      {Region::Sofa, "SOFA"},   {Region::UnderSofa, "UNDERSOFA"},   {Region::FloorLamp, "LUMP"},
      {Region::Chest, "CHEST"}, {Region::UnderChest, "UNDERCHEST"},
  };
  // The first region hit wins, so one tap opens at most one close-up.
  for (const auto& [region, scene] : kSpots) {
    if (!screen_.Tapped(region)) continue;
    screen_.view().Open(scene);
    return false;
  }
  return false;
}

bool Chest::CloseUpTap() {
  View& view = screen_.view();
  // Asks the view afresh at each call, so a close-up opened by one block can be seen by the blocks
  // below it. The order matters: PHOTOFRAME is tested before CHEST_TOP, so the tap that brings up
  // the photo is not also read as a tap on it.
  auto at = [&view](const char* scene) { return view.Scene() == scene; };
  if (at("CHESTOPEN_UPPER") && DrawerTap(Region::GlassInDrawer, "GLASS", Region::ChestUpperFront)) return true;
  if (at("CHESTOPEN_LOWER") && DrawerTap(Region::BladeInDrawer, "KEY2", Region::ChestLowerFront)) return true;
  if (at("CHEST_UPPER")) {
    if (screen_.Tapped(Region::ChestDial)) return TurnDial(upper_);
    if (screen_.Tapped(Region::UpperToLower)) view.Open("CHEST_LOWER");
  }
  if (at("CHEST_LOWER")) {
    if (screen_.Tapped(Region::ChestDial)) return TurnDial(lower_);
    if (screen_.Tapped(Region::LowerToUpper)) view.Open("CHEST_UPPER");
  }
  if (at("UNDERCHEST") && screen_.Tapped(Region::FromUnderChest)) view.Open("CHEST_LOWER");
  if (at("CHEST")) {
    constexpr std::pair<Region, const char*> kFaces[] = {{Region::ChestUpper, "CHEST_UPPER"},
                                                         {Region::ChestLower, "CHEST_LOWER"},
                                                         {Region::ChestUnder, "UNDERCHEST"},
                                                         {Region::ChestTop, "CHEST_TOP"}};
    for (const auto& [region, face] : kFaces) {
      if (!screen_.Tapped(region)) continue;
      // Pushed, so that going back returns to the whole chest; moves from one face to another use
      // Open instead.
      view.Push(face);
      break;
    }
  }
  if (at("PHOTOFRAME") && PhotoTap()) return true;
  if (at("CHEST_TOP")) {
    if (screen_.Tapped(Region::Photo))
      view.Push("PHOTOFRAME");
    else if (screen_.Tapped(Region::TopToUpper))
      view.Open("CHEST_UPPER");
  }
  return false;
}

// An open drawer: the item in it, or its front to close it; closed, going
// back from the chest leads to the room view.
bool Chest::DrawerTap(Region get, const char* item, Region front) {
  // The item is asked before the front, so a tap that hits both takes it and leaves the drawer
  // open.
  if (screen_.Tapped(get)) {
    screen_.items().Take(item);
    return true;
  }
  if (!screen_.Tapped(front)) return false;
  screen_.Play(Sound::DrawerOpen);
  screen_.view().OpenAlone("CHEST");
  screen_.Compose();
  return true;
}

// A dial runs 0 .. 11 and round again. Upper 5 with lower 8 opens the lower
// drawer, upper 6 with lower 4 the upper one.
bool Chest::TurnDial(int& dial) {
  dial = dial + 1;
  // From 11 the turn gives 12, which becomes 0; a negative number such as -5 also lands on 0 in
  // one turn.
  if (dial < 0 || dial > 11) dial = 0;
  screen_.Compose();
  // The dial passed in is upper_ or lower_ itself, so the new number is already in the pair, and a
  // code counts the moment it is reached. With upper_ at 5, turning the lower dial from 3 to 4
  // only clicks, but from 7 to 8 opens the lower drawer.
  if (upper_ == 5 && lower_ == 8)
    screen_.Run(DrawerOpens("CloseUp/CHESTOPEN_LOWER_PRE", "CHESTOPEN_LOWER"));
  else if (upper_ == 6 && lower_ == 4)
    screen_.Run(DrawerOpens("CloseUp/CHESTOPEN_UPPER_PRE", "CHESTOPEN_UPPER"));
  else
    screen_.Play(Sound::Click);
  return true;
}

// Through the selected glass the photo shows its clue; the first look is
// remembered, since the key needs it.
bool Chest::PhotoTap() {
  View& view = screen_.view();
  // The glass is needed to come closer but not to step back: once closer, a tap without it
  // selected ends the close look too.
  if (screen_.Tapped(Region::PhotoUp) && screen_.items().Selected() == "GLASS") {
    if (view.Closer()) {
      view.SetCloser(false);
    } else {
      if (!photoSeen_) {
        // Set before the save so that the save can hold it; later looks skip both.
        photoSeen_ = true;
        screen_.Save();
      }
      view.SetCloser(true);
    }
  } else if (screen_.Tapped(Region::All) && view.Closer()) {
    view.SetCloser(false);
  }
  return false;
}

// A drawer opening once its dials read the right numbers; both dials go back
// to 0.
Sequence Chest::DrawerOpens(const char* opening, const char* opened) {
  // Both dials still hold the code during the two waits, and shut input keeps them from being
  // turned under the opening.
  screen_.BlockInput(true);
  screen_.Play(Sound::Unlock);
  co_await Wait{1};
  screen_.ShowPicture(10, opening);
  co_await Wait{1};
  screen_.BlockInput(false);
  screen_.Play(Sound::DrawerOpen);
  screen_.view().Open(opened);
  // Reset before the save, so the solved code is not what gets stored. The pair 0 and 0 opens
  // neither drawer, and opening one again takes its whole code.
  upper_ = 0;
  lower_ = 0;
  screen_.items().ClearSelection();
  screen_.Save();
  screen_.Compose();
}

void Chest::ComposeWall(Composition& layers) const { layers[0] = tutorial_.Finished() ? "1W" : "1W_NOISE"; }

void Chest::ComposeCloseUp(std::string_view scene, Composition& layers) const {
  const Inventory& items = screen_.items();
  if (scene == "CHEST") {
    layers[1] = "CHEST_U" + Num(upper_);
    layers[3] = "CHEST_L" + Num(lower_);
    // A drawer that gave way shows it: ajar, its lock open, its code.
    if (items.Status("GLASS") != ORIGIN) layers[2] = "CHEST_U_SOLVED";
    // Follows the item, not the drawer: one opened but left with KEY2 inside is still at ORIGIN
    // and gets no mark.
    if (items.Status("KEY2") != ORIGIN) layers[4] = "CHEST_L_SOLVED";
  } else if (scene == "UNDERCHEST") {
    // Despite the U in the name, the number is the lower dial's: lower_ at 8 gives UNDERCHEST_U8.
    layers[2] = "UNDERCHEST_U" + Num(lower_);
  } else if (scene == "CHEST_TOP") {
    layers[2] = "CHEST_TOP_U" + Num(upper_);
  } else if (scene == "CHEST_UPPER") {
    layers[2] = "CHEST_UPPER" + Num(upper_);
  } else if (scene == "CHEST_LOWER") {
    layers[2] = "CHEST_LOWER" + Num(lower_);
  } else if (scene == "CHESTOPEN_UPPER") {
    // Once the glass is taken nothing is written, and layer 0 keeps what it held.
    if (items.Status("GLASS") == ORIGIN) layers[0] = "CHESTOPEN_UPPER_GLASS";
  } else if (scene == "CHESTOPEN_LOWER") {
    if (items.Status("KEY2") == ORIGIN) layers[0] = "CHESTOPEN_LOWER_KEY";
  } else if (scene == "PHOTOFRAME") {
    if (screen_.view().Closer()) layers[0] = "PHOTOUP";
  }
}

// Load and Save have to cover the same three fields, or a value is lost between sessions.
void Chest::Load(const SavedGame& game) {
  upper_ = game.upperDial;
  lower_ = game.lowerDial;
  photoSeen_ = game.photoSeen;
}

void Chest::Save(SavedGame& game) const {
  game.upperDial = upper_;
  game.lowerDial = lower_;
  game.photoSeen = photoSeen_;
}

}  // namespace dome
