/*
 * Draws furniture, notes and signs out of the canvas words, with bare Cairo paths for a few
 * outlines. The drawing functions paint from back to front, so the order of calls decides what
 * covers what. They keep no state of their own: an open lid, a highlighted drawer or a dial value
 * comes in as an argument. Sizes are mostly fractions of the given box, mixed with some fixed
 * pixel offsets that do not scale. Cabinet drawers share one numbering, 0 to 3 down the left
 * column and 4 to 7 down the right, which also picks each drawer's symbol and colour.
 */
#include "artgen/furniture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "artgen/things.h"

namespace art {

Shape DrawerShape(int i) {
  constexpr Shape kShapes[8] = {Shape::Moon, Shape::Plus,     Shape::Diamond, Shape::Heart,
                                Shape::Triangle, Shape::Star, Shape::Drop,    Shape::Circle};
  // The mask wraps the index into the eight entries, so 8 gives the same shape as 0 and no number
  // reads past the table.
  return kShapes[i & 7];
}

// Wraps as DrawerShape does, so shape and colour stay paired for the same number.
Color DrawerColor(int i) {
  constexpr unsigned kColors[8] = {0xa070e8, 0x3fbf55, 0xf08a24, 0xe8404a, 0x25c0c0, 0xf5c832, 0x4a8ef0, 0xf4f4f4};
  return Hex(kColors[i & 7]);
}

void DrawerPlate(Canvas& c, double cx, double cy, double s, int drawer) {
  Box plate{cx - s * 0.5, cy - s * 0.5, s, s};
  c.Rounded(plate.Move(s * 0.04, s * 0.06), s * 0.2, {0, 0, 0, 0.3});
  // The lower limits keep thin lines visible on small plates: at s = 10 the rim would be 0.8 wide
  // and is drawn 1.5 wide.
  c.Rounded(plate, s * 0.2, Hex(0x2a2220), pal::kBrass, std::max(1.5, s * 0.08));
  c.Symbol(DrawerShape(drawer), cx, cy, s * 0.62, DrawerColor(drawer), DrawerColor(drawer).Dark(0.5), std::max(1.0, s * 0.03));
  c.Line(plate.x + s * 0.2, plate.y + s * 0.12, plate.r() - s * 0.2, plate.y + s * 0.12, {1, 1, 1, 0.25}, std::max(1.0, s * 0.05));
}

void Cabinet(Canvas& c, const Box& b, int highlight) {
  c.Shadow(b, 8, 12);
  c.Rounded(b, 8, kFurnitureWood, kFurnitureWood.Dark(0.5), 4);
  // Two columns need three gaps across and four rows need five down. A cabinet 400 wide has gaps
  // of 16 and drawers (400 - 48) / 2 = 176 wide.
  double pad = b.w * 0.04, cw = (b.w - 3 * pad) / 2, ch = (b.h - 5 * pad) / 4;
  for (int col = 0; col < 2; ++col)
    for (int row = 0; row < 4; ++row) {
      Box d{b.x + pad + col * (cw + pad), b.y + pad + row * (ch + pad), cw, ch};
      // Counted down the columns: highlight 5 is the second drawer on the right. A number outside
      // 0 to 7, such as -1, highlights none.
      bool hl = highlight == col * 4 + row;
      // Knobs and symbol plates are left out at a width of 150 or less, where only the drawer
      // fronts are drawn.
      c.Drawer(d, hl ? Hex(0xf2c94c) : kFurnitureWood.Light(0.12), b.w > 150);
      if (b.w > 150) DrawerPlate(c, d.x + d.h * 0.5, d.cy(), d.h * 0.55, col * 4 + row);
    }
}

// Uses the same layout and numbering as Cabinet, so one highlight value means the same drawer in
// both. Only the highlighted drawer shows its symbol.
void MiniCabinet(Canvas& c, const Box& b, int highlight) {
  c.Rounded(b, 4, kFurnitureWood, pal::kInk, 2);
  double pad = std::max(2.0, b.w * 0.06), cw = (b.w - 3 * pad) / 2, ch = (b.h - 5 * pad) / 4;
  for (int col = 0; col < 2; ++col)
    for (int row = 0; row < 4; ++row) {
      Box d{b.x + pad + col * (cw + pad), b.y + pad + row * (ch + pad), cw, ch};
      int i = col * 4 + row;
      bool hl = highlight == i;
      c.Rounded(d, 2, hl ? Hex(0x2a2220) : kFurnitureWood.Light(0.3), hl ? pal::kBrass : pal::kInk, hl ? 2.5 : 1.5);
      if (hl) c.Symbol(DrawerShape(i), d.cx(), d.cy(), std::min(d.w, d.h) * 0.8, DrawerColor(i), DrawerColor(i).Dark(0.5), 1);
    }
}

void ChestPictogram(Canvas& c, const Box& b, bool upper) {
  // The width follows from the height, so the box's own width only centres the chest; a box
  // narrower than 0.9 of its height is overrun on both sides.
  double h = b.h, w = h * 0.9;
  Box chest{b.cx() - w / 2, b.y, w, h};
  c.Rounded(chest, h * 0.08, kFurnitureWood.Dark(0.7), pal::kInk, 3);
  for (int i = 0; i < 2; ++i) {
    // The drawers take 0.08 to 0.46 and 0.52 to 0.90 of the chest's height.
    Box d{chest.x + w * 0.1, chest.y + h * (0.08 + 0.44 * i), w * 0.8, h * 0.38};
    // Comparing two truths picks exactly one drawer: with upper false, i = 0 gives true == false
    // and i = 1 gives false == false, so the lower one is marked.
    bool marked = (i == 0) == upper;
    c.Rounded(d, 4, marked ? Hex(0xf2c94c) : kFurnitureWood.Light(0.1), pal::kInk, 2);
    c.Circle(d.cx(), d.cy(), d.h * 0.28, marked ? Hex(0xe8dcc0) : kFurnitureWood.Dark(0.8), pal::kInk, 2);
    if (marked) c.Line(d.cx(), d.cy(), d.cx(), d.cy() - d.h * 0.22, pal::kRed, 3);
  }
}

// The headboard rises 60 above the box, so room must be left there. The blanket's width is the
// box's less 150, so the bed has to be wider than that.
void Bed(Canvas& c, const Box& b) {
  c.Shadow(b, 10, 10);
  c.Rounded({b.x, b.y - 60, 36, b.h + 60}, 8, kFurnitureWood.Dark(0.8), pal::kInk, 3);  // headboard
  c.Rounded({b.x + 30, b.y + b.h * 0.25, b.w - 30, b.h * 0.75}, 12, kFurnitureWood, pal::kInk, 3);
  c.Rounded({b.x + 30, b.y + b.h * 0.05, b.w - 40, b.h * 0.55}, 18, Hex(0xeef0f6), Hex(0x8a90a0), 3);  // mattress
  c.Rounded({b.x + 140, b.y + b.h * 0.05, b.w - 150, b.h * 0.6}, 18, Hex(0x6c8fc7), Hex(0x3d5a8a), 3);  // blanket
  c.Rounded({b.x + 44, b.y + b.h * 0.1, 90, 60}, 20, pal::kWhite, Hex(0x9098a8), 3);  // pillow
}

void SmallBox(Canvas& c, const Box& b, bool open) {
  Color wood = Hex(0x7a4b2a);
  c.Shadow(b, 6, 6);
  c.Rounded(b, 6, wood, pal::kInk, 3);
  c.Fill({b.x, b.y + b.h * 0.3, b.w, b.h * 0.08}, pal::kBrass);
  if (open) {
    // The raised lid stands outside the box, reaching half its height above the top edge.
    c.Rounded({b.x, b.y - b.h * 0.5, b.w, b.h * 0.5}, 6, wood.Dark(0.8), pal::kInk, 3);  // lid up
    // The dark inside is painted after the brass band and covers all of it but the ends near the
    // side walls.
    c.Fill(b.Inset(b.w * 0.08, b.h * 0.12).Move(0, -b.h * 0.05), Hex(0x3a2414));
  } else {
    c.Rounded({b.cx() - b.w * 0.08, b.y + b.h * 0.28, b.w * 0.16, b.h * 0.22}, 3, pal::kBrass, pal::kInk, 2);
  }
}

void FloorLamp(Canvas& c, const Box& b, bool closeUp) {
  double cx = b.cx();
  c.Ellipse(cx, b.b() - 10, b.w * 0.4, 12, pal::kMetalDark);
  // The pole ends at 0.2 of the height and the shade reaches down to 0.22, so the shade, drawn
  // later, hides the joint.
  c.Line(cx, b.b() - 12, cx, b.y + b.h * 0.2, pal::kMetalDark, closeUp ? 14 : 6);
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  double top = b.y, sh = b.h * 0.22;
  cairo_move_to(cr, cx - b.w * 0.25, top);
  cairo_line_to(cr, cx + b.w * 0.25, top);
  cairo_line_to(cr, cx + b.w * 0.48, top + sh);
  cairo_line_to(cr, cx - b.w * 0.48, top + sh);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.95, 0.87, 0.65);
  // Preserving the path lets the stroke below outline the same shape; a plain fill would clear it.
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.45, 0.35, 0.2);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// The body fills s while the legs and the dark gap between them fill under, so the two boxes have
// to meet for the sofa to stand on its legs. The armrests come last, over back and seat, and stick
// out 6 beyond s on each side.
void Sofa(Canvas& c, const Box& s, const Box& under) {
  Color cloth = Hex(0x8f4a5a);
  c.Fill({s.x + 20, under.y, 16, under.h}, pal::kWoodDark);
  c.Fill({s.r() - 36, under.y, 16, under.h}, pal::kWoodDark);
  c.Fill({s.x + 36, under.y + 4, s.w - 72, under.h - 8}, {0, 0, 0, 0.3});
  c.Rounded({s.x + 10, s.y, s.w - 20, s.h * 0.6}, 20, cloth.Dark(0.9), pal::kInk, 3);  // back
  c.Rounded({s.x, s.y + s.h * 0.5, s.w, s.h * 0.5}, 16, cloth, pal::kInk, 3);          // seat
  c.Rounded({s.x - 6, s.y + s.h * 0.3, 40, s.h * 0.7}, 14, cloth.Dark(0.85), pal::kInk, 3);
  c.Rounded({s.r() - 34, s.y + s.h * 0.3, 40, s.h * 0.7}, 14, cloth.Dark(0.85), pal::kInk, 3);
}

