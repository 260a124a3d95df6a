// Room views: the four walls of each room and their states and frames.
#include <cmath>
#include <string>

#include "artgen/pictures.h"
#include "artgen/things.h"
#include "artgen/furniture.h"

namespace art {

namespace {

const Color kWall1 = Hex(0xd9c7a8), kFloor1 = Hex(0x8a6243);
const Color kWall2 = Hex(0xc9a877), kFloor2 = Hex(0xb89262);  // the sandstone room
// Picture y runs downwards, so a floor edge 700 above the bottom of a 1280 high view lies at 1280
// - 700 = 580.
constexpr double kFloorTop = 1280 - 700;

// The dark fill comes first and shows through as mortar: bricks are 56 by 24 on a 60 by 28 grid,
// which leaves gaps of 4.
void Bricks(Canvas& c, const Box& b) {
  c.Fill(b, Hex(0x5a3d2e));
  for (int row = 0; row * 28 < b.h; ++row)
    for (int col = -1; col * 60 < b.w; ++col) {
      // Odd rows shift right by half a brick. Columns therefore start at -1, or an odd row would
      // have a 30 wide hole at its left edge.
      double x = b.x + col * 60 + (row % 2) * 30, y = b.y + row * 28;
      // A brick starting left of the box is pushed to its edge and the next column paints over the
      // surplus. The width shrinks near the right edge so that bricks stop 2 short of it.
      c.Rounded({std::max(x, b.x) + 2, y + 2, std::min(56.0, b.r() - x - 2), 24}, 2, Hex(0x7b4f3a));
    }
}

// The value of doorState is 0 for locked shut, 1 for ajar and anything else for fully open. The
// first two return early, so the code at the end belongs to the open door alone.
void NorthOne(Canvas& c, int doorState) {
  c.Room(kWall1, kFloor1, kFloorTop);
  c.Fill({0, 60, 720, 16}, kWall1.Dark(0.8));  // picture rail
  Box planter = Region("planterPos");
  c.Plant({planter.x + 30, planter.b() - 110, planter.w - 60, 100}, planter.h - 120, Hex(0x3f8f4a));
  Box door = Region("doorPos");
  if (doorState == 0) {
    c.Door(door, kFurnitureWood, 0);
    c.Rounded({door.x + 24, door.cy() - 12, 22, 34}, 4, pal::kBrass.Dark(0.7));  // keyhole plate
    c.Circle(door.x + 35, door.cy(), 4, pal::kInk);
    return;
  }
  // A negative inset grows the box, giving a frame 12 wide around the doorway. Frame, bricks and
  // leaf must be painted in this order, as each covers part of the one before.
  c.Fill(door.Inset(-12), kFurnitureWood.Dark(0.55));
  Bricks(c, door);  // behind the door: only a bricked-up wall
  if (doorState == 1) {
    c.Door(door, kFurnitureWood, 0.28);
    return;
  }
  // Fully open: the leaf lies against the wall right of the frame, its back
  // (with the sign) toward the player.
  Box sign = Region("doorSignPos");
  cairo_t* cr = c.cr();
  // Cairo keeps its current path between calls, so leftovers are dropped before the leaf is
  // outlined.
  cairo_new_path(cr);
  cairo_move_to(cr, door.r() + 6, door.y - 6);
  // The outer edge sits about 35 lower than the hinge edge, which makes the leaf look swung
  // towards the player. Its width follows the sign's region, so the sign stays on the leaf if that
  // region moves.
  cairo_line_to(cr, sign.r() + 20, door.y + 30);
  cairo_line_to(cr, sign.r() + 20, door.b() + 40);
  cairo_line_to(cr, door.r() + 6, door.b() + 6);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, kFurnitureWood.r * 0.85, kFurnitureWood.g * 0.85, kFurnitureWood.b * 0.85);
  // The path is preserved because the stroke below outlines the same shape; a plain fill would
  // clear it.
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.2, 0.12, 0.08);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  c.Rounded(sign, 6, Hex(0xf3ead2), pal::kInk, 3);
  // The small cabinet ends 52 above the sign's lower edge, which leaves a strip for the three
  // number plates.
  MiniCabinet(c, {sign.x + 15, sign.y + 12, sign.w - 30, sign.h - 64}, -1);
  for (int i = 0; i < 3; ++i) DrawerPlate(c, sign.x + 22 + i * 28, sign.b() - 28, 24, (i == 0 ? 3 : i == 1 ? 6 : 5));
}

