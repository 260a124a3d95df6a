// The room views: what a tap does on each of the eight walls. Each wall's rules
// return true when they ended the dispatch; false goes on to the closing step.
#include "main_screen/core/game_controller.h"

namespace dome {

namespace {

using G = GameController;

// Opening a close-up from a room view leaves the way back empty.
bool Open(G& g, const char* scene) {
  g.view_.Open(scene);
  return false;
}

bool East1(G& g) {
  if (!g.Tapped(Region::Bed)) return false;
  // The box lies on the bed until the egg has been taken from it.
  if (g.items_.Status("EGG") == ORIGIN) {
    g.tutorial_.BedOpened();
    return Open(g, "BOX");
  }
  return Open(g, "BED");
}

bool South1(G& g) {
  if (g.tutorial_.HoldsTheWall()) return true;
  if (g.holeOpen) {
    // The cabinet has moved aside: only the hole is left to tap.
    if (!g.Tapped(Region::Hole)) return false;
    g.Play(Sound::Search);
    g.passage_.IntoRoomTwo();
    return true;
  }
  if (g.Tapped(Region::Cabinet)) return Open(g, "CABINET");
  if (g.Tapped(Region::Plants)) return Open(g, "PLANTS");
  if (g.Tapped(Region::UnderCabinet)) return Open(g, "UNDERCABINET");
  return false;
}

}  // namespace

bool GameController::RoomViewRules() {
  const std::string& d = view_.Direction();
  if (d == "1N") return northDoor_.WallTap();
  if (d == "1E") return East1(*this);
  if (d == "1W") return chest_.WallTap();
  if (d == "1S") return South1(*this);
  if (d == "2N") return dome_.WallTap();
  if (d == "2E" || d == "2W" || d == "2S") return doors_.WallTap(d[1]);
  return false;
}

}  // namespace dome