void Chest(Canvas& c, const Box& b, const Box& under, int upper, int lower) {
  c.Fill({b.x + 8, under.y, 14, under.h}, pal::kWoodDark);
  c.Fill({b.r() - 22, under.y, 14, under.h}, pal::kWoodDark);
  c.Shadow(b, 6, 8);
  c.Rounded(b, 6, kFurnitureWood.Dark(0.9), pal::kInk, 3);
  double pad = b.w * 0.06, dh = (b.h - 3 * pad) / 2;
  for (int i = 0; i < 2; ++i) {
    Box d{b.x + pad, b.y + pad + i * (dh + pad), b.w - 2 * pad, dh};
    // Drawn without its own knob, because a dial or a plain knob goes on the same spot below.
    c.Drawer(d, kFurnitureWood.Light(0.1), false);
    int v = i == 0 ? upper : lower;
    double r = std::min(d.h, d.w) * 0.32;
    // A negative value means the drawer has no dial and gets a brass knob instead; 0 is a real
    // reading.
    if (v >= 0)
      c.Dial(d.cx(), d.cy(), r, v, Hex(0xe8dcc0));
    else
      c.Circle(d.cx(), d.cy(), r * 0.6, pal::kBrass, pal::kInk, 2);
  }
}

void ChestNote(Canvas& c, const Box& b, bool upperDrawer, int upperDial, int lowerDial) {
  c.Rounded(b, 8, Hex(0xf7f0dc), Hex(0x8a7a5a), 3);
  // A chest sketch: the drawer that opens is marked with a star.
  Box chest{b.x + b.w * 0.08, b.y + b.h * 0.12, b.w * 0.4, b.h * 0.76};
  c.Rounded(chest, 6, kNone, pal::kInk, 4);
  double dh = chest.h / 2;
  for (int i = 0; i < 2; ++i) {
    Box d{chest.x + 10, chest.y + 8 + i * dh, chest.w - 20, dh - 16};
    bool marked = (i == 0) == upperDrawer;
    c.Rounded(d, 4, marked ? Hex(0xf2c94c, 0.8) : kNone, pal::kInk, 3);
    c.Circle(d.cx(), d.cy(), std::min(d.h, d.w) * 0.2, kNone, pal::kInk, 3);
    if (marked) c.Symbol(Shape::Star, d.r() - 18, d.y + 18, 26, pal::kRed);
  }
  // The two dial readings, upper then lower, pointing at their drawers.
  for (int i = 0; i < 2; ++i) {
    // This is the centre of the drawer drawn above, worked out again from the same 8 and 16
    // margins. Change them in both loops, or arrows and readings slip off their drawers.
    double y = chest.y + 8 + i * dh + (dh - 16) / 2;
    c.Arrow(chest.r() + 26, y, 36, Dir::Left, pal::kInk);
    // The two discs sit dh apart and are at most 0.8 dh across, so they cannot touch.
    double r = std::min(dh * 0.4, b.w * 0.17);
    c.Circle(chest.r() + 110, y, r, Hex(0xe8dcc0), pal::kInk, 3);
    c.Label(std::to_string(i == 0 ? upperDial : lowerDial), {chest.r() + 110 - r, y - r, 2 * r, 2 * r}, r * 1.3,
            pal::kRed, Align::Center, true);
  }
}

