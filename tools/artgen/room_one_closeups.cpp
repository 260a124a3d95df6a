// Close-ups of room 1: bed and box, cabinet and drawers, chest with its dials,
// the photo, the lamp, and the sign behind the north door.
#include <cmath>
#include <string>

#include "artgen/furniture.h"
#include "artgen/pictures.h"
#include "artgen/things.h"

namespace art {

namespace {

const Color kWall = Hex(0xd9c7a8), kFloor = Hex(0x8a6243), kCover = Hex(0x6c8fc7);
const char* kDrawers[8] = {"UL1", "UL2", "LL1", "LL2", "UR1", "UR2", "LR1", "LR2"};

void Backdrop(Canvas& c) { c.Room(kWall, kFloor, 1280 - 560); }

void Bedcover(Canvas& c) {
  c.VGradient(c.All(), kCover.Light(0.2), kCover.Dark(0.8));
  for (int i = 0; i < 8; ++i) c.Line(0, 100 + i * 110, 720, 60 + i * 110, kCover.Dark(0.85), 6);  // folds
  c.MarkBackdrop();
}

void BoxView(Canvas& c, bool redKey, bool open, bool egg) {
  Bedcover(c);
  Box box = Region("boxPos");
  Box body{box.x, box.y + box.h * 0.35, box.w, box.h * 0.65};
  SmallBox(c, body, open);
  if (open && egg) {
    // The egg lies in the box, below the raised lid, held by its front edge.
    Box inside = body.Inset(body.w * 0.08, body.h * 0.12).Move(0, -body.h * 0.05);
    Egg(c, inside.cx(), inside.cy() + 4, std::min(inside.h * 0.95, 130.0));
  }
  if (redKey) {
    Box k = Region("redkeyPos");
    Key(c, k.cx(), k.cy(), k.w * 1.1, pal::kRed, -1.2);
  }
}

// The bed from close by: its pillow at the head, the opened box on the blanket.
void BedView(Canvas& c, bool pillowUp) {
  Backdrop(c);
  Box pillow = Region("pillowUpPos");
  c.Shadow({0, 190, 720, 470}, 12, 12);
  c.Rounded({-20, 120, 56, 560}, 10, kFurnitureWood.Dark(0.8), pal::kInk, 4);  // headboard
  c.Rounded({10, 200, 730, 440}, 24, kFurnitureWood, pal::kInk, 4);           // frame
  c.Rounded({24, 196, 720, 300}, 30, Hex(0xeef0f6), Hex(0x8a90a0), 4);        // mattress and sheet
  c.Rounded({270, 190, 470, 330}, 30, kCover, kCover.Dark(0.6), 4);           // blanket
  for (int i = 0; i < 4; ++i) c.Line(300 + i * 100, 210, 320 + i * 100, 500, kCover.Dark(0.8), 4);
  SmallBox(c, {540, 230, 160, 100}, true);
  Box p{pillow.x + 24, pillow.y + 20, pillow.w - 20, pillow.h - 40};
  if (pillowUp) {
    // The pillow lifted and stood against the headboard; the note that lay
    // under it shows beside it.
    ChestNote(c, {200, 300, 400, 230}, true, 6, 4);
    Box up{p.x - 4, pillow.y - 30, p.w - 40, p.h + 10};
    c.Shadow(up, 40, 12);
    c.Rounded(up, 40, pal::kWhite, Hex(0x9098a8), 4);
    c.Line(up.cx(), up.y + 30, up.cx(), up.b() - 30, Hex(0xd8dce6), 4);
  } else {
    // A corner of the note sticks out from under the pillow: something lies
    // there (what it says shows once the pillow is lifted).
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, p.r() - 14, p.b() - 22);
    cairo_rotate(cr, 0.35);
    Box corner{-60, -40, 100, 66};
    c.Rounded(corner.Move(3, 4), 4, {0, 0, 0, 0.2});
    c.Rounded(corner, 4, Hex(0xf7f0dc), Hex(0x8a7a5a), 2.5);
    for (int i = 0; i < 2; ++i) c.Line(corner.x + 52, corner.y + 30 + i * 14, corner.r() - 10, corner.y + 30 + i * 14, pal::kInk.Alpha(0.45), 3);
    cairo_restore(cr);
    c.Rounded(p, 50, pal::kWhite, Hex(0x9098a8), 4);
    c.Line(p.x + 30, p.cy(), p.r() - 30, p.cy(), Hex(0xd8dce6), 4);
  }
}

void CabinetFace(Canvas& c, int open) {
  Backdrop(c);
  Box body = Ref(40, 480, 680, 1095);
  c.Shadow(body, 10, 14);
  c.Rounded(body, 10, kFurnitureWood, kFurnitureWood.Dark(0.5), 5);
  for (int i = 0; i < 8; ++i) {
    Box d = Region("cabinet" + std::to_string(i + 1) + "Pos").Inset(10, 8);
    if (i == open) {
      c.Fill(d, Hex(0x2a1a10));
      continue;
    }
    c.Drawer(d, kFurnitureWood.Light(0.12));
    DrawerPlate(c, d.x + 44, d.cy(), 56, i);
  }
  Box plants = Region("cabinetPlantsPos");
  c.Plant({plants.cx() - 90, plants.b() - 60, 180, 60}, plants.h - 70, Hex(0x3f8f4a));
  Box under = Region("cabinetUnderPos");
  c.Fill({under.x + 20, under.y, 24, under.h * 0.5}, pal::kWoodDark);
  c.Fill({under.r() - 44, under.y, 24, under.h * 0.5}, pal::kWoodDark);
}

// The piece of furniture behind an open drawer: a light shade only, so the
// room stays as bright as it was, and a shadow where the drawer stands out.
void ShadeBehind(Canvas& c, const Box& drawer) {
  c.Fill(c.All(), {0, 0, 0, 0.1});
  c.MarkBackdrop();  // the furniture is what the drawer lies over
  c.Shadow(drawer, 10, 16);
}

// The open drawer comes towards the eye, its front on the band a tap closes it
// by; its plate on the side of its column, and the small cabinet in the corner
// says which drawer it is. A drawer of the third row stands in its own row,
// its inside over the row above; the band it closes by covers the middle and
// top of its front.
void OpenDrawer(Canvas& c, int index, bool keyHalf) {
  CabinetFace(c, index);
  bool upper = kDrawers[index][2] == '1';
  bool right = kDrawers[index][1] == 'R';
  bool thirdRow = kDrawers[index][0] == 'L' && upper;
  Box front = Region(upper ? "upperClosePos" : "lowerClosePos");
  if (thirdRow) {
    Box row = Region("cabinet3Pos");
    front = {front.x, row.y - 2, front.w, row.h + 4};
  }
  double depth = thirdRow ? 150 : 240;
  Box inside{front.x + 30, front.y - depth, front.w - 60, depth};
  ShadeBehind(c, {inside.x, inside.y, inside.w, front.b() - inside.y});
  c.Rounded(inside, 6, Hex(0x5a3a22), pal::kInk, 3);
  c.Fill(inside.Inset(16, 14), Hex(0x3a2414));
  c.Drawer(front, kFurnitureWood.Light(0.15));
  DrawerPlate(c, right ? front.r() - 60 : front.x + 60, front.cy(), 76, index);
  MiniCabinet(c, {600, 20, 90, 130}, index);
  if (keyHalf) {
    Box k = Region("key1GetPos");
    KeyHalf(c, k.cx(), k.cy() - 10, 200, true);
  }
}

void ChestFront(Canvas& c) {
  Backdrop(c);
  Box top = Region("chestTopPos"), body = Ref(110, 410, 610, 1020);
  c.Shadow(body, 8, 14);
  c.Rounded(body, 8, kFurnitureWood.Dark(0.9), pal::kInk, 4);
  c.Rounded({top.x - 10, top.b() - 40, top.w + 20, 40}, 6, kFurnitureWood.Dark(0.8), pal::kInk, 4);
  c.Rounded({top.x + 40, top.b() - 190, 160, 150}, 6, Hex(0xc9b48a), pal::kInk, 4);  // the photo frame on top
  PhotoPrint(c, {top.x + 55, top.b() - 175, 130, 120}, true);
  for (const char* name : {"chestUpperPos", "chestLowerPos"}) {
    Box d = Region(name).Inset(24, 14);
    c.Drawer(d, kFurnitureWood.Light(0.1), false);
  }
  Box under = Region("chestUnderPos");
  c.Fill({under.x + 20, under.y + 10, 30, under.h - 60}, pal::kWoodDark);
  c.Fill({under.r() - 50, under.y + 10, 30, under.h - 60}, pal::kWoodDark);
  c.Fill({under.x + 50, under.y + 10, under.w - 100, under.h - 80}, {0, 0, 0, 0.3});
}

// An open padlock in brass: its shackle lifted out of the body.
void OpenLock(Canvas& c, double cx, double cy, double s) {
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, cx - s * 0.22, cy - s * 0.3);
  cairo_arc(cr, cx, cy - s * 0.3, s * 0.22, M_PI, 2 * M_PI);
  cairo_line_to(cr, cx + s * 0.22, cy - s * 0.05);
  cairo_set_source_rgba(cr, pal::kMetal.r, pal::kMetal.g, pal::kMetal.b, 1);
  cairo_set_line_width(cr, s * 0.1);
  cairo_stroke(cr);
  c.Rounded({cx - s * 0.36, cy - s * 0.05, s * 0.72, s * 0.5}, s * 0.08, pal::kBrass, pal::kInk, 2);
  c.Circle(cx, cy + s * 0.17, s * 0.07, pal::kInk);
}

