/*
 * Draws the game's small objects and marks, each placed by a centre and scaled by a size, with no
 * state kept between calls. Larger pictures are put together from smaller ones: a key half
 * contains the button ring, a piece in its socket ends with the take mark, and a door sequence is
 * a run of door tiles. Shapes are painted from back to front, so the order of the calls decides
 * what covers what. Wall letters are turned into shapes and colours in one place, so a door's
 * symbol looks the same wherever it is drawn.
 */
#include "artgen/things.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace art {

void Key(Canvas& c, double cx, double cy, double s, const Color& color, double angle) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  // Moving the origin before rotating makes the key turn about (cx, cy); in the other order its
  // centre would swing around the canvas origin. The shapes below are in the key's own coordinates
  // until the restore.
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  Color edge = color.Dark(0.5);
  c.Rounded({-s * 0.12, -s * 0.07, s * 0.62, s * 0.14}, 4, color, edge, s * 0.02);  // shaft
  c.Rounded({s * 0.34, s * 0.05, s * 0.07, s * 0.15}, 2, color, edge, s * 0.02);   // bits
  c.Rounded({s * 0.2, s * 0.05, s * 0.07, s * 0.11}, 2, color, edge, s * 0.02);
  // Comes after the shaft, whose left end it covers.
  c.Circle(-s * 0.25, 0, s * 0.2, color, edge, s * 0.025);  // bow
  c.Circle(-s * 0.25, 0, s * 0.08, {0, 0, 0, 0.35});
  cairo_restore(cr);
}

void KeyButtonRing(Canvas& c, double cx, double cy, double radius, const bool lit[6], double b) {
  for (int i = 0; i < 6; ++i) {
    // Starts at the top and goes clockwise in steps of 60 degrees, since y grows downwards: index
    // 3 is at the bottom.
    double a = -M_PI / 2 + i * M_PI / 3;
    double x = cx + radius * std::cos(a), y = cy + radius * std::sin(a);
    // The top place is the clear button, so lit[0] is never read.
    if (i == 0) {
      KeyClearButton(c, x, y, b);
      continue;
    }
    // The glow has to come before the disc, or it would wash over it.
    if (lit[i]) c.Glow(x, y, b * 1.2, {1, 0.3, 0.2, 0.7});
    c.Circle(x, y, b / 2, lit[i] ? pal::kRed.Light(0.15) : Hex(0x5b5148), pal::kInk, b * 0.08);
    if (lit[i]) c.Circle(x - b * 0.15, y - b * 0.15, b * 0.12, {1, 1, 1, 0.7});
  }
}

void KeyClearButton(Canvas& c, double x, double y, double b) {
  // Square, in steel: not one of the round lights. Its sign is a light struck
  // through, "no lights", where a circular arrow read as "turn".
  Box key{x - b * 0.46, y - b * 0.46, b * 0.92, b * 0.92};
  // The stroke is kept at least 1 wide, which takes effect when b is below about 14.
  c.Rounded(key, b * 0.16, Hex(0x46515c), pal::kInk, std::max(1.0, b * 0.07));
  c.Circle(x, y, b * 0.15, pal::kRed.Light(0.15));
  c.Circle(x, y, b * 0.3, kNone, {1, 1, 1, 0.9}, std::max(1.0, b * 0.07));
  // Puts the ends of the slash on the ring: d along both axes is a distance of 0.3 b from the
  // centre.
  double d = b * 0.3 * std::sqrt(0.5);
  c.Line(x - d, y - d, x + d, y + d, {1, 1, 1, 0.9}, std::max(1.0, b * 0.07));
}

void KeyHalf(Canvas& c, double cx, double cy, double s, bool bowHalf) {
  Color gold = pal::kBrass, edge = gold.Dark(0.45);
  if (bowHalf) {
    c.Circle(cx, cy, s * 0.42, gold, edge, s * 0.025);
    c.Circle(cx, cy, s * 0.12, gold.Dark(0.8), edge, s * 0.015);
    c.Rounded({cx + s * 0.38, cy - s * 0.08, s * 0.14, s * 0.16}, 3, gold, edge, s * 0.02);  // stub
    // All lights off, though the ring still draws its clear button. At radius 0.27 s with buttons
    // 0.12 s across, the lights lie between 0.21 s and 0.33 s from the centre, clear of the middle
    // hole and inside the bow.
    bool none[6] = {};
    KeyButtonRing(c, cx, cy, s * 0.27, none, s * 0.12);
  } else {
    c.Rounded({cx - s * 0.45, cy - s * 0.08, s * 0.8, s * 0.16}, 5, gold, edge, s * 0.02);
    c.Rounded({cx + s * 0.12, cy + s * 0.06, s * 0.08, s * 0.16}, 2, gold, edge, s * 0.02);
    c.Rounded({cx + s * 0.25, cy + s * 0.06, s * 0.08, s * 0.22}, 2, gold, edge, s * 0.02);
    c.Rounded({cx - s * 0.5, cy - s * 0.14, s * 0.12, s * 0.28}, 3, gold.Dark(0.85), edge, s * 0.02);
  }
}

