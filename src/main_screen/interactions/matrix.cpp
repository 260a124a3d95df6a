// The west machine: the 5 x 5 grid ("MATRIX") on which the square, triangle
// and circle are placed, and the three meters that show how far each lies from
// its target cell.
#include <cstdlib>

#include "main_screen/core/game_controller.h"

namespace dome {
namespace {

constexpr int kGridSize = 5;
// A piece that is not on the grid is this far from its target: no meter shows.
constexpr int kOffGrid = 10;

struct PieceCell {
  const char* name;
  int* x;
  int* y;
};

// The pieces in the order a tap with nothing selected looks for one.
std::array<PieceCell, 3> PickUpOrder(GameController& g) {
  return {{{"TRI", &g.grid.triPointX, &g.grid.triPointY},
           {"SQU", &g.grid.squPointX, &g.grid.squPointY},
           {"CIR", &g.grid.cirPointX, &g.grid.cirPointY}}};
}

PieceCell* FindPiece(std::array<PieceCell, 3>& pieces, const std::string& name) {
  for (PieceCell& p : pieces)
    if (name == p.name) return &p;
  return nullptr;
}

bool OnGrid(int x, int y) { return x >= 1 && x <= kGridSize && y >= 1 && y <= kGridSize; }

// The number (1 .. 5) of the first region that holds the release, 0 for none.
int FirstContaining(GameController& g, Region first) {
  for (int n = 0; n < kGridSize; ++n)
    if (g.Tapped(Nth(first, n))) return n + 1;
  return 0;
}

// City-block distance to the target; a piece off the grid (or a stored cell
// outside it) counts as not placed.
int Distance(const GameController& g, const char* name, int px, int py, int tx, int ty) {
  if (g.items_.Status(name) != PLACED1 || !OnGrid(px, py)) return kOffGrid;
  return std::abs(px - tx) + std::abs(py - ty);
}

}  // namespace

bool GameController::MatrixRules() {
  struct Meter {
    Region pos;
    const char* closeUp;
  };
  const Meter meters[] = {{Region::Meter1, "METER1"}, {Region::Meter2, "METER2"}, {Region::Meter3, "METER3"}};
  for (const Meter& m : meters) {
    if (Tapped(m.pos)) {
      view_.Push(m.closeUp);
      return false;
    }
  }

  if (!Tapped(Region::WholeGrid)) return false;
  int column = FirstContaining(*this, Region::GridColumn1);
  // Rows count only once a column was found.
  int row = column == 0 ? 0 : FirstContaining(*this, Region::GridRow1);
  if (column == 1 && row == 1 && items_.Status("SQU") == ORIGIN) {
    items_.Take("SQU");
    return true;
  }
  // A release on a line between cells lies in no column or row; matrixCheck
  // takes it as a tap beside the grid.
  matrixCheck(column, row);
  return true;
}

void GameController::matrixCheck(int tapPointX, int tapPointY) {
  // Pieces off the grid also sit at (0, 0): a tap beside the grid must not
  // find or place one there.
  if (!OnGrid(tapPointX, tapPointY)) {
    Play(Sound::Search);
    return;
  }
  auto pieces = PickUpOrder(*this);
  auto at = [&](const PieceCell& p) { return *p.x == tapPointX && *p.y == tapPointY; };

  std::string piece;
  int newStatus;
  if (items_.Selected() == "BLANK") {
    PieceCell* found = nullptr;
    for (PieceCell& p : pieces)
      if (at(p)) {
        found = &p;
        break;
      }
    if (!found) {
      Play(Sound::Search);
      return;
    }
    *found->x = 0;
    *found->y = 0;
    piece = found->name;
    newStatus = OWNED;
  } else if (PieceCell* selected = FindPiece(pieces, items_.Selected())) {
    // A piece already on the target cell goes back to the boxes, looked for
    // in the order square, triangle, circle.
    for (const char* name : {"SQU", "TRI", "CIR"}) {
      PieceCell* occupant = FindPiece(pieces, name);
      if (occupant == selected || !at(*occupant)) continue;
      *occupant->x = 0;
      *occupant->y = 0;
      items_.SetStatus(occupant->name, OWNED, false);
      break;
    }
    *selected->x = tapPointX;
    *selected->y = tapPointY;
    piece = selected->name;
    newStatus = PLACED1;
  } else {
    Play(Sound::Search);
    return;
  }

  items_.SetStatus(piece, newStatus, false);
  if (DistanceCheck() && !squGimmick) Run(WestSuccessAnime());
  Play(Sound::Drop);
  items_.ClearSelection();
  SetScene();
}

bool GameController::DistanceCheck() {
  grid.triDistance = Distance(*this, "TRI", grid.triPointX, grid.triPointY, grid.triX, grid.triY);
  grid.cirDistance = Distance(*this, "CIR", grid.cirPointX, grid.cirPointY, grid.cirX, grid.cirY);
  grid.squDistance = Distance(*this, "SQU", grid.squPointX, grid.squPointY, grid.squX, grid.squY);
  return grid.triDistance == 0 && grid.cirDistance == 0 && grid.squDistance == 0;
}

Sequence GameController::WestSuccessAnime() {
  disabledUI = true;
  co_await Wait{1};
  view_.Open("WESTMACHINE");
  view_.ClearStock();
  SetScene();
  co_await Wait{0.5};

  // Three flashes of the success picture, 0.5 s on and 0.5 s off.
  Play(Sound::Success);
  num0 = 2;
  SetSceneImage("CloseUp/WESTMACHINE_SUCCESS", 10);
  co_await Wait{0.5};
  for (;;) {
    ClearSceneImage(10);
    co_await Wait{0.5};
    num0 = num0 - 1;
    if (num0 < 0) break;
    SetSceneImage("CloseUp/WESTMACHINE_SUCCESS", 10);
    co_await Wait{0.5};
  }

  // The east machine lights up.
  SetSceneImage("CloseUp/EASTMACHINE", 10);
  co_await Wait{1};
  Play(Sound::LightOn);
  SetSceneImage("CloseUp/EASTMACHINE_LIGHT", 10);
  co_await Wait{1};
  SetSceneImage("CloseUp/EASTMACHINE", 10);
  co_await Wait{1};

  squGimmick = true;
  disabledUI = false;
  SetScene();
  SaveData();
}

}  // namespace dome