void EastOne(Canvas& c, bool boxClosed) {
  c.Room(kWall1, kFloor1, kFloorTop);
  c.Rounded({230, 60, 260, 170}, 6, Hex(0x9ec3d6), kFurnitureWood.Dark(0.6), 10);  // a painting
  c.Plant({330, 200, 60, 30}, 60, Hex(0x5c9c6a));
  Box bed = Region("bedPos");
  Bed(c, bed);
  // At the foot of the bed, where the bed's close-up has it.
  Box box{bed.r() - 185, bed.y + 4, 140, 90};
  SmallBox(c, box, !boxClosed);
}

void WestOne(Canvas& c) {
  c.Room(kWall1, kFloor1, kFloorTop);
  FloorLamp(c, Region("lumpPos"), false);
  Sofa(c, Region("sofaPos"), Region("underSofaPos"));
  Box table = Region("chestPos");
  Chest(c, table, Region("underChestPos"), -1, -1);
  // The photo frame stands on the side table, as in the table's close-up.
  Box frame{table.x + 13, table.y - 48, 52, 48};
  c.Rounded(frame, 3, Hex(0xc9b48a), pal::kInk, 2);
  PhotoPrint(c, frame.Inset(6), true);
}

// The value of moved runs from 0, cabinet in place, to 1, fully aside. The hole is painted first
// so that the cabinet still covers whatever part it has not yet cleared.
void SouthOne(Canvas& c, double moved) {
  c.Room(kWall1, kFloor1, kFloorTop);
  Box hole = Region("holePos");
  if (moved > 0) {
    c.Rounded(hole, 30, Hex(0x20150c));
    c.Glow(hole.cx(), hole.b() - 40, hole.w, Hex(0xf0c070, 0.5 * moved));
    c.Fill({hole.x + 10, hole.b() - 50, hole.w - 20, 50}, Hex(0xd9b070, 0.8));  // sand beyond
  }
  Box cab = Region("cabinetPos"), under = Region("underCabinetPos"), plants = Region("plantsPos");
  // Shadow, cabinet and plant share this offset and so slide as one. Frame 10 of 1S_MOVE gives
  // moved = 0.5 and a shift of 125.
  double dx = 250 * moved;
  c.Fill(under.Move(dx, 0).Inset(10, 0), {0, 0, 0, 0.25});
  Cabinet(c, cab.Move(dx, 0), -1);
  c.Plant({plants.cx() - 70 + dx, plants.b() - 70, 140, 70}, 150, Hex(0x3f8f4a));
}

// Room 2: the dome on the north wall.
struct DomeState {
  // DrawRoom names just the fields that differ from these defaults, so {.egg = true} means a
  // closed lid over the egg with the lamps off. Designated initializers must follow the
  // declaration order, so keep it when adding fields.
  double lidRise = 0;  // 0 closed on its base .. 1 lifted high
  bool egg = false;
  int lamps = 0;
  double liquid = 0;  // 0 empty .. 1 full
  bool creature = false;
  double shine = 0;
  bool exitOpen = false;
};