// Over the side table's close-up, a drawer that has been opened: ajar, its
// lock open and its code on a tag (upper dial, then lower), so the player can
// tell which drawer gave way and to what, after the dials went back to 0. The
// dial between them is left clear: it is the live one, which both drawers
// share, drawn on the layer below.
void ChestDrawerSolved(Canvas& c, bool upper) {
  Box d = Region(upper ? "chestUpperPos" : "chestLowerPos").Inset(24, 14);
  c.Fill({d.x + 6, d.y - 2, d.w - 12, 10}, Hex(0x1a100a));  // the gap above the front: ajar
  const int code[2][2] = {{6, 4}, {5, 8}};
  OpenLock(c, d.x + 62, d.cy() + 4, 70);
  Box tag{d.r() - 158, d.cy() - 28, 132, 72};
  c.Rounded(tag, 8, Hex(0xf7f0dc), Hex(0x8a7a5a), 2.5);
  for (int i = 0; i < 2; ++i) {
    double x = tag.x + 36 + i * 60;
    c.Circle(x, tag.cy(), 24, Hex(0xe8dcc0), pal::kInk, 2.5);
    c.Label(std::to_string(code[upper ? 0 : 1][i]), {x - 22, tag.cy() - 22, 44, 44}, 30, pal::kRed, Align::Center, true);
  }
}