void PhotoPrint(Canvas& c, const Box& b, bool small) {
  c.VGradient(b, Hex(0x9ec3d6), Hex(0xe8d39a));
  cairo_t* cr = c.cr();
  cairo_save(cr);  // the scene is printed on the photo: nothing of it on the frame
  cairo_rectangle(cr, b.x, b.y, b.w, b.h);
  cairo_clip(cr);
  const double sx = b.w / 520, sy = b.h / 480;  // the close-up's print is 520 x 480
  c.Ellipse(b.x + 180 * sx, b.b() - 20 * sy, 260 * sx, 90 * sy, Hex(0xc9a877));  // dunes
  c.Ellipse(b.r() - 120 * sx, b.b() - 10 * sy, 240 * sx, 70 * sy, Hex(0xb89262));
  c.Ellipse(b.cx() - 60 * sx, b.b() - 120 * sy, 110 * sx, 80 * sy, pal::kGlass.Alpha(0.7), Hex(0x5f8fa0),
            std::max(1.0, 4 * sx));  // a dome
  // Lifts the clip, so the speck and the glint below are not cut off at the edge of the print.
  cairo_restore(cr);
  if (!small) return;
  // Where the close-up has its key head: a speck of brass, and a glint on it.
  double kx = b.x + 0.85 * b.w, ky = b.y + 0.48 * b.h;
  // Small prints fall back on the lower limits: at a width of 26, sx is 0.05, so the radius would
  // be 1.35 and becomes 1.5, and the glint gets 20 instead of 6.
  c.Circle(kx, ky, std::max(1.5, 27 * sx), pal::kBrass, pal::kBrass.Dark(0.45), 1);
  Glint(c, kx - 10 * sx, ky - 12 * sy, std::max(20.0, 120 * sx));
}