void NorthTwo(Canvas& c, const DomeState& d) {
  c.Room(kWall2, kFloor2, kFloorTop);
  for (int i = 0; i < 6; ++i) c.Line(0, 70 + i * 90, 720, 70 + i * 90, kWall2.Dark(0.85), 2);  // stone courses
  Box dome = Region("domePos");
  Box base{dome.x + 20, dome.b() - 170, dome.w - 40, 170};
  Box glass{dome.x + 40, dome.y + 120, dome.w - 80, base.y - dome.y - 120};
  // Pedestal with three lamps.
  c.Rounded(base, 14, pal::kMetal, pal::kMetalDark, 4);
  c.Fill({base.x, base.y + 50, base.w, 8}, pal::kMetalDark);
  Color lampColors[3] = {DoorColor('S'), DoorColor('E'), DoorColor('W')};
  for (int i = 0; i < 3; ++i) c.Lamp(base.x + base.w * (0.25 + 0.25 * i), base.y + 105, 20, lampColors[i], d.lamps > i);
  if (d.exitOpen) {
    c.Ellipse(base.cx(), base.y + 10, glass.w * 0.4, 26, Hex(0xfff4c0));
    c.Glow(base.cx(), base.y, glass.w * 0.7, Hex(0xfff0a0, 0.8));
  }
  // Liquid inside the glass.
  double cx = glass.cx(), rx = glass.w / 2, top = glass.y;
  if (d.liquid > 0) {
    double level = base.y - (base.y - top) * d.liquid;
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, glass.x, level, glass.w, base.y - level);
    cairo_clip(cr);
    c.Ellipse(cx, base.y, rx, base.y - top, pal::kLiquid.Mix(Hex(0xffffff, 0.9), d.shine));
    cairo_restore(cr);
  }
  if (d.egg) Egg(c, cx, base.y - 50, 80);
  if (d.creature) Hatchling(c, cx, base.y - 95, 150);
  // The glass lid: a half ellipse that rises on its rod.
  double lift = d.lidRise * 170;
  c.Line(cx, dome.y, cx, top - lift, pal::kMetalDark, 10);
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, 720, base.y - lift);
  cairo_clip(cr);
  c.Ellipse(cx, base.y - lift, rx, base.y - top, pal::kGlass, Hex(0x5f8fa0), 5);
  c.Ellipse(cx - rx * 0.45, top - lift + (base.y - top) * 0.35, rx * 0.1, (base.y - top) * 0.25, {1, 1, 1, 0.35});
  cairo_restore(cr);
  c.Fill({glass.x - 6, base.y - lift - 10, glass.w + 12, 14}, pal::kMetalDark);  // lid rim
  if (d.shine > 0) c.Glow(cx, (base.y + top) / 2, rx * 1.4, {1, 1, 0.9, 0.6 * d.shine});
  // The console with its three levers beside the dome: dead, its knobs dull
  // and its power lamp dark, until the liquid it drains is in the dome.
  Box console = Region("consolePos");
  bool live = d.liquid > 0;
  c.Rounded(console.Inset(8, 4), 10, pal::kMetal, pal::kMetalDark, 4);
  c.Lamp(console.cx(), console.b() - 40, 9, live ? Hex(0x7dff9a) : Hex(0x3a4a40), live);
  for (int i = 0; i < 3; ++i) {
    double x = console.x + 40 + i * 45;
    Color knob = EastColor(i == 0 ? 4 : i == 1 ? 2 : 3);
    c.Line(x, console.y + 70, x, console.y + 20, pal::kInk, 8);
    c.Circle(x, console.y + 20, 12, live ? knob : knob.Mix(Hex(0x59606a), 0.75), pal::kInk, 2);
  }
}