void DialFace(Canvas& c, bool upper) {
  c.VGradient(c.All(), kFurnitureWood.Light(0.1), kFurnitureWood.Dark(0.8));
  c.MarkBackdrop();
  c.Rounded(Ref(40, 560, 680, 1120), 16, kFurnitureWood.Light(0.12), pal::kInk, 5);
  Box knob = Region("chestKnobPos");
  c.Circle(knob.cx(), knob.cy(), 150, kFurnitureWood.Dark(0.6));
  // Which drawer this dial belongs to, as a little chest with that drawer lit.
  ChestPictogram(c, Ref(60, 1005, 660, 1110), upper);
  // The way to the other dial: an arrow and the chest with the other drawer lit.
  Box to = Region(upper ? "toLowerPos" : "toUpperPos");
  c.Rounded(to.Inset(170, 12), 16, {0, 0, 0, 0.25});
  c.Arrow(to.cx() - 60, to.cy(), 64, upper ? Dir::Down : Dir::Up, {1, 1, 1, 0.9});
  ChestPictogram(c, {to.cx() + 10, to.y + 22, 80, to.h - 44}, !upper);
}

void PhotoFrame(Canvas& c, bool magnified) {
  c.VGradient(c.All(), kFurnitureWood.Light(0.15), kFurnitureWood.Dark(0.7));
  c.MarkBackdrop();
  Box frame = Ref(60, 560, 660, 1120);
  c.Shadow(frame, 8, 14);
  c.Rounded(frame, 8, Hex(0xc9b48a), pal::kInk, 5);
  Box photo = frame.Inset(40);
  PhotoPrint(c, photo, false);
  cairo_t* cr = c.cr();
  Box spot = Region("photoUpPos");
  bool lit[6] = {false, true, false, true, false, true};
  // The detail is a key head lying in the picture, seen small: the bow with
  // its stub and a short blade read as a key at a glance, but bare-eyed its
  // lights are a blur. A glint says "look closer", and a lens etched on the
  // mount beside it says with what.
  const double bow = 27, bx = spot.cx() - 18, by = spot.cy();
  const Color gold = pal::kBrass, edge = gold.Dark(0.45);
  c.Rounded({bx + bow * 1.1, by - 4.5, 36, 9}, 3, gold, edge, 1.5);  // the blade
  c.Rounded({bx + bow * 1.1 + 24, by + 3, 6, 9}, 1, gold, edge, 1);
  c.Rounded({bx + bow * 0.9, by - 7, 11, 14}, 2, gold, edge, 1.5);  // the stub
  c.Circle(bx, by, bow, gold, edge, 2);
  c.Circle(bx, by, bow * 0.28, gold.Dark(0.8), edge, 1);
  cairo_push_group(cr);
  KeyButtonRing(c, bx, by, bow * 0.64, lit, bow * 0.29);
  cairo_pattern_t* detail = cairo_pop_group(cr);
  constexpr int kTaps = 24;
  for (int i = 0; i < kTaps; ++i) {
    double a = i * 2.4, r = 2 + 4.0 * (i % 4) / 3;
    cairo_save(cr);
    cairo_translate(cr, r * std::cos(a), r * std::sin(a));
    cairo_set_source(cr, detail);
    cairo_paint_with_alpha(cr, 1.3 / kTaps);
    cairo_restore(cr);
  }
  cairo_pattern_destroy(detail);
  Glint(c, bx - bow * 0.7, by - bow * 0.75, 46);
  MagnifierMark(c, photo.r() + 20, spot.cy() + 92, 44);  // under the head, whatever the tap area
  if (!magnified) return;
  // Through the glass: the key head fills a big lens.
  c.Fill(c.All(), {0, 0, 0, 0.45});
  double cx = 360, cy = 430, r = 300;
  c.Circle(cx, cy, r + 24, pal::kBrass.Dark(0.7));
  c.Circle(cx, cy, r, Hex(0xd8c596));
  KeyHalf(c, cx, cy, 520, true);
  KeyButtonRing(c, cx, cy, 520 * 0.27, lit, 520 * 0.12);
  c.Ellipse(cx - r * 0.5, cy - r * 0.55, r * 0.18, r * 0.1, {1, 1, 1, 0.35});
}