void Egg(Canvas& c, double cx, double cy, double s) {
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - s * 0.5);
  // One curve down the right side and its mirror image back up the left. The control points lie
  // outside the outline: the egg is only about 0.31 s wide on each side.
  cairo_curve_to(cr, cx + s * 0.42, cy - s * 0.5, cx + s * 0.4, cy + s * 0.45, cx, cy + s * 0.45);
  cairo_curve_to(cr, cx - s * 0.4, cy + s * 0.45, cx - s * 0.42, cy - s * 0.5, cx, cy - s * 0.5);
  cairo_set_source_rgb(cr, 0.98, 0.94, 0.82);
  // Keeps the path for the outline; a plain fill would clear it and the stroke would draw nothing.
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.55, 0.45, 0.3);
  cairo_set_line_width(cr, s * 0.025);
  cairo_stroke(cr);
  // The unequal angle steps scatter the flecks without random numbers, so they fall in the same
  // spots every time.
  for (int i = 0; i < 5; ++i)  // flecks
    c.Circle(cx + std::cos(i * 2.1) * s * 0.18, cy + std::sin(i * 1.7) * s * 0.22, s * 0.035, Hex(0xc9a46a));
  c.Ellipse(cx - s * 0.12, cy - s * 0.22, s * 0.06, s * 0.1, {1, 1, 1, 0.8});
}

void Hatchling(Canvas& c, double cx, double cy, double s) {
  Color body = Hex(0xf2e4c8), hair = Hex(0x7fc8a9);
  c.Ellipse(cx, cy + s * 0.25, s * 0.28, s * 0.3, body, pal::kInk, 2);
  // Five strands fan out downwards, the outer ones from 0.16 s to 0.28 s off the middle. They go
  // over the body but before the head, which hides their upper ends.
  for (int i = -2; i <= 2; ++i) c.Line(cx + i * s * 0.08, cy - s * 0.2, cx + i * s * 0.14, cy + s * 0.25, hair, s * 0.07);
  c.Circle(cx, cy - s * 0.15, s * 0.22, body, pal::kInk, 2);
  c.Circle(cx - s * 0.08, cy - s * 0.17, s * 0.03, pal::kInk);
  c.Circle(cx + s * 0.08, cy - s * 0.17, s * 0.03, pal::kInk);
  c.Ellipse(cx, cy - s * 0.07, s * 0.06, s * 0.025, Hex(0xe38a3c));  // beak
  c.Symbol(Shape::Triangle, cx, cy + s * 0.6, s * 0.25, hair, pal::kInk, 2);
}

void MagnifyingGlass(Canvas& c, double cx, double cy, double s) {
  // The handle goes first so that the rim of the lens covers its inner end.
  c.Line(cx + s * 0.15, cy + s * 0.15, cx + s * 0.45, cy + s * 0.45, pal::kWoodDark, s * 0.12);
  c.Circle(cx - s * 0.08, cy - s * 0.08, s * 0.3, {0.75, 0.9, 1, 0.55}, pal::kBrass.Dark(0.7), s * 0.07);
  c.Ellipse(cx - s * 0.16, cy - s * 0.16, s * 0.07, s * 0.12, {1, 1, 1, 0.7});
}

void Piece(Canvas& c, Shape shape, double cx, double cy, double s) {
  // The reverse of the pairing in DoorShape, to be changed together with it. A shape other than
  // circle or triangle gets the colour of 'W'.
  Color col = shape == Shape::Circle ? DoorColor('S') : shape == Shape::Triangle ? DoorColor('E') : DoorColor('W');
  // A shadow to the lower right and a lighter, smaller copy to the upper left make the piece look
  // raised.
  c.Symbol(shape, cx + s * 0.04, cy + s * 0.06, s, {0, 0, 0, 0.3});
  c.Symbol(shape, cx, cy, s, col, col.Dark(0.45), s * 0.06);
  c.Symbol(shape, cx - s * 0.05, cy - s * 0.05, s * 0.45, col.Light(0.35));
}