void MachineSilhouette(Canvas& c, const Box& b, char wall, bool solved) {
  // The machine in the dark behind its door: its symbol and the outline of
  // its face laid out as its close-up is, its lamp dark until it is solved,
  // so an opened machine does not look like a solved one.
  c.Rounded(b, 12, pal::kMetal.Dark(0.7), pal::kInk, 3);
  c.Symbol(DoorShape(wall), b.cx(), b.y + b.h * 0.16, b.w * 0.22, DoorColor(wall).Dark(0.8), pal::kInk, 3);
  c.Lamp(b.r() - 28, b.y + 28, 13, DoorColor(wall), solved);
  Box face{b.x + b.w * 0.12, b.y + b.h * 0.32, b.w * 0.76, b.h * 0.58};
  c.Rounded(face, 8, Hex(0x2a3138), pal::kInk, 2);
  if (wall == 'S') {
    // Seven keys, four in the first row and three in the second.
    for (int i = 0; i < 7; ++i) c.Rounded({face.x + 14 + (i % 4) * (face.w - 28) / 4, face.y + 40 + (i / 4) * 50, (face.w - 28) / 4 - 8, 24}, 4, Hex(0x9aa0a6));
    // The lever in its slot: up at rest, down once pulled to the right amount.
    Box slot{face.cx() - 10, face.y + 140, 20, 90};
    c.Rounded(slot, 8, Hex(0x1e2328), pal::kInk, 2);
    c.Circle(slot.cx(), solved ? slot.b() - 8 : slot.y + 8, 14, solved ? pal::kRed : pal::kRed.Dark(0.7), pal::kInk, 2);
  } else if (wall == 'E') {
    for (int n = 1; n <= 6; ++n) {
      // With y running down, button 1 lies at -90 + 30 = -60 degrees; each next one is 60 degrees
      // further clockwise.
      double a = -M_PI / 2 + (n - 1) * M_PI / 3 + M_PI / 6;  // as the close-up: button 1 at the upper right
      double r = face.w * (solved ? 0.1 : 0.09);
      c.Circle(face.cx() + face.w * 0.3 * std::cos(a), face.cy() + face.w * 0.3 * std::sin(a), r,
               solved ? EastColor(n).Dark(0.8) : EastColor(n).Dark(0.5));
    }
  } else {
    // For the remaining wall the face is a five by five grid sized by the width and centred in
    // height. It looks the same solved or not; only the lamp above tells.
    for (int r = 0; r < 5; ++r)
      for (int k = 0; k < 5; ++k) {
        double cell = (face.w - 24) / 5;
        c.Rounded({face.x + 12 + k * cell + 2, face.cy() - cell * 2.5 + r * cell + 2, cell - 4, cell - 4}, 2, Hex(0x8a867c));
      }
  }
  c.Glow(b.cx(), b.y, b.w * 0.8, {1, 1, 1, 0.08});
}

