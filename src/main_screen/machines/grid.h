// The west machine: the 5 x 5 grid ("MATRIX", seen from "WESTMACHINE") on
// which the square, the triangle and the circle are placed, and the three
// meters that show how far each lies from its target cell. All three on
// their targets solve it: the grid flashes and the east machine lights up.
#pragma once

#include <string_view>

#include "main_screen/core/main_screen.h"
#include "main_screen/core/saved_game.h"

namespace dome {

inline constexpr int kGridSize = 5;
// Each piece's target cell.
inline constexpr Cell kTriangleTarget{4, 3}, kCircleTarget{2, 2}, kSquareTarget{5, 4};
// A piece that is not on the grid is this far from its target: no meter shows.
inline constexpr int kOffGrid = 10;

bool OnGrid(Cell cell);
// City-block distance to the target of a piece with this status on this
// cell; kOffGrid unless it is placed on the grid.
int DistanceToTarget(int status, Cell cell, Cell target);

class Grid {
 public:
  explicit Grid(MainScreen& screen);

  bool Solved() const { return solved_; }
  // A piece's cell (0, 0 off the grid), target and distance, by item name.
  Cell CellOf(std::string_view piece) const { return Find(piece).cell; }
  Cell TargetOf(std::string_view piece) const { return Find(piece).target; }
  int DistanceOf(std::string_view piece) const { return Find(piece).distance; }

  // The distances again from the pieces' cells; true when all three are on
  // their targets.
  bool Measure();
  // The taps of "WESTMACHINE" and "MATRIX"; true when the dispatch ended.
  bool CloseUpTap();
  void ComposeCloseUp(std::string_view scene, Composition& layers) const;

  void Load(const SavedGame& game);
  void Save(SavedGame& game) const;

 private:
  struct Piece {
    std::string_view item;
    Cell cell;
    Cell target;
    int distance = kOffGrid;
  };
  const Piece& Find(std::string_view item) const;
  Piece& Find(std::string_view item);
  bool MatrixTap();
  void PlaceOrLift(int column, int row);
  Sequence Success();

  MainScreen& screen_;
  Piece triangle_{"TRI", {0, 0}, kTriangleTarget};
  Piece circle_{"CIR", {0, 0}, kCircleTarget};
  Piece square_{"SQU", {1, 1}, kSquareTarget};  // it waits on the first cell until taken
  bool solved_ = false;
};

}  // namespace dome