// The rim's radius is 0.62 s, so the socket is 1.24 s across, wider than the size passed in.
void SocketHole(Canvas& c, double cx, double cy, double s) {
  c.Circle(cx, cy, s * 0.62, pal::kMetal.Light(0.2), pal::kInk, s * 0.04);  // rim
  c.Circle(cx, cy, s * 0.52, Hex(0x101316), pal::kInk, s * 0.02);           // the hole
  c.Ellipse(cx, cy + s * 0.1, s * 0.42, s * 0.3, {0, 0, 0, 0.5});
}

// With free set, the drawing reaches well beyond the socket: the take mark extends to about 1.5 s
// right of the centre and 1.2 s below it, so the caller needs room there.
void PieceInSocket(Canvas& c, Shape shape, double cx, double cy, double s, bool free) {
  SocketHole(c, cx, cy, s);
  if (free) c.Glow(cx, cy, s * 1.3, {1, 0.95, 0.6, 0.75});
  Piece(c, shape, cx, cy - s * 0.08, s * 0.78);
  Color col = shape == Shape::Circle ? DoorColor('S') : shape == Shape::Triangle ? DoorColor('E') : DoorColor('W');
  c.Symbol(shape, cx, cy - s * 0.08, s * 0.78, kNone, col.Light(0.6), s * 0.035);  // lit rim: it is a thing of its own
  if (!free) return;
  c.Circle(cx, cy, s * 0.72, kNone, {1, 0.95, 0.6, 0.9}, s * 0.05);
  for (int i = 0; i < 3; ++i) {
    // The angles -2.2, -1.1 and 0 put the stars at the upper left, above and to the right, the
    // middle one larger.
    double a = -2.2 + i * 1.1, r = s * 0.85;
    c.Symbol(Shape::Star, cx + r * std::cos(a), cy + r * std::sin(a), s * (i == 1 ? 0.3 : 0.2), {1, 1, 0.85, 0.95});
  }
  // Sparkle alone read as "solved"; the mark says the piece goes into a box.
  TakeMark(c, cx + s * 1.05, cy + s * 0.75, s * 0.55);
}

void Glint(Canvas& c, double cx, double cy, double s) {
  c.Glow(cx, cy, s * 0.7, {1, 1, 0.9, 0.7});
  c.Symbol(Shape::Sparkle, cx, cy, s, {1, 1, 0.96, 0.95});
  c.Circle(cx, cy, s * 0.08, pal::kWhite);
}

void MagnifierMark(Canvas& c, double cx, double cy, double s) {
  // Translucent ink, unlike the solid MagnifyingGlass, lets the picture underneath show through.
  Color line = pal::kInk.Alpha(0.7);
  c.Line(cx + s * 0.12, cy + s * 0.12, cx + s * 0.42, cy + s * 0.42, line, s * 0.12);
  c.Circle(cx - s * 0.1, cy - s * 0.1, s * 0.28, {1, 1, 1, 0.25}, line, s * 0.08);
}

void TakeMark(Canvas& c, double cx, double cy, double s) {
  c.Circle(cx, cy, s * 0.78, Hex(0x14181c, 0.85), {1, 0.95, 0.6, 0.95}, s * 0.07);
  Box box{cx - s * 0.36, cy + s * 0.02, s * 0.72, s * 0.42};
  c.Rounded(box, s * 0.08, Hex(0x2b2622), Hex(0xb89a74), s * 0.07);  // an item box, as in the row below
  // The stem and arrowhead follow the box so that the arrow points into it, over its upper edge.
  c.Line(cx, cy - s * 0.56, cx, cy - s * 0.06, pal::kWhite, s * 0.11);
  c.Arrow(cx, cy + s * 0.02, s * 0.42, Dir::Down, pal::kWhite);
}

