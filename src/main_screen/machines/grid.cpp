#include "main_screen/machines/grid.h"

#include <array>
#include <cstdlib>
#include <string>
#include <utility>

#include "main_screen/core/states.h"
#include "main_screen/core/view.h"
#include "main_screen/progress/inventory.h"

namespace dome {

namespace {

std::string Num(int n) { return std::to_string(n); }

bool MeterShown(int distance) { return distance >= 0 && distance <= 6; }

// The number (1 .. 5) of the first of five regions in a run that holds the
// release, 0 for none.
int FirstContaining(MainScreen& screen, Region first) {
  for (int n = 0; n < kGridSize; ++n)
    if (screen.Tapped(Nth(first, n))) return n + 1;
  return 0;
}

}  // namespace

bool OnGrid(Cell c) { return c.x >= 1 && c.x <= kGridSize && c.y >= 1 && c.y <= kGridSize; }

int DistanceToTarget(int status, Cell cell, Cell target) {
  // A stored cell outside the grid counts as not placed.
  if (status != PLACED1 || !OnGrid(cell)) return kOffGrid;
  return std::abs(cell.x - target.x) + std::abs(cell.y - target.y);
}

Grid::Grid(MainScreen& screen) : screen_(screen) {}

const Grid::Piece& Grid::Find(std::string_view item) const {
  if (item == triangle_.item) return triangle_;
  if (item == circle_.item) return circle_;
  return square_;
}

Grid::Piece& Grid::Find(std::string_view item) {
  if (item == triangle_.item) return triangle_;
  if (item == circle_.item) return circle_;
  return square_;
}

bool Grid::Measure() {
  for (Piece* p : {&triangle_, &circle_, &square_})
    p->distance = DistanceToTarget(screen_.items().Status(p->item), p->cell, p->target);
  return triangle_.distance == 0 && circle_.distance == 0 && square_.distance == 0;
}

// The grid is entered without acting on the release that opens it.
bool Grid::CloseUpTap() {
  View& view = screen_.view();
  if (view.Scene() == "WESTMACHINE") {
    if (screen_.Tapped(Region::Grid)) view.Push("MATRIX");
    return false;
  }
  return view.Scene() == "MATRIX" && MatrixTap();
}

bool Grid::MatrixTap() {
  constexpr std::pair<Region, const char*> kMeters[] = {
      {Region::Meter1, "METER1"}, {Region::Meter2, "METER2"}, {Region::Meter3, "METER3"}};
  for (const auto& [region, closeUp] : kMeters) {
    if (screen_.Tapped(region)) {
      screen_.view().Push(closeUp);
      return false;
    }
  }

  if (!screen_.Tapped(Region::WholeGrid)) return false;
  const int column = FirstContaining(screen_, Region::GridColumn1);
  // Rows count only once a column was found.
  const int row = column == 0 ? 0 : FirstContaining(screen_, Region::GridRow1);
  if (column == 1 && row == 1 && screen_.items().Status("SQU") == ORIGIN) {
    screen_.items().Take("SQU");
    return true;
  }
  // A release on a line between cells lies in no column or row: a tap
  // beside the grid.
  PlaceOrLift(column, row);
  return true;
}

// With nothing selected a tap lifts the piece on the cell back into the
// boxes; with a piece selected it places the piece there.
void Grid::PlaceOrLift(int column, int row) {
  Inventory& items = screen_.items();
  const Cell tapped{column, row};
  // Pieces off the grid also sit at (0, 0): a tap beside the grid must not
  // find or place one there.
  if (!OnGrid(tapped)) {
    screen_.Play(Sound::Search);
    return;
  }
  Piece* moved = nullptr;
  int newStatus = OWNED;
  if (items.Selected() == kNone) {
    for (Piece* p : {&triangle_, &square_, &circle_})  // the order a piece is looked for
      if (p->cell == tapped) {
        moved = p;
        break;
      }
    if (!moved) {
      screen_.Play(Sound::Search);
      return;
    }
    moved->cell = {0, 0};
  } else if (items.Selected() == "TRI" || items.Selected() == "CIR" || items.Selected() == "SQU") {
    moved = &Find(items.Selected());
    // A piece already on the cell goes back to the boxes, looked for in the
    // order square, triangle, circle.
    for (Piece* occupant : {&square_, &triangle_, &circle_}) {
      if (occupant == moved || occupant->cell != tapped) continue;
      occupant->cell = {0, 0};
      items.SetStatus(occupant->item, OWNED, false);
      break;
    }
    moved->cell = tapped;
    newStatus = PLACED1;
  } else {
    screen_.Play(Sound::Search);
    return;
  }

  items.SetStatus(moved->item, newStatus, false);
  if (Measure() && !solved_) screen_.Run(Success());
  screen_.Play(Sound::Drop);
  items.ClearSelection();
  screen_.Compose();
}

Sequence Grid::Success() {
  screen_.BlockInput(true);
  co_await Wait{1};
  screen_.view().OpenAlone("WESTMACHINE");
  screen_.Compose();
  co_await Wait{0.5};

  screen_.Play(Sound::Success);
  co_await screen_.Blink("CloseUp/WESTMACHINE_SUCCESS", 10, 3, 0.5);

  // The east machine lights up.
  screen_.ShowPicture(10, "CloseUp/EASTMACHINE");
  co_await Wait{1};
  screen_.Play(Sound::LightOn);
  screen_.ShowPicture(10, "CloseUp/EASTMACHINE_LIGHT");
  co_await Wait{1};
  screen_.ShowPicture(10, "CloseUp/EASTMACHINE");
  co_await Wait{1};

  solved_ = true;
  screen_.BlockInput(false);
  screen_.Compose();
  screen_.Save();
}

void Grid::ComposeCloseUp(std::string_view scene, Composition& layers) const {
  const Inventory& items = screen_.items();
  const std::string s(scene);
  if (s == "WESTMACHINE" || s == "MATRIX") {
    // A piece's name carries its row before its column.
    const int squ = items.Status("SQU");
    if (squ == ORIGIN || squ == PLACED1) layers[2] = s + "_SQU" + Num(square_.cell.y) + Num(square_.cell.x);
    if (items.Status("TRI") == PLACED1) layers[3] = s + "_TRI" + Num(triangle_.cell.y) + Num(triangle_.cell.x);
    if (items.Status("CIR") == PLACED1) layers[4] = s + "_CIR" + Num(circle_.cell.y) + Num(circle_.cell.x);
    if (MeterShown(square_.distance)) layers[5] = s + "_METER1" + Num(square_.distance + 1);
    if (MeterShown(triangle_.distance)) layers[6] = s + "_METER2" + Num(triangle_.distance + 1);
    if (MeterShown(circle_.distance)) layers[7] = s + "_METER3" + Num(circle_.distance + 1);
  } else if (s == "METER1" || s == "METER2" || s == "METER3") {
    const int distance = s == "METER1" ? square_.distance : s == "METER2" ? triangle_.distance : circle_.distance;
    layers[0] = MeterShown(distance) ? "METER" + Num(distance + 1) : "METER";
  }
}

void Grid::Load(const SavedGame& game) {
  circle_.cell = game.circle;
  triangle_.cell = game.triangle;
  square_.cell = game.square;
  solved_ = game.squareSolved;
}

void Grid::Save(SavedGame& game) const {
  game.circle = circle_.cell;
  game.triangle = triangle_.cell;
  game.square = square_.cell;
  game.squareSolved = solved_;
}

}  // namespace dome
