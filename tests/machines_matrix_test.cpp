// The west machine: pieces on the 5 x 5 grid, their distances and meters, and
// the success sequence.
#include <gtest/gtest.h>

#include "machines_fixture.h"

namespace dome::test {
namespace {

// Columns and rows count from 1 to 5 and index the centre arrays after 1 is taken off, so a 0
// would read outside them. Cell (4, 3) is tapped at (475, 785); row 1 has the largest y.
void TapCell(Game& g, int column, int row) { g.Tap(at::kColumn[column - 1], at::kRow[row - 1]); }

// The extra seeds follow the defaults, so a test can override a default by naming its key again,
// such as "TRI" with PLACED1. This holds only while the seeds are applied in order and the last
// value wins.
Seeds GridSeeds(Seeds more) {
  Seeds seeds{{"TRI", 1}, {"CIR", 1}, {"INT3", 1}, {"FLAG8", "True"}, {"FLAG9", "True"}};
  seeds.insert(seeds.end(), more.begin(), more.end());
  return seeds;
}

// The grid with the triangle and the circle carried and the square at its
// start, unless `more` says otherwise.
struct Grid : Room2 {
  // The seeds are in the store before the game starts, so the machine loads its pieces from them
  // as it would from a saved game.
  explicit Grid(Seeds more = {}) : Room2("MATRIX", "2W", GridSeeds(std::move(more))) {}
  // Selects the carried item by its box.
  void Select(const std::string& item) {
    // An item that is in no box clicks nothing and leaves the selection as it was.
    for (int k = 0; k < 7; ++k)
      if (c().items().BoxItem(k + 1) == item) g().Click("itemBox" + std::to_string(k + 1));
  }
  // The tap acts on whatever is selected, so the piece must be in a box at this point. One that
  // already lies on the grid has to be picked up first.
  void Place(const std::string& piece, int column, int row) {
    Select(piece);
    TapCell(g(), column, row);
  }
  // A pair compares directly with std::make_pair in the checks; (0, 0) stands for a piece off the
  // grid. The type needs its dome:: because the method's own name hides it here.
  std::pair<int, int> Cell(const std::string& piece) {
    const dome::Cell cell = c().grid().CellOf(piece);
    return {cell.x, cell.y};
  }
};

// The distance is the columns plus the rows between a piece and its target: (4, 3) for the
// triangle, (2, 2) for the circle, (5, 4) for the square. The circle on (5, 5) is 3 + 3 = 6 away.
// Meter pictures are numbered one above the distance, so 6 shows "MATRIX_METER37" on the grid and
// "METER7" in the close-up.
TEST(Matrix, DistancesAndMeters) {
  struct Case {
    const char* piece;
    int status, x, y;
    int distance;
    int matrixLayer;   // the piece's small meter in "MATRIX"
    const char* small;  // its picture there, "" for none
    const char* meter;  // its meter close-up
    const char* big;    // what that shows
  };
  const Case cases[] = {
      {"TRI", PLACED1, 4, 3, 0, 6, "CloseUp/MATRIX_METER21", "METER2", "CloseUp/METER1"},
      {"CIR", PLACED1, 2, 2, 0, 7, "CloseUp/MATRIX_METER31", "METER3", "CloseUp/METER1"},
      {"SQU", PLACED1, 5, 4, 0, 5, "CloseUp/MATRIX_METER11", "METER1", "CloseUp/METER1"},
      {"CIR", PLACED1, 5, 5, 6, 7, "CloseUp/MATRIX_METER37", "METER3", "CloseUp/METER7"},
      {"TRI", PLACED1, 1, 5, 5, 6, "CloseUp/MATRIX_METER26", "METER2", "CloseUp/METER6"},
      // Distance 7 and a piece off the grid look alike.
      {"SQU", PLACED1, 1, 1, 7, 5, "", "METER1", "CloseUp/METER"},
      {"TRI", OWNED, 4, 3, 10, 6, "", "METER2", "CloseUp/METER"},
      {"SQU", ORIGIN, 5, 4, 10, 5, "", "METER1", "CloseUp/METER"},
  };
  for (const Case& k : cases) {
    const std::string piece = k.piece;
    // Each piece has two neighbouring keys, column then row: POINT1 and POINT2 for the circle,
    // POINT3 and POINT4 for the triangle, POINT5 and POINT6 for the square.
    const int first = piece == "CIR" ? 1 : piece == "TRI" ? 3 : 5;  // its cell's keys
    Grid r({{piece, k.status}, {"POINT" + std::to_string(first), k.x}, {"POINT" + std::to_string(first + 1), k.y}});
    const GameController& c = r.c();
    int d = k.piece == std::string("TRI")   ? c.grid().DistanceOf("TRI")
            : k.piece == std::string("CIR") ? c.grid().DistanceOf("CIR")
                                            : c.grid().DistanceOf("SQU");
    EXPECT_EQ(d, k.distance) << k.piece << k.x << k.y;
    EXPECT_EQ(r.Layer(k.matrixLayer), k.small) << k.piece << k.x << k.y;
    // The close-up is read in a second game, started from what the first one saved. `c` belongs to
    // the first game and must not be used from here on.
    r.ReopenAt(k.meter);
    EXPECT_EQ(r.Layer(0), k.big) << k.piece << k.x << k.y;
  }
}

// Loading turns the placed triangle back into a carried one, so the piece is not lost with its bad
// cell. The distance is the fixed 10 of a piece off the grid; worked out from the stored column, 4
// + 2147483647 would not fit in a 32-bit int.
TEST(Matrix, StoredCellOutsideTheGridCountsAsOffIt) {
  Grid r({{"TRI", PLACED1}, {"POINT3", -2147483647}, {"POINT4", 99}});
  const GameController& c = r.c();
  EXPECT_EQ(c.items().Status("TRI"), OWNED);
  EXPECT_EQ(c.grid().DistanceOf("TRI"), 10);
  EXPECT_EQ(r.Layer(3), "");
}

TEST(Matrix, MetersOpenTheirCloseUps) {
  const char* names[] = {"METER1", "METER2", "METER3"};
  for (int i = 0; i < 3; ++i) {
    Grid r;
    TapAt(r.g(), at::kMeter[i]);
    EXPECT_EQ(r.c().view().Scene(), names[i]);
    // The first place of the way back holds the scene just left.
    EXPECT_EQ(r.c().view().Stock()[0], "MATRIX");
    EXPECT_TRUE(r.g().Traced("sound searchSound"));
  }
}

TEST(Matrix, SquareIsTakenFromItsStartCell) {
  Grid r;
  const GameController& c = r.c();
  EXPECT_EQ(r.Layer(2), "CloseUp/MATRIX_SQU11");
  TapCell(r.g(), 1, 1);
  EXPECT_EQ(c.items().Status("SQU"), OWNED);
  EXPECT_TRUE(c.view().ItemShown());
  EXPECT_EQ(c.view().ShownItem(), "SQU");
  EXPECT_TRUE(r.g().Traced("sound getItemSound"));
  // Taking the square changes its status but not its cell, which the next tap relies on.
  EXPECT_EQ(r.Cell("SQU"), std::make_pair(1, 1));

  // The carried square keeps its old cell: a tap there picks it up "again".
  r.g().Click("goBackButton");
  r.g().Frames(1);
  // Clears what closing the item picture traced, so a drop sound below can only come from the tap.
  r.g().ClearEvents();
  TapCell(r.g(), 1, 1);
  // Only this second tap clears the cell. The square was carried already, so its status stays and
  // no item picture opens.
  EXPECT_EQ(r.Cell("SQU"), std::make_pair(0, 0));
  EXPECT_EQ(c.items().Status("SQU"), OWNED);
  EXPECT_FALSE(c.view().ItemShown());
  EXPECT_TRUE(r.g().Traced("sound dropSound"));
}

TEST(Matrix, PlacingPickingUpAndNothingToDo) {
  Grid r;
  const GameController& c = r.c();
  r.Place("TRI", 3, 2);
  EXPECT_EQ(r.Cell("TRI"), std::make_pair(3, 2));
  EXPECT_EQ(c.items().Status("TRI"), PLACED1);
  EXPECT_EQ(c.items().Selected(), "BLANK");
  EXPECT_TRUE(r.g().Traced("sound dropSound"));
  EXPECT_EQ(r.Layer(3), "CloseUp/MATRIX_TRI23");  // row before column
  // One column and one row from (4, 3).
  EXPECT_EQ(c.grid().DistanceOf("TRI"), 2);
  // The store is read without a quit, so the placement itself must have saved the status and the
  // cell.
  EXPECT_EQ(r.store.GetInt("TRI"), PLACED1);
  EXPECT_EQ(r.store.GetInt("POINT3"), 3);
  EXPECT_EQ(r.store.GetInt("POINT4"), 2);

  // Nothing selected: the piece returns to the item boxes.
  r.g().ClearEvents();
  TapCell(r.g(), 3, 2);
  EXPECT_EQ(r.Cell("TRI"), std::make_pair(0, 0));
  EXPECT_EQ(c.items().Status("TRI"), OWNED);
  EXPECT_EQ(c.grid().DistanceOf("TRI"), 10);
  EXPECT_EQ(r.Layer(3), "");
  // Off the grid the distance is 10, for which the small meter has no picture.
  EXPECT_EQ(r.Layer(6), "");
  EXPECT_TRUE(r.g().Traced("sound dropSound"));

  // An empty cell with nothing selected, or with an item that is no piece.
  for (const char* selected : {"BLANK", "KEY"}) {
    // The key has to be carried in both rounds, or Select would find no box to click in the
    // second.
    Grid q({{"KEY", OWNED}});
    if (std::string(selected) != "BLANK") q.Select(selected);
    q.g().ClearEvents();
    TapCell(q.g(), 4, 4);
    EXPECT_TRUE(q.g().Traced("sound searchSound")) << selected;
    EXPECT_FALSE(q.g().Traced("sound dropSound")) << selected;
    // A tap that does nothing also leaves the selection in place.
    EXPECT_EQ(q.c().items().Selected(), selected);
    EXPECT_EQ(q.c().items().Status("TRI"), OWNED);
    EXPECT_EQ(q.c().items().Status("CIR"), OWNED);
  }
}

TEST(Matrix, PlacingOnAnotherPieceReturnsItToTheBoxes) {
  struct Case {
    const char* selected;
    const char* occupant;
  };
  // Every ordered pair of two different pieces, since each piece has its own status and cell to
  // give back.
  const Case cases[] = {{"TRI", "CIR"}, {"TRI", "SQU"}, {"CIR", "TRI"}, {"CIR", "SQU"}, {"SQU", "TRI"}, {"SQU", "CIR"}};
  for (const Case& k : cases) {
    // The square starts carried and without a cell. With the fixture's start cell (1, 1) it would
    // lie on the grid and be in no box for Place to select.
    Grid r({{"SQU", OWNED}, {"POINT5", 0}, {"POINT6", 0}});
    const GameController& c = r.c();
    r.Place(k.occupant, 2, 5);
    r.Place(k.selected, 2, 5);
    EXPECT_EQ(r.Cell(k.selected), std::make_pair(2, 5)) << k.selected << " on " << k.occupant;
    EXPECT_EQ(c.items().Status(k.selected), PLACED1) << k.selected << " on " << k.occupant;
    EXPECT_EQ(r.Cell(k.occupant), std::make_pair(0, 0)) << k.selected << " on " << k.occupant;
    EXPECT_EQ(c.items().Status(k.occupant), OWNED) << k.selected << " on " << k.occupant;
  }
}

// A release on a line between two columns or rows lies in neither; it used to
// match a piece off the grid at (0, 0).
TEST(Matrix, TapOnALineInsideTheGridIsATapBesideIt) {
  struct Tap {
    float x, y;
  };
  // Each point lies about halfway between neighbouring centres: columns 1 and 2 are at 130 and
  // 245, rows 1 and 2 at 1015 and 900.
  const Tap lines[] = {
      {190, 785},   // between columns 1 and 2
      {245, 960},   // between rows 1 and 2
      {190, 960},   // on a crossing
      {530, 610},   // between columns 4 and 5 and rows 4 and 5
  };
  for (const char* selected : {"BLANK", "TRI"}) {
    for (const Tap& t : lines) {
      Grid r;
      const GameController& c = r.c();
      if (std::string(selected) != "BLANK") r.Select(selected);
      r.g().ClearEvents();
      r.g().Tap(t.x, t.y);
      EXPECT_TRUE(r.g().Traced("sound searchSound")) << selected << " " << t.x << "," << t.y;
      EXPECT_FALSE(r.g().Traced("sound dropSound")) << selected << " " << t.x << "," << t.y;
      EXPECT_EQ(c.items().Status("TRI"), OWNED);
      EXPECT_EQ(c.items().Status("CIR"), OWNED);
      // The triangle's own cell is (0, 0) here, the same value a tap outside every column and row
      // could yield, so it must neither be picked up nor moved.
      EXPECT_EQ(r.Cell("TRI"), std::make_pair(0, 0));
      EXPECT_EQ(c.items().Selected(), selected);
    }
  }
}

TEST(Matrix, ThreePiecesOnTheirTargetsSolveTheMachineOnce) {
  using Order = std::array<const char*, 3>;
  // The orders end with different pieces, so the solving check is seen to run after the square as
  // well as after the circle.
  for (const Order& order : {Order{"TRI", "CIR", "SQU"}, Order{"SQU", "TRI", "CIR"}}) {
    // The sequence leaves the grid by the way back, so "WESTMACHINE" is put there for it to return
    // to.
    Grid r({{"SQU", OWNED}, {"POINT5", 0}, {"POINT6", 0}, {"SCENESTOCK1", "WESTMACHINE"}});
    const GameController& c = r.c();
    auto place = [&](const std::string& p) {
      if (p == "TRI") r.Place(p, 4, 3);
      if (p == "CIR") r.Place(p, 2, 2);
      if (p == "SQU") r.Place(p, 5, 4);
    };
    place(order[0]);
    place(order[1]);
    // Two pieces on their targets must not start the sequence.
    EXPECT_FALSE(c.InputBlocked());
    place(order[2]);
    EXPECT_TRUE(c.InputBlocked()) << order[2];
    EXPECT_EQ(r.store.GetInt(order[2]), PLACED1);  // saved before the sequence

    r.g().Wait(1.0);
    EXPECT_EQ(c.view().Scene(), "WESTMACHINE");
    EXPECT_EQ(c.view().Stock()[0], "BLANK");
    // Watching starts 1 s after the placement and stops at 7.45 s, just before the end, so the
    // checks below still see the machine unsolved.
    auto flashes = r.LayerChanges(10, 6.45);
    std::vector<std::string> shown;
    for (const auto& f : flashes) shown.push_back(f.event);
    // The first entry is the empty layer at the start of the watch, not a change. Three flashes
    // follow, then the east machine with its light going on and off.
    const std::vector<std::string> expected{"",
                                            "CloseUp/WESTMACHINE_SUCCESS", "",
                                            "CloseUp/WESTMACHINE_SUCCESS", "",
                                            "CloseUp/WESTMACHINE_SUCCESS", "",
                                            "CloseUp/EASTMACHINE",
                                            "CloseUp/EASTMACHINE_LIGHT",
                                            "CloseUp/EASTMACHINE"};
    EXPECT_EQ(shown, expected);
    EXPECT_FALSE(c.grid().Solved());
    EXPECT_TRUE(c.InputBlocked());
    r.g().Wait(0.1);  // 7.5 s in all
    EXPECT_TRUE(c.grid().Solved());
    EXPECT_FALSE(c.InputBlocked());
    EXPECT_EQ(r.store.GetText("FLAG10"), "True");

    // The grid stays usable; a correct placement does not solve it again.
    r.ReopenAt("MATRIX");
    // Nothing is selected after the restart, so this tap picks the triangle up and the next line
    // puts it back on its target.
    TapCell(r.g(), 4, 3);
    r.Place("TRI", 4, 3);
    // A sum of 0 means that all three pieces are on their targets, as no distance is negative. The
    // controller is fetched anew because `c` belonged to the game that ReopenAt replaced.
    EXPECT_EQ(r.c().grid().DistanceOf("TRI") + r.c().grid().DistanceOf("CIR") + r.c().grid().DistanceOf("SQU"), 0);
    EXPECT_FALSE(r.c().InputBlocked());
    // ReopenAt cleared the events, so a success sound here could only come from the new placement.
    EXPECT_FALSE(r.g().Traced("sound successSound"));
  }
}

}  // namespace
}  // namespace dome::test