void LockMark(Canvas& c, double cx, double cy, double s) {
  c.Circle(cx, cy, s * 0.55, Hex(0xffffff, 0.85), pal::kRed, s * 0.06);
  cairo_t* cr = c.cr();
  // Without a fresh path, a leftover current point would be joined to the start of the arc by a
  // line.
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy - s * 0.08, s * 0.16, M_PI, 2 * M_PI);
  cairo_set_source_rgb(cr, pal::kRed.r, pal::kRed.g, pal::kRed.b);
  cairo_set_line_width(cr, s * 0.06);
  cairo_stroke(cr);
  c.Rounded({cx - s * 0.24, cy - s * 0.08, s * 0.48, s * 0.34}, s * 0.05, pal::kRed);
  // One short stroke on each side, mirrored by the sign. They reach 0.78 s from the centre, beyond
  // the disc, so the mark is wider than s.
  for (int side : {-1, 1}) c.Line(cx + side * s * 0.62, cy - s * 0.3, cx + side * s * 0.78, cy - s * 0.42, pal::kRed, s * 0.05);
}

void TickMark(Canvas& c, double cx, double cy, double s) {
  c.Circle(cx, cy, s * 0.55, Hex(0xffffff, 0.9), pal::kGreen, s * 0.06);
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, cx - s * 0.24, cy + s * 0.02);
  cairo_line_to(cr, cx - s * 0.07, cy + s * 0.2);
  cairo_line_to(cr, cx + s * 0.26, cy - s * 0.18);
  cairo_set_source_rgb(cr, pal::kGreen.r, pal::kGreen.g, pal::kGreen.b);
  cairo_set_line_width(cr, s * 0.12);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// Shows one face at a time: pre picks the egg and dome sign, otherwise the door order, the two
// faces SignStoneFace fades between.
void SignStoneSmall(Canvas& c, const Box& b, bool pre) {
  Box stone = b.Inset(10, 6);
  c.Rounded(stone, 26, Hex(0x8d8a80), pal::kInk, 3);
  if (pre) {
    Egg(c, stone.cx(), stone.y + stone.h * 0.3, 46);
    c.Arrow(stone.cx(), stone.y + stone.h * 0.55, 30, Dir::Down, pal::kInk);
    c.Symbol(Shape::Circle, stone.cx(), stone.y + stone.h * 0.8, 40, kNone, pal::kInk, 4);
  } else {
    // The stone's second face small: the order, first to last, two a row.
    DoorSequence(c, kSouthDoorOrder, stone.Inset(8, 14), 2, pal::kInk);
  }
}

void SignStoneFace(Canvas& c, double t) {
  c.VGradient(c.All(), Hex(0xc9a877), Hex(0x8e7450));
  // Marked before the stone is drawn, so that the stone and its signs count as drawn things and
  // only the ground as backdrop.
  c.MarkBackdrop();
  Box stone{70, 60, 580, 760};
  c.Shadow(stone, 60, 16);
  c.Rounded(stone, 60, Hex(0x96938a), pal::kInk, 5);
  // First face: an egg going into the dome.
  if (t < 1) {
    // Drawing into a group fades the face as one picture; fading each shape alone would let
    // overlapping parts show through each other. At t = 0.25 this face has 0.75 opacity and the
    // second 0.25.
    cairo_push_group(c.cr());
    Egg(c, 360, 230, 170);
    c.Arrow(360, 400, 90, Dir::Down, pal::kInk);
    c.Ellipse(360, 600, 170, 110, kNone, pal::kInk, 8);
    c.Fill({170, 600, 380, 14}, pal::kInk);
    cairo_pop_group_to_source(c.cr());
    cairo_paint_with_alpha(c.cr(), 1 - t);
  }
  // Second face: the south door's order, six door tiles first to last.
  if (t > 0) {
    cairo_push_group(c.cr());
    DoorSequence(c, kSouthDoorOrder, {100, 110, 520, 680}, 2, pal::kInk);
    cairo_pop_group_to_source(c.cr());
    cairo_paint_with_alpha(c.cr(), t);
  }
  if (t > 0 && t < 1) {  // a band of light sweeping down the stone
    double y = stone.y + stone.h * t;
    // The band trails above y, clear at its top and brightest at its lower edge: at t = 0.5 it
    // covers 380 to 440.
    c.VGradient({stone.x, y - 60, stone.w, 60}, {1, 1, 0.8, 0}, {1, 1, 0.8, 0.6});
  }
}

}  // namespace art