// Maps a sequence name and frame number to a state, with frame 20 as the end (t = 1). An unknown
// name gives the default state.
DomeState Frame(const std::string& seq, int i) {
  double t = i / 20.0;
  DomeState d;
  if (seq == "2N_CLOSE") {
    // Frame 5 gives t = 0.25 and a lid at 0.75. Frame 0 matches the still 2N_EGG and frame 20 the
    // still 2N_CLOSE, so the animation joins both without a jump.
    d.lidRise = 1 - t;
    d.egg = true;
  } else if (seq == "2N_LIQUIDON") {
    d.egg = true;
    d.lamps = 3;
    d.liquid = t;
  } else if (seq == "2N_LIQUIDOFF") {
    d.lamps = 3;
    // At frame 20 the glass is empty, which is the same state as frame 0 of 2N_OPEN.
    d.liquid = 1 - t;
    d.creature = true;
  } else if (seq == "2N_OPEN") {
    d.lamps = 3;
    d.creature = true;
    d.lidRise = t;
    // The comparison is strict: the exit is still shut at frame 10 and shows from frame 11.
    d.exitOpen = t > 0.5;
  }
  return d;
}

// Room 2 symbol doors: one symbol each, four windows that light up.
void SymbolWall(Canvas& c, char wall, int windows, bool open, bool solved = false) {
  c.Room(kWall2, kFloor2, kFloorTop);
  for (int i = 0; i < 6; ++i) c.Line(0, 70 + i * 90, 720, 70 + i * 90, kWall2.Dark(0.85), 2);
  Box door = Region("symbolDoorPos");
  // The wall's own plaque, above the door in every state: the symbol that the
  // sign stone and the order cards use for this door.
  Box plaque{door.cx() - 44, 4, 88, 70};
  c.Rounded(plaque.Move(3, 4), 12, {0, 0, 0, 0.25});
  c.Rounded(plaque, 12, kWall2.Dark(0.75), pal::kInk, 3);
  c.Symbol(DoorShape(wall), plaque.cx(), plaque.cy() + 2, 46, DoorColor(wall), pal::kInk, 3);
  c.Rounded(door.Inset(-16), 16, kWall2.Dark(0.6), pal::kInk, 3);
  if (open) {
    c.Fill(door, Hex(0x2a2018));
    c.Glow(door.cx(), door.cy(), door.w * 0.7, DoorColor(wall).Alpha(0.35));
    MachineSilhouette(c, door.Inset(40, 80), wall, solved);
    c.Fill({door.x - 4, door.y, 30, door.h}, Hex(0x4c4036));  // the slab slid into the wall
    return;
  }
  c.Rounded(door, 10, Hex(0x6b5a48), pal::kInk, 4);
  c.Symbol(DoorShape(wall), door.cx(), door.y + 170, 150, DoorColor(wall), pal::kInk, 5);
  for (int w = 0; w < 4; ++w) {
    Box win{door.x + 30 + w * 78, door.y + 330, 60, 90};
    bool lit = w < windows;
    c.Rounded(win, 28, lit ? Hex(0xfff0a0) : Hex(0x2b2520), pal::kInk, 3);
    if (lit) c.Glow(win.cx(), win.cy(), 60, Hex(0xffe060, 0.5));
  }
  c.Fill({door.x + 20, door.b() - 110, door.w - 40, 10}, Hex(0x4c4036));
}

void LockedFlash(Canvas& c, char wall, int windows) {
  // Layer 1 over the wall, a moment after a tap on a locked door. Without a
  // lit window the tap did not count: the door shakes sideways under a red
  // lock. With lit windows it counted: the door stands still, the newest
  // window flares and a green tick says so, where a padlock read as "wrong".
  Box door = Region("symbolDoorPos");
  bool counted = windows > 0;
  cairo_save(c.cr());
  if (!counted) cairo_translate(c.cr(), 10, 0);
  c.Rounded(door, 10, Hex(0x6b5a48), pal::kInk, 4);
  c.Symbol(DoorShape(wall), door.cx(), door.y + 170, 150, counted ? DoorColor(wall) : DoorColor(wall).Dark(0.8),
           pal::kInk, 5);
  for (int w = 0; w < 4; ++w) {
    Box win{door.x + 30 + w * 78, door.y + 330, 60, 90};
    bool newest = counted && w == windows - 1;
    if (newest) c.Glow(win.cx(), win.cy(), 110, Hex(0xfff060, 0.8));
    c.Rounded(win, 28, w < windows ? Hex(0xfff0a0) : Hex(0x2b2520), newest ? pal::kWhite : pal::kInk, newest ? 5 : 3);
  }
  cairo_restore(c.cr());
  if (counted)
    TickMark(c, door.cx(), door.b() - 100, 110);
  else
    LockMark(c, door.cx(), door.b() - 150, 110);
}

}  // namespace