void ChestDrawerOpen(Canvas& c, bool upper, bool item) {
  ChestFront(c);
  Box get = Region(upper ? "chestUpperGetPos" : "chestlowerGetPos");
  Box front = Region(upper ? "chestUpperClosePos" : "chestLowerClosePos");
  if (upper) front = front.Inset(60, 0);
  ShadeBehind(c, {get.x - 10, get.y, get.w + 20, front.b() - get.y});
  c.Rounded(get.Inset(-10, 0), 6, Hex(0x5a3a22), pal::kInk, 3);
  c.Fill(get.Inset(10, 12), Hex(0x3a2414));
  c.Drawer(front, kFurnitureWood.Light(0.12), false);
  c.Circle(front.cx(), front.cy(), 36, pal::kBrass, pal::kInk, 2);
  if (item && upper) MagnifyingGlass(c, get.cx(), get.cy(), 150);
  if (item && !upper) KeyHalf(c, get.cx(), get.cy(), 260, false);
}

}  // namespace

bool DrawRoomOneCloseUp(const std::string& name, Canvas& c) {
  int n = 0;
  if (name == "BOX") BoxView(c, false, false, false);
  else if (name == "BOX_REDKEY") BoxView(c, true, false, false);
  else if (name == "BOX_OPEN") BoxView(c, false, true, false);
  else if (name == "BOX_OPEN_EGG") BoxView(c, false, true, true);
  else if (name == "BOX_LOCKED") {
    Box box = Region("boxPos");
    LockMark(c, box.cx(), box.cy() + 40, 130);
  } else if (name == "BED" || name == "BED_UP") BedView(c, name == "BED_UP");
  else if (name == "CABINET") CabinetFace(c, -1);
  else if (name == "CABINETOPEN_UR2_KEY") OpenDrawer(c, 5, true);
  else if (name.rfind("CABINETOPEN_", 0) == 0) {
    for (int i = 0; i < 8; ++i)
      if (name == std::string("CABINETOPEN_") + kDrawers[i]) {
        OpenDrawer(c, i, false);
        return true;
      }
    return false;
  } else if (name == "CHEST") ChestFront(c);
  else if (name == "CHEST_U_SOLVED" || name == "CHEST_L_SOLVED") ChestDrawerSolved(c, name == "CHEST_U_SOLVED");
  else if (NumberAfter(name, "CHEST_U", n) || NumberAfter(name, "CHEST_L", n)) {
    Box d = Region(name[6] == 'U' ? "chestUpperPos" : "chestLowerPos");
    c.Dial(d.cx(), d.cy(), 70, n, Hex(0xe8dcc0));
  } else if (name == "CHEST_UPPER" || name == "CHEST_LOWER") DialFace(c, name == "CHEST_UPPER");
  else if (NumberAfter(name, "CHEST_UPPER", n) || NumberAfter(name, "CHEST_LOWER", n)) {
    Box knob = Region("chestKnobPos");
    c.Dial(knob.cx(), knob.cy(), 135, n, Hex(0xf0e6cc));
  } else if (name == "CHEST_TOP") {
    c.Fill(c.All(), kFurnitureWood.Dark(0.85));
    for (int i = 0; i < 9; ++i) c.Line(0, 40 + i * 75, 720, 55 + i * 75, kFurnitureWood.Dark(0.7), 3);
    c.MarkBackdrop();
    Box photo = Region("photoPos");
    c.Rounded(photo, 6, Hex(0xc9b48a), pal::kInk, 4);
    PhotoPrint(c, photo.Inset(18), true);
    Box front = Region("toChestUpperPos");
    c.Fill(front, kFurnitureWood.Light(0.1));
    c.Line(0, front.y, 720, front.y, pal::kInk, 4);
    c.Label("▼", {front.x + 560, front.y + 20, 140, 140}, 70, {1, 1, 1, 0.8});
  } else if (NumberAfter(name, "CHEST_TOP_U", n)) {
    Box front = Region("toChestUpperPos");
    c.Dial(front.cx(), front.cy(), 75, n, Hex(0xe8dcc0));
  } else if (name == "UNDERCHEST") {
    c.VGradient(c.All(), Hex(0x3a2a1c), Hex(0x1a120c));
    c.MarkBackdrop();
    Box top = Region("fromUnderChestPos");
    c.Fill(top, kFurnitureWood.Dark(0.75));
    c.Label("▲", {top.x, top.b() - 90, 120, 80}, 60, {1, 1, 1, 0.7});
    c.Fill({60, top.b(), 40, 400}, pal::kWoodDark);
    c.Fill({620, top.b(), 40, 400}, pal::kWoodDark);
    c.Ellipse(360, 780, 200, 40, {0.4, 0.35, 0.3, 0.5});  // dust
  } else if (NumberAfter(name, "UNDERCHEST_U", n)) {
    Box top = Region("fromUnderChestPos");
    c.Dial(top.cx(), top.cy(), 90, n, Hex(0xe8dcc0));
  } else if (name == "PHOTOFRAME") PhotoFrame(c, false);
  else if (name == "PHOTOUP") PhotoFrame(c, true);
  else if (name == "CHESTOPEN_UPPER") ChestDrawerOpen(c, true, false);
  else if (name == "CHESTOPEN_UPPER_GLASS") ChestDrawerOpen(c, true, true);
  else if (name == "CHESTOPEN_LOWER") ChestDrawerOpen(c, false, false);
  else if (name == "CHESTOPEN_LOWER_KEY") ChestDrawerOpen(c, false, true);
  else if (name == "CHESTOPEN_UPPER_PRE" || name == "CHESTOPEN_LOWER_PRE") {
    ChestFront(c);
    bool upper = name == "CHESTOPEN_UPPER_PRE";
    Box d = Region(upper ? "chestUpperPos" : "chestLowerPos").Inset(24, 14);
    c.Fill(d, Hex(0x2a1a10));
    c.Drawer(d.Inset(-20, -10).Move(0, 30), kFurnitureWood.Light(0.15), false);
  } else if (name == "DOORSIGN") {
    // The order of the drawers: eight steps, each the cabinet with one drawer
    // lit and that drawer's plate below it.
    c.Fill(c.All(), kFurnitureWood.Dark(0.8));
    c.Panel({30, 30, 660, 820}, Hex(0xf3ead2), pal::kInk);
    for (int i = 0; i < 8; ++i) {
      double x = 70 + (i % 4) * 155, y = 60 + (i / 4) * 400;
      c.Circle(x + 65, y + 32, 28, pal::kInk);
      c.Label(std::to_string(i + 1), {x + 35, y + 6, 60, 52}, 38, pal::kWhite, Align::Center, true);
      MiniCabinet(c, {x + 15, y + 76, 100, 190}, kDrawerOrder[i]);
      DrawerPlate(c, x + 65, y + 325, 92, kDrawerOrder[i]);
      if (i % 4 != 3) c.Arrow(x + 143, y + 325, 30, Dir::Right, pal::kInk.Alpha(0.6));
    }
  } else if (name == "LUMP") {
    Backdrop(c);
    FloorLamp(c, Ref(160, 420, 560, 1260), true);
    ChestNote(c, Ref(330, 560, 700, 800), false, 5, 8);  // the tag hanging from the lamp
    c.Line(515, 1280 - 960, 515, 1280 - 800, pal::kInk, 3);
  } else if (name == "PLANTER") {
    Backdrop(c);
    c.Plant({220, 560, 280, 220}, 480, Hex(0x3f8f4a));
  } else if (name == "PLANTS") {
    // The plant on the chest of drawers stands on its top board, not the floor.
    Backdrop(c);
    c.Fill({0, 700, 720, 180}, kFurnitureWood.Dark(0.85));
    c.Line(0, 800, 720, 800, kFurnitureWood.Dark(0.7), 3);
    c.Rounded({-20, 680, 760, 40}, 8, kFurnitureWood, pal::kInk, 4);
    c.Plant({220, 460, 280, 220}, 400, Hex(0x3f8f4a));
  } else if (name == "SOFA") {
    Backdrop(c);
    Sofa(c, Ref(60, 560, 660, 1040), Ref(60, 440, 660, 560));
  } else if (name == "UNDERSOFA" || name == "UNDERCABINET") {
    c.VGradient(c.All(), Hex(0x2a1d14), Hex(0x4a3424));
    c.Fill({0, 0, 720, 140}, name == "UNDERSOFA" ? Hex(0x6f3a46) : kFurnitureWood.Dark(0.7));
    c.Ellipse(300, 620, 180, 30, {0.5, 0.45, 0.4, 0.4});
    c.Ellipse(520, 700, 90, 18, {0.5, 0.45, 0.4, 0.3});
  } else return false;
  return true;
}

}  // namespace art