void PartToken(Canvas& c, char part, double cx, double cy, double s) {
  Color w{1, 1, 1, 0.95};
  if (part == 'A') {
    c.Circle(cx, cy, s * 0.5, pal::kRed, pal::kInk, s * 0.05);
    c.Circle(cx, cy, s * 0.3, kNone, w, s * 0.07);
    // Four full diameters, 45 degrees apart, make eight spokes.
    for (int i = 0; i < 4; ++i) {
      double a = i * M_PI / 4;
      c.Line(cx - s * 0.3 * std::cos(a), cy - s * 0.3 * std::sin(a), cx + s * 0.3 * std::cos(a), cy + s * 0.3 * std::sin(a), w, s * 0.06);
    }
    c.Circle(cx, cy, s * 0.08, w);
  } else {
    c.Rounded({cx - s * 0.5, cy - s * 0.5, s, s}, s * 0.16, pal::kBlue, pal::kInk, s * 0.05);
    c.Rounded({cx - s * 0.28, cy - s * 0.3, s * 0.56, s * 0.6}, s * 0.08, kNone, w, s * 0.06);
    c.Fill({cx - s * 0.25, cy, s * 0.5, s * 0.27}, w);
  }
}

// Any letter other than 'S' and 'E' counts as 'W', here and in DoorColor.
Shape DoorShape(char wall) { return wall == 'S' ? Shape::Circle : wall == 'E' ? Shape::Triangle : Shape::Square; }
Color DoorColor(char wall) {
  return wall == 'S' ? Hex(0xe0533d) : wall == 'E' ? Hex(0xe7b416) : Hex(0x3f7fd8);
}

Shape EastShape(int n) {
  constexpr Shape kShapes[6] = {Shape::Star, Shape::Moon, Shape::Diamond, Shape::Plus, Shape::Drop, Shape::Heart};
  // n counts from 1 and wraps, so 7 gives the star again. It must be at least 1, as 0 would index
  // -1. EastColor uses the same index, which keeps shape and colour paired.
  return kShapes[(n - 1) % 6];
}
Color EastColor(int n) {
  constexpr unsigned kColors[6] = {0xf2c230, 0x3d7fe0, 0xa45ad8, 0x39b54a, 0x2ec4c4, 0xe5484d};
  return Hex(kColors[(n - 1) % 6]);
}

void DoorTile(Canvas& c, char wall, double cx, double cy, double s) {
  // The door as the player sees it on its wall: its symbol in its colour.
  Box door{cx - s * 0.35, cy - s * 0.5, s * 0.7, s};
  c.Rounded(door, s * 0.12, Hex(0x6b5a48), pal::kInk, s * 0.03);
  c.Symbol(DoorShape(wall), cx, cy, s * 0.48, DoorColor(wall), pal::kInk, s * 0.025);
}

void DoorSequence(Canvas& c, std::string_view order, const Box& b, int perRow, const Color& ink) {
  const int n = static_cast<int>(order.size());
  // An empty order draws nothing, and the check on perRow prevents a division by zero below.
  if (n == 0 || perRow < 1) return;
  // Rounds up: 7 tiles at 4 per row take 2 rows and 4 columns.
  const int rows = (n + perRow - 1) / perRow, cols = std::min(n, perRow);
  // In units of the tile's height: a lead of 0.3, then per tile 0.7 and an
  // arrow of 0.42 (the last tile of the last row has none).
  const bool goesOn = rows > 1;
  // With more than one row, a full row also ends in an arrow, hence the extra 0.42. For 4 columns
  // in 2 rows this is 0.3 + 2.8 + 1.68 = 4.78.
  double units = 0.3 + 0.7 * cols + 0.42 * (cols - 1 + (goesOn ? 1 : 0));
  // The tighter of width and height sets the tile size. Rows are 1.2 apart with no gap after the
  // last, so 2 rows need 2.2: a box of 478 by 220 gives s = 100 both ways.
  double s = std::min(b.w / units, b.h / (rows * 1.2 - 0.2));
  double left = b.cx() - units * s / 2, top = b.cy() - (rows * 1.2 - 0.2) * s / 2;
  for (int i = 0; i < n; ++i) {
    int row = i / perRow, col = i % perRow;
    double cy = top + row * 1.2 * s + s / 2;
    // The step of 1.12 is a tile of 0.7 plus an arrow space of 0.42; it must match the sum in
    // units.
    double x = left + 0.3 * s + col * 1.12 * s;  // the tile's left edge
    if (i == 0) c.Circle(left + 0.12 * s, cy, 0.1 * s, ink);
    DoorTile(c, order[static_cast<std::size_t>(i)], x + 0.35 * s, cy, s);
    // The arrow is centred in the space after the tile: 0.7 plus half of 0.42 is 0.91.
    if (i != n - 1) c.Arrow(x + 0.91 * s, cy, 0.34 * s, Dir::Right, ink);  // at a row's end: it goes on below
  }
}

}  // namespace art