bool DrawRoom(const std::string& name, Canvas& c) {
  int n = 0;
  if (name == "1N" || name == "1N_NOISE") NorthOne(c, 0);
  else if (name == "1N_OPEN") NorthOne(c, 1);
  else if (name == "1N_FULLOPEN") NorthOne(c, 2);
  else if (name == "1N_LOCKED") {
    Box door = Region("doorPos");
    cairo_save(c.cr());
    cairo_translate(c.cr(), 8, 0);
    c.Door(door, kFurnitureWood, 0);
    cairo_restore(c.cr());
    LockMark(c, door.cx(), door.cy(), 120);
  } else if (name == "1E") EastOne(c, false);
  else if (name == "1E_NOISE") EastOne(c, false);
  else if (name == "1E_EGG_NOISE") EastOne(c, true);
  else if (name == "1W" || name == "1W_NOISE") WestOne(c);
  else if (name == "1S" || name == "1S_NOISE") SouthOne(c, 0);
  else if (NumberAfter(name, "1S_MOVE", n)) SouthOne(c, n / 20.0);
  else if (name == "2N") NorthTwo(c, {.lidRise = 1});
  else if (name == "2N_EGG") NorthTwo(c, {.lidRise = 1, .egg = true});
  else if (name == "2N_CLOSE") NorthTwo(c, {.egg = true});
  else if (NumberAfter(name, "2N_CLOSE_LUMP", n)) NorthTwo(c, {.egg = true, .lamps = n});
  else if (name == "2N_LIQUIDON20_S") NorthTwo(c, {.egg = true, .lamps = 3, .liquid = 1, .shine = 0.8});
  else if (name == "2N_LIQUID_AMABIE") NorthTwo(c, {.lamps = 3, .liquid = 1, .creature = true, .shine = 0.2});
  else if (NumberAfter(name, "2N_CLOSE", n)) NorthTwo(c, Frame("2N_CLOSE", n));
  else if (NumberAfter(name, "2N_LIQUIDON", n)) NorthTwo(c, Frame("2N_LIQUIDON", n));
  else if (NumberAfter(name, "2N_LIQUIDOFF", n)) NorthTwo(c, Frame("2N_LIQUIDOFF", n));
  else if (NumberAfter(name, "2N_OPEN", n)) NorthTwo(c, Frame("2N_OPEN", n));
  else if (name == "2E_PRE") SignStoneSmall(c, Region("signStonePos"), true);
  else if (name.size() >= 2 && name[0] == '2' && std::string("EWS").find(name[1]) != std::string::npos) {
    char wall = name[1];
    std::string rest = name.substr(2);
    if (rest.rfind("_LOCKED", 0) == 0) {
      int w = 0;
      if (rest != "_LOCKED" && !NumberAfter(rest, "_LOCKED_W", w)) return false;
      LockedFlash(c, wall, w);
      return true;
    }
    int w = 0;
    if (rest == "_OPEN" || rest == "_OPEN_SOLVED") SymbolWall(c, wall, 4, true, rest == "_OPEN_SOLVED");
    else if (rest.empty() || NumberAfter(rest, "_W", w)) SymbolWall(c, wall, w, false);
    else return false;
    if (wall == 'E') SignStoneSmall(c, Region("signStonePos"), false);
  } else return false;
  if (name.size() > 6 && name.compare(name.size() - 6, 6, "_NOISE") == 0) c.Noise(unsigned(name.size() * 7919), 0.9);
  return true;
}

}  // namespace art
