// Close-ups of room 2: dome base and lamps, console, sign stone and the three
// machines (south: buttons, lever and underside; east: lamp buttons; west: grid).
#include <algorithm>
#include <cmath>
#include <string>

#include "artgen/furniture.h"
#include "artgen/pictures.h"
#include "artgen/things.h"
#include "main_screen/machines/east_question.h"

namespace art {

namespace {

// Shared by the base pictures and their overlays: CONSOLE_LEVER, for one, paints over the resting
// lever with kPanel, which has to match the panel that Console laid under it.
const Color kStone = Hex(0xc9a877), kSteel = Hex(0x7d8a94), kPanel = Hex(0x3b4650);

void MachineBack(Canvas& c) {
  c.VGradient(c.All(), kStone.Light(0.1), kStone.Dark(0.7));
  // The plate spans 20 to 700 across and 20 to 860 down, so each rivet below sits 30 in from both
  // edges of its corner.
  c.Rounded({20, 20, 680, 840}, 24, kSteel, pal::kInk, 5);
  for (double x : {50.0, 670.0})
    for (double y : {50.0, 830.0}) c.Circle(x, y, 8, kSteel.Dark(0.6));
  c.Glow(360, 60, 520, {1, 1, 1, 0.12});  // light from above on the steel
  c.MarkBackdrop();
}

// A card of the underside, peeking out: the cream edge and the mark it carries.
void CardPeek(Canvas& c, const Box& b, double angle, char mark) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, b.cx(), b.cy());
  cairo_rotate(cr, angle);
  Box card{-b.w / 2, -b.h / 2, b.w, b.h};
  c.Rounded(card.Move(4, 6), 10, {0, 0, 0, 0.35});
  c.Rounded(card, 10, Hex(0xf3ead2), pal::kInk, 3);
  double s = std::min(b.w, b.h) * 0.5;
  if (mark == 'A' || mark == 'B') PartToken(c, mark, 0, 0, s);
  else DoorTile(c, mark, 0, 0, s * 1.3);
  cairo_restore(cr);
}

// The east machine's lever as a pictogram: its slot, the red knob, and an
// arrow for the pull.
void LeverPictogram(Canvas& c, double cx, double cy, double h, const Color& arrow) {
  // All parts scale with the height h, but the outline never gets thinner than 1.5. At h 110 it is
  // 3.3, and at h 50, the size on the east panel, it is just 1.5.
  c.Rounded({cx - h * 0.13, cy - h * 0.5, h * 0.26, h}, h * 0.12, Hex(0x12161a), pal::kInk, std::max(1.5, h * 0.03));
  c.Line(cx, cy + h * 0.2, cx, cy - h * 0.28, pal::kMetal.Light(0.3), h * 0.09);
  c.Circle(cx, cy - h * 0.3, h * 0.17, pal::kRed, pal::kInk, std::max(1.5, h * 0.03));
  c.Arrow(cx + h * 0.4, cy + h * 0.05, h * 0.42, Dir::Down, arrow);
}

// ---- dome base, lamps, console ------------------------------------------

void DomeBase(Canvas& c, bool egg) {
  c.VGradient(c.All(), kStone.Light(0.2), kStone.Dark(0.7));
  c.MarkBackdrop();
  c.Ellipse(360, 470, 330, 250, pal::kMetal, pal::kMetalDark, 6);
  c.Ellipse(360, 470, 280, 200, pal::kMetal.Light(0.15), pal::kMetalDark, 3);
  // The spot comes from the named region, so the hollow, the egg and its outline move together
  // when the region moves.
  Box spot = Region("eggPointPos");
  c.Ellipse(spot.cx(), spot.cy(), spot.w * 0.42, spot.h * 0.42, Hex(0x4a5258), pal::kInk, 3);
  if (egg) {
    Egg(c, spot.cx(), spot.cy() - 20, 170);
  } else {
    // The hollow has the egg's shape: a dashed outline of it.
    cairo_t* cr = c.cr();
    double cx = spot.cx(), cy = spot.cy() - 10, e = 120;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - e * 0.5);
    // Two mirrored curves run from the top down the right side and back up the left. With e at 120
    // the shape reaches 60 above and 54 below cy, and is about 37 wide to each side at its middle.
    cairo_curve_to(cr, cx + e * 0.42, cy - e * 0.5, cx + e * 0.4, cy + e * 0.45, cx, cy + e * 0.45);
    cairo_curve_to(cr, cx - e * 0.4, cy + e * 0.45, cx - e * 0.42, cy - e * 0.5, cx, cy - e * 0.5);
    double dash[2] = {12, 9};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // The dash pattern belongs to the shared cairo context, so it is cleared here; otherwise later
    // strokes on this canvas would come out dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
  }
}

// The argument is a count and not an index: lamps light from the left in the order S, E, W. With
// lit 2 the tests 2 > 0 and 2 > 1 hold, so the first two lamps and their symbols are coloured, and
// the third symbol stays an outline.
void DomeLamps(Canvas& c, int lit) {
  c.VGradient(c.All(), pal::kMetal.Light(0.2), pal::kMetalDark);
  c.MarkBackdrop();
  Color colors[3] = {DoorColor('S'), DoorColor('E'), DoorColor('W')};
  Shape shapes[3] = {Shape::Circle, Shape::Triangle, Shape::Square};
  for (int i = 0; i < 3; ++i) {
    double x = 160 + i * 200;
    c.Lamp(x, 400, 70, colors[i], lit > i);
    c.Symbol(shapes[i], x, 560, 70, lit > i ? colors[i] : kNone, pal::kInk, 5);
  }
}

Box LeverSlot(int k) { return Region("lever" + std::to_string(k) + "Pos"); }
// Any k other than 1 or 2 falls through to button 3, so the argument is not checked here. Lever
// and the order plate on the console both take colour and symbol from this mapping and so cannot
// disagree.
int LeverButton(int k) { return k == 1 ? 4 : k == 2 ? 2 : 3; }  // colours of east buttons 4, 2, 3

// A colour with most of its colour gone: a machine without power.
Color Dead(const Color& c) { return c.Mix(Hex(0x59606a), 0.75); }

void Lever(Canvas& c, int k, bool pulled, bool live = true) {
  Box s = LeverSlot(k);
  c.Rounded({s.cx() - 22, s.y + 30, 44, s.h - 60}, 20, Hex(0x1e2328), pal::kInk, 3);
  double knobY = pulled ? s.b() - 60 : s.y + 60;
  c.Line(s.cx(), s.cy(), s.cx(), knobY, live ? pal::kMetal.Light(0.3) : pal::kMetal.Dark(0.8), 16);
  Color col = EastColor(LeverButton(k));
  c.Circle(s.cx(), knobY, 52, live ? col : Dead(col), pal::kInk, 4);
  c.Symbol(EastShape(LeverButton(k)), s.cx(), knobY, 56, live ? pal::kWhite : Hex(0x9aa0a6), pal::kInk, 2);
  c.Label(std::to_string(k), {s.cx() - 40, s.b() - 10, 80, 50}, 36, live ? pal::kWhite : Hex(0x8a9096), Align::Center,
          true);
}

void ConsoleLamps(Canvas& c, int lit, bool background, bool live = true) {
  for (int i = 0; i < 7; ++i) {
    double x = 120 + i * 80, y = 1280 - 1090;
    if (background) c.Circle(x, y, 30, Hex(0x1e2328));
    if (i < lit || background) c.Lamp(x, y, 24, live ? pal::kGreen : Hex(0x4a4e52), i < lit);
  }
}

// Where the order comes from, for readers of either language: the triangle
// machine (its door's symbol over its ring of buttons) has its lever pulled
// and plays (the play sign) the buttons with these levers' symbols, lit; so
// pull these levers, down, as they light.
void ConsolePlate(Canvas& c, bool live) {
  Box plate = Ref(90, 425, 630, 595);
  c.Rounded(plate, 16, live ? Hex(0xd8d2c4) : Hex(0xb9b4aa), pal::kInk, 3);
  const Color ink = pal::kInk;
  double y = plate.cy();
  // The triangle machine, small: its plaque above its board.
  Box board{plate.x + 14, plate.y + 38, 140, 126};
  c.Rounded({board.cx() - 24, plate.y + 4, 48, 32}, 8, Hex(0x6b5a48), ink, 2);
  c.Symbol(Shape::Triangle, board.cx(), plate.y + 21, 22, DoorColor('E'), ink, 2);
  c.Rounded(board, 14, Hex(0x2a3138), ink, 2.5);
  for (int n = 1; n <= 6; ++n) {
    double a = -M_PI / 2 + (n - 1) * M_PI / 3 + M_PI / 6;
    double bx = board.cx() + 46 * std::cos(a), by = board.cy() + 46 * std::sin(a);
    bool leverButton = n == LeverButton(1) || n == LeverButton(2) || n == LeverButton(3);
    if (leverButton) c.Glow(bx, by, 22, EastColor(n).Light(0.5).Alpha(0.8));
    c.Circle(bx, by, 14, leverButton ? EastColor(n).Light(0.2) : EastColor(n).Dark(0.6), ink, 1.5);
    if (leverButton) c.Symbol(EastShape(n), bx, by, 15, pal::kWhite);
  }
  LeverPictogram(c, board.cx() - 6, board.cy() + 2, 40, pal::kWhite);
  // Plays: the play sign in a ring, then an arrow on to the levers.
  double px = board.r() + 44;
  c.Circle(px, y, 28, pal::kWhite, ink, 3);
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, px - 8, y - 14);
  cairo_line_to(cr, px + 15, y);
  cairo_line_to(cr, px - 8, y + 14);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, ink.r, ink.g, ink.b, 1);
  cairo_fill(cr);
  c.Arrow(px + 60, y, 40, Dir::Right, ink);
  // The console's levers with their symbols, each pulled down.
  for (int k = 1; k <= 3; ++k) {
    double x = px + 88 + k * 70;
    Color col = EastColor(LeverButton(k));
    c.Rounded({x - 9, y - 52, 18, 86}, 9, Hex(0x1e2328), ink, 2);
    c.Circle(x, y - 30, 25, col, ink, 3);
    c.Symbol(EastShape(LeverButton(k)), x, y - 30, 28, pal::kWhite, ink, 1.5);
    c.Arrow(x, y + 44, 36, Dir::Down, ink);
  }
}

void Console(Canvas& c, bool live) {
  MachineBack(c);
  c.Rounded(Ref(60, 620, 660, 1160), 16, live ? kPanel : Hex(0x2c3238), pal::kInk, 4);
  ConsoleLamps(c, 0, true, live);
  // The power lamp beside the row of lamps: lit once the console can act.
  Box power = Ref(600, 1140, 650, 1190);
  c.Rounded(power.Inset(-4), 8, Hex(0x1e2328), pal::kInk, 2);
  c.Lamp(power.cx(), power.cy(), 16, live ? Hex(0x7dff9a) : Hex(0x3a4a40), live);
  for (int k = 1; k <= 3; ++k) Lever(c, k, false, live);
  if (!live) c.Rounded(Ref(60, 620, 660, 1160), 16, Hex(0x20252a, 0.35));  // dead: a dull film over the panel
  ConsolePlate(c, live);
}
// ---- south machine ------------------------------------------------------

Box SouthButtonBox(int n) { return Region("southButton" + std::to_string(n) + "Pos"); }

// The machine's own lamp: dark until the right amount has been made.
void SolvedLamp(Canvas& c, double cx, double cy, double r, bool solved) {
  // The housing is sized from the lamp's radius: 3.2 r wide and 2.6 r high, about 58 by 47 for the
  // radius of 18 used on the machine.
  c.Rounded({cx - r * 1.6, cy - r * 1.3, r * 3.2, r * 2.6}, r * 0.5, kPanel, pal::kInk, 3);
  c.Lamp(cx, cy, r, DoorColor('S'), solved);
}

void SouthButtonsFace(Canvas& c, bool circle) {
  MachineBack(c);
  c.Rounded(Ref(30, 540, 690, 1080), 20, kPanel, pal::kInk, 4);
  for (int n = 1; n <= 7; ++n) c.PushButton(SouthButtonBox(n).Inset(2), Hex(0xd0d4d8), false, std::to_string(n));
  Box socket = Region("southSocketPos");
  // Both branches use the same centre and size, so the picture with the piece and the one without
  // line up when one replaces the other.
  if (circle) PieceInSocket(c, Shape::Circle, socket.cx(), socket.cy(), 96, false);
  else SocketHole(c, socket.cx(), socket.cy(), 96);
  // Up to the lever face: an arrow and the lever; down to the rule cards:
  // an arrow and the cards' edges peeking out.
  Box up = Region("southBtnLeverPos");
  c.Arrow(up.cx() - 50, up.cy() + 10, 70, Dir::Up, {1, 1, 1, 0.9});
  c.Rounded({up.cx() + 20, up.y + 40, 24, 90}, 10, Hex(0x1e2328), pal::kInk, 2);
  c.Circle(up.cx() + 32, up.y + 52, 20, pal::kRed, pal::kInk, 3);
  Box down = Region("southButtonBottomPos");
  CardPeek(c, {down.cx() - 230, down.y + 30, 120, 100}, -0.15, 'A');
  CardPeek(c, {down.cx() + 110, down.y + 30, 120, 100}, 0.12, 'B');
  c.Arrow(down.cx() - 40, down.cy() + 4, 76, Dir::Down, {1, 1, 1, 0.9});
}

// The box and inset are those of the resting button in SouthButtonsFace, so the lit button covers
// it exactly. Changing the inset in one place only would leave an edge showing.
void SouthButtonLit(Canvas& c, int n) { c.PushButton(SouthButtonBox(n).Inset(2), Hex(0xffd84a), true, std::to_string(n)); }

// Where the lever face's display cells sit.
Box OnesCell() { return Ref(370, 930, 490, 1090); }
Box TensCell() { return Ref(230, 930, 350, 1090); }

// The dark cell is painted afresh each time, so a digit laid over the face replaces what the cell
// showed before instead of mixing with it.
void Digit(Canvas& c, const Box& cell, const std::string& d, const Color& col) {
  c.Rounded(cell, 10, Hex(0x101418), pal::kInk, 3);
  c.Label(d, cell, 110, col, Align::Center, true);
}

// The lever, all inside its tap area, in its opaque housing: the knob up at
// rest, down once pulled. The housing covers the resting lever, so an overlay
// can show it pulled.
void SouthLeverArm(Canvas& c, bool pulled) {
  Box lever = Region("southLeverOnPos");
  c.Rounded(lever.Inset(24, 4), 20, Hex(0x2a3138), pal::kInk, 3);
  c.Rounded({lever.cx() - 22, lever.y + 18, 44, lever.h - 36}, 20, Hex(0x12161a), pal::kInk, 3);
  double knobY = pulled ? lever.b() - 48 : lever.y + 48;
  c.Line(lever.cx(), lever.cy(), lever.cx(), knobY, pal::kMetal.Light(0.3), 18);
  c.Circle(lever.cx(), lever.cy(), 12, pal::kMetalDark, pal::kInk, 2);
  c.Circle(lever.cx() + 3, knobY + 5, 42, {0, 0, 0, 0.3});
  c.Circle(lever.cx(), knobY, 42, pal::kRed, pal::kInk, 4);
  c.Circle(lever.cx() - 12, knobY - 12, 11, {1, 1, 1, 0.5});
}

void SouthLeverFace(Canvas& c, bool pulled) {
  MachineBack(c);
  c.Rounded(Ref(200, 910, 520, 1110), 14, Hex(0x222a30), pal::kInk, 4);
  Digit(c, TensCell(), "", pal::kGreen);
  Digit(c, OnesCell(), "", pal::kGreen);
  // The target: the amount that fills the tank to its mark.
  Box plate = Ref(540, 940, 690, 1080);
  c.Rounded(plate, 12, Hex(0xf3ead2), pal::kInk, 3);
  c.Symbol(Shape::Drop, plate.cx(), plate.y + 38, 44, pal::kBlue, pal::kInk, 2);
  c.Label("45", {plate.x, plate.y + 62, plate.w, 70}, 54, pal::kInk, Align::Center, true);
  c.Symbol(Shape::Circle, 615, 1280 - 1140, 60, DoorColor('S').Alpha(0.5), pal::kInk, 3);
  c.Arrow(615, 1280 - 1100, 30, Dir::Up, pal::kInk);
  SouthLeverArm(c, pulled);
  // Down to the buttons: an arrow and a row of buttons.
  Box down = Region("southLeverBtnPos");
  c.Arrow(down.cx() - 90, down.cy(), 70, Dir::Down, {1, 1, 1, 0.9});
  for (int i = 0; i < 3; ++i) c.Rounded({down.cx() - 30 + i * 50, down.cy() - 14, 40, 28}, 6, Hex(0xd0d4d8), pal::kInk, 2);
}

// Pictograms of the underside: a button with its number.
void Key(Canvas& c, double x, double y, int n, bool pressed) {
  // The key is centred on (x, y): 34 and 26 are half of its width and height. Callers can
  // therefore place it on the same point as a line or label.
  c.PushButton({x - 34, y - 26, 68, 52}, pressed ? Hex(0xffd84a) : Hex(0xd0d4d8), pressed, std::to_string(n));
}

void SouthBottomFrame(Canvas& c) {
  c.VGradient(c.All(), Hex(0x3a3f44), Hex(0x1e2226));
  for (int i = 0; i < 6; ++i) c.Line(0, 120 + i * 130, 720, 120 + i * 130, Hex(0x4a5058), 3);
  c.MarkBackdrop();
}

// An arrow appears only where there is a neighbouring view: the centre has both, the left view
// only a way right, and the right view only a way left.
void SideWays(Canvas& c, bool left, bool right) {
  if (left) c.EdgeHint(Region("southLeftPos"), Dir::Left);
  if (right) c.EdgeHint(Region("southRightPos"), Dir::Right);
}

// Base amount (the blue tank): buttons 6 and 7 choose what always flows.
void SouthBottomCentre(Canvas& c) {
  SouthBottomFrame(c);
  Box p = {130, 110, 460, 700};
  c.Panel(p, Hex(0xf3ead2), pal::kInk);
  PartToken(c, 'B', p.cx(), p.y + 50, 64);
  // Each row shows one button twice, pressed at the left and released at the right, with the
  // amount each state gives. Both pressed make 12 + 10 = 22, and neither pressed makes 24 + 20 =
  // 44.
  Key(c, 210, 230, 6, true);
  c.Label("12", {260, 205, 110, 50}, 40, pal::kInk, Align::Left, true);
  Key(c, 420, 230, 6, false);
  c.Label("24", {470, 205, 110, 50}, 40, pal::kInk, Align::Left, true);
  c.Label("+", {p.x, 275, p.w, 50}, 44, pal::kInk, Align::Center, true);
  Key(c, 210, 360, 7, true);
  c.Label("10", {260, 335, 110, 50}, 40, pal::kInk, Align::Left, true);
  Key(c, 420, 360, 7, false);
  c.Label("20", {470, 335, 110, 50}, 40, pal::kInk, Align::Left, true);
  c.Line(160, 420, 560, 420, pal::kInk, 4);
  // water = red valve + blue tank
  c.Symbol(Shape::Drop, 200, 500, 60, pal::kBlue, pal::kInk, 2);
  c.Label("=", {230, 470, 60, 60}, 46, pal::kInk, Align::Center, true);
  PartToken(c, 'A', 320, 500, 56);
  c.Label("+", {350, 470, 60, 60}, 46, pal::kInk, Align::Center, true);
  PartToken(c, 'B', 440, 500, 56);
  Box up = Region("southBtmBtnPos");
  c.Arrow(up.cx(), up.cy(), 60, Dir::Up, {1, 1, 1, 0.8});
  SideWays(c, true, true);
}

// Valve part A (the red wheel): what each button adds, the valve 4, halving 5.
void SouthBottomLeft(Canvas& c) {
  SouthBottomFrame(c);
  Box p = {30, 40, 540, 800};
  c.Panel(p, Hex(0xf3ead2), pal::kInk);
  PartToken(c, 'A', p.cx(), p.y + 44, 60);
  // The two arrays pair up by index: button 1 adds 12, button 7 adds 10. By these cards buttons 1,
  // 4, 5 and 7 reach the target: the valve part gives (12 + 10) / 2 = 11, the base is 24 + 10 =
  // 34, and together they make 45. Changing any amount here or in the centre view changes that
  // sum.
  int keys[5] = {1, 2, 3, 6, 7}, adds[5] = {12, 16, 26, 12, 10};
  for (int i = 0; i < 5; ++i) {
    double y = 140 + i * 78;
    Key(c, 110, y, keys[i], true);
    c.Label("+" + std::to_string(adds[i]), {160, y - 26, 140, 52}, 40, pal::kInk, Align::Left, true);
    c.Line(300, y, 380, y, pal::kBlue, 8);
  }
  // The five rows end at x 380, and this pipe gathers them from the first row at y 140 down to
  // 520, just above button 4, whose top edge is at 534.
  c.Line(380, 140, 380, 520, pal::kBlue, 8);
  // Button 4 is shown in both states: pressed it gets the tick, released the whole valve part
  // counts as 0, whatever the buttons above add.
  Key(c, 380, 560, 4, true);
  c.Label("✔", {430, 535, 80, 50}, 40, pal::kGreen, Align::Left, true);
  Key(c, 380, 640, 4, false);
  PartToken(c, 'A', 450, 640, 44);
  c.Label("= 0", {476, 615, 90, 50}, 32, pal::kRed, Align::Left, true);
  // Button 5 stands apart from the five adding rows because it halves the valve part instead of
  // adding to it.
  Key(c, 110, 600, 5, true);
  PartToken(c, 'A', 90, 665, 40);
  c.Label("÷ 2", {112, 640, 80, 50}, 32, pal::kInk, Align::Left, true);
  SideWays(c, false, true);
}

// The east door's order, hidden on the right of the underside.
void SouthBottomRight(Canvas& c) {
  SouthBottomFrame(c);
  Box p = {140, 80, 560, 720};
  c.Panel(p, Hex(0xd8d2c4), pal::kInk);
  DoorSequence(c, kEastDoorOrder, p.Inset(30, 60), 4, pal::kInk);
  SideWays(c, true, false);
}

void SocketRise(Canvas& c, Shape shape, double rise) {
  c.VGradient(c.All(), kSteel.Light(0.2), kSteel.Dark(0.6));
  c.MarkBackdrop();
  c.Ellipse(360, 560, 240, 90, Hex(0x14181c), pal::kInk, 4);
  double y = 560 - 220 * rise;
  c.Rounded({230, y, 260, 560 - y + 10}, 10, kSteel.Dark(0.8), pal::kInk, 3);
  if (rise > 0) c.Glow(360, y - 60, 220, {1, 0.95, 0.6, 0.6});
  Piece(c, shape, 360, y - 60, 180);
  // No "take this" mark: the rise plays while taps are ignored; the machine's
  // close-up after it shows the piece as free.
}

// Small south machine: lever part, button face, underside, sides.
void SouthMachine(Canvas& c, bool solved, bool circle) {
  c.VGradient(c.All(), kStone.Light(0.1), kStone.Dark(0.7));
  c.MarkBackdrop();
  Box lever = Region("southLeverPos"), face = Region("southButtonPos"), bottom = Region("southBottomPos");
  // The rule cards under the machine, peeking out below it and at its sides.
  CardPeek(c, Region("southBottomLeftPos").Inset(30, 50).Move(10, 40), -0.35, 'A');
  CardPeek(c, Region("southBottomRightPos").Inset(30, 50).Move(-10, 40), 0.35, 'E');
  // The body is drawn over the side cards, which hides their inner edges. It ends 60 above the
  // foot of the bottom region, while the blue tank's card ends about 40 above it, so a strip of
  // some 20 shows below the body.
  c.Rounded({lever.x, lever.y, lever.w, bottom.b() - 60 - lever.y}, 20, kSteel, pal::kInk, 5);
  SolvedLamp(c, lever.cx(), lever.y + 36, 18, solved);
  Box display{lever.x + 40, lever.y + 70, lever.w - 130, lever.h - 110};
  c.Rounded(display, 10, Hex(0x222a30), pal::kInk, 3);
  c.Label(solved ? "45" : "--", display.Inset(20, 40), 90, solved ? Hex(0x7dff9a) : pal::kGreen.Dark(0.6), Align::Center, true);
  // The lever beside the display.
  Box slot{display.r() + 24, display.y + 40, 30, display.h - 80};
  c.Rounded(slot, 12, Hex(0x12161a), pal::kInk, 2);
  // The knob follows the solved flag: down at the slot's foot beside the 45, up beside the dashes.
  c.Circle(slot.cx(), solved ? slot.b() - 14 : slot.y + 14, 20, pal::kRed, pal::kInk, 3);
  c.Rounded(face.Inset(14), 12, kPanel, pal::kInk, 3);
  for (int n = 1; n <= 7; ++n) {
    Box b = SouthButtonBox(n);
    // Maps the button face onto the small panel: x from 40 to 680 and y from 360 to 570 become
    // fractions, then spread over the panel less a margin of 20. A button centred at (360, 465)
    // gives 0.5 and 0.5, the panel's middle. SouthMachineLit repeats the formula and has to stay
    // equal to it.
    double x = face.x + 20 + (b.cx() - 40) / 640 * (face.w - 40), y = face.y + 20 + (b.cy() - 360) / 210 * (face.h - 40);
    c.Rounded({x - 16, y - 10, 32, 20}, 4, Hex(0xd0d4d8), pal::kInk, 2);
  }
  // The socket among the buttons, where the button face has it.
  Box s = Region("southSocketPos"), b1 = SouthButtonBox(1);
  double sx = face.x + 20 + (s.cx() - 40) / 640 * (face.w - 40), sy = face.y + 20 + (s.cy() - 360) / 210 * (face.h - 40);
  (void)b1;
  // Once solved, a piece still in place is drawn at 92 instead of 48 and with the last flag set;
  // an empty socket looks the same either way.
  if (circle) PieceInSocket(c, Shape::Circle, sx, sy, solved ? 92 : 48, solved);
  else SocketHole(c, sx, sy, 48);
  // The underside: a card edge with the blue tank peeks out below the body.
  CardPeek(c, {bottom.cx() - 70, bottom.b() - 150, 140, 110}, 0.05, 'B');
  for (int i = 0; i < 2; ++i) c.Line(bottom.x + 30, bottom.y + 30 + i * 40, bottom.r() - 30, bottom.y + 30 + i * 40, pal::kMetalDark, 12);
  if (solved) c.Glow(face.cx(), face.cy(), 300, pal::kGreen.Alpha(0.2));
}

// Draws just one small button in yellow over the finished machine picture. Position and size must
// equal those of the grey button in SouthMachine, or the grey one would show beside it.
void SouthMachineLit(Canvas& c, int n) {
  Box face = Region("southButtonPos");
  Box b = SouthButtonBox(n);
  double x = face.x + 20 + (b.cx() - 40) / 640 * (face.w - 40), y = face.y + 20 + (b.cy() - 360) / 210 * (face.h - 40);
  c.Rounded({x - 16, y - 10, 32, 20}, 4, Hex(0xffd84a), pal::kInk, 2);
}

// ---- east machine -------------------------------------------------------

Box EastRect(int n, bool second) {
  // Each east button is made of two rectangles, named eastButton<n>Pos and eastButton<n>_2Pos; the
  // first also carries the symbol and the glow.
  return Region("eastButton" + std::to_string(n) + (second ? "_2Pos" : "Pos"));
}

void EastButtonShape(Canvas& c, int n, bool lit) {
  Color col = EastColor(n);
  Color fill = lit ? col.Light(0.35) : col.Dark(0.55);
  // Both outlined halves must be down before the plain fills of the next loop start. Those fills
  // wipe out the outline of one half where it crosses the other, leaving a line only around the
  // joined shape.
  for (bool second : {false, true}) c.Rounded(EastRect(n, second).Inset(8), 18, fill, pal::kInk, 4);
  for (bool second : {false, true}) c.Rounded(EastRect(n, second).Inset(12), 16, fill);  // one seamless tile
  Box a = EastRect(n, false);
  // The glow comes after the tile but before the symbol, so it brightens the tile without washing
  // out the sign.
  if (lit) c.Glow(a.cx(), a.cy(), 220, col.Light(0.5).Alpha(0.6));
  c.Symbol(EastShape(n), a.cx(), a.cy(), 90, lit ? pal::kWhite : col.Light(0.2), pal::kInk, 3);
}

constexpr int kEastRounds = dome::EastQuestion::kRounds;  // the game's own count

Box RoundPlate() { return {540, 3, 176, 62}; }

void RoundPip(Canvas& c, int round, bool answered) {
  Box plate = RoundPlate();
  // Rounds count from 1 and stand 22 apart: round 1 is at x 610 and round 5 at 698, inside the
  // plate's right edge at 716. More rounds would need a wider plate or a smaller step.
  double x = plate.x + 70 + (round - 1) * 22, y = plate.cy();
  // The answered pip has a slightly larger radius, 9.5 against 9, so it fully covers the empty
  // ring already on the panel.
  if (answered) c.Circle(x, y, 9.5, pal::kGreen.Light(0.2), pal::kWhite, 2.5);
  else c.Circle(x, y, 9, kNone, Hex(0xd8d2c4), 2.5);
}

void EastCentre(Canvas& c, bool leverDown) {
  Box lever = Region("eastLeverPos"), socket = Region("eastSocketPos");
  // Centred on the socket's lower edge, so that one disc lies behind both the socket and the lever
  // below it.
  c.Circle(360, socket.b(), 110, kPanel, pal::kInk, 4);
  SocketHole(c, socket.cx(), socket.cy(), 80);
  double knobY = leverDown ? lever.b() - 10 : lever.y + 20;
  c.Line(lever.cx(), lever.cy() + 20, lever.cx(), knobY, pal::kMetal.Light(0.3), 12);
  c.Circle(lever.cx(), knobY, 26, pal::kRed, pal::kInk, 3);
}

void EastPanel(Canvas& c, bool leverDown) {
  c.Fill(c.All(), Hex(0x2a3138));
  c.MarkBackdrop();
  for (int n = 1; n <= 6; ++n) EastButtonShape(c, n, false);
  // The centre goes on after the six buttons, so its disc covers whatever parts of them reach into
  // the middle.
  EastCentre(c, leverDown);
  // In the free corner: the lever plays five rounds, one pip each, so one
  // answered round is not the end. The pips fill as rounds are answered.
  c.Rounded(RoundPlate(), 8, Hex(0x14181c), Hex(0xd8d2c4), 2.5);
  LeverPictogram(c, RoundPlate().x + 24, RoundPlate().cy(), 50, pal::kWhite);
  for (int round = 1; round <= kEastRounds; ++round) RoundPip(c, round, false);
}

// Rounds answered so far, as filled pips.
void EastRounds(Canvas& c, int answered) {
  // The cap keeps a larger number from drawing pips outside the plate; 0 or less draws none.
  for (int round = 1; round <= std::min(answered, kEastRounds); ++round) RoundPip(c, round, true);
}

// Between two rounds the lever glows with a pull arrow: its knob springs back
// up after a round, which read as "reset".
void EastPanelNextRound(Canvas& c) {
  EastPanel(c, false);
  Box lever = Region("eastLeverPos");
  // This is the resting knob position from EastCentre, repeated so that the highlighted knob of
  // the same radius, 26, covers the red one. The two offsets have to change together.
  double knobY = lever.y + 20;
  c.Glow(lever.cx(), knobY, 70, pal::kGreen.Alpha(0.55));
  c.Circle(lever.cx(), knobY, 26, pal::kRed.Light(0.25), pal::kWhite, 4);
  c.Arrow(lever.cx() + 62, knobY + 26, 44, Dir::Down, pal::kWhite);
}

// The middle of the lamp ring, where the triangle's socket sits.
void EastRingCentre(double& x, double& y) {
  // EastMachine and the EASTMACHINE_TRI_FREE overlay both take their centre from here, so the
  // freed triangle lands on the socket already drawn.
  Box panel = Region("eastButtonPos");
  x = panel.cx();
  y = panel.cy() - 120;
}

// The shutter under the lamp ring, and the card behind it once it opens.
Box EastShutter() {
  Box panel = Region("eastButtonPos");
  return {panel.x + 40, panel.b() - 150, panel.w - 80, 130};
}
Box EastCard() { return EastShutter().Inset(0, -20).Move(0, -20); }

// Over the machine, the card that has just appeared: a bright frame and
// sparkles, "new: look here", for the rules to show for a moment.
void EastCardNew(Canvas& c) {
  Box card = EastCard().Inset(-10);
  c.Glow(card.cx(), card.cy(), card.w * 0.7, Hex(0xfff2a0, 0.45));
  c.Rounded(card, 18, kNone, Hex(0xffe14d), 8);
  c.Rounded(card.Inset(-8), 24, kNone, Hex(0xffffff, 0.7), 3);
  Glint(c, card.x + 10, card.y + 6, 56);
  Glint(c, card.r() - 6, card.b() - 4, 44);
}

void EastMachine(Canvas& c, bool triangle, bool light) {
  c.VGradient(c.All(), kStone.Light(0.1), kStone.Dark(0.7));
  c.MarkBackdrop();
  Box panel = Region("eastButtonPos");
  c.Rounded(panel.Inset(-30), 30, kSteel, pal::kInk, 5);
  c.Rounded(panel, 20, Hex(0x2a3138), pal::kInk, 3);
  double rx, ry;
  EastRingCentre(rx, ry);
  for (int n = 1; n <= 6; ++n) {
    double a = -M_PI / 2 + (n - 1) * M_PI / 3 + M_PI / 6;
    // Ring kept above the socket plate, whose clue must stay clear.
    double x = rx + 150 * std::cos(a), y = ry + 150 * std::sin(a);
    c.Circle(x, y, 50, light ? EastColor(n).Light(0.3) : EastColor(n).Dark(0.6), pal::kInk, 3);
    c.Symbol(EastShape(n), x, y, 46, light ? pal::kWhite : EastColor(n).Light(0.2));
  }
  // The middle of the ring, as on the panel: the socket above the lever.
  c.Circle(rx, ry + 20, 74, kPanel, pal::kInk, 3);
  if (triangle) PieceInSocket(c, Shape::Triangle, rx, ry, 64, false);
  else SocketHole(c, rx, ry, 64);
  c.Line(rx, ry + 50, rx, ry + 76, pal::kMetal.Light(0.3), 8);
  c.Circle(rx, ry + 76, 13, pal::kRed, pal::kInk, 2);
  // Under the ring a shutter; once the triangle is taken it stands open and
  // shows the west door's order.
  Box plate = EastShutter();
  if (triangle) {
    c.Rounded(plate, 14, kSteel.Dark(0.8), pal::kInk, 3);
    for (int i = 1; i < 4; ++i) c.Line(plate.x + 16, plate.y + i * plate.h / 4, plate.r() - 16, plate.y + i * plate.h / 4, kSteel.Dark(0.6), 4);
  } else {
    Box card = EastCard();
    c.Rounded(card, 14, Hex(0xd8d2c4), pal::kInk, 3);
    DoorSequence(c, kWestDoorOrder, card.Inset(10, 16), 6, pal::kInk);
  }
  if (light) c.Glow(panel.cx(), panel.cy(), 420, Hex(0xfff2a0, 0.45));
}

// ---- west machine -------------------------------------------------------

Box MatrixCell(int row, int col) {
  // A cell is the crossing of two strips: its height comes from the row's region and its width
  // from the column's. Row and column count from 1.
  Box r = Region("matrixY" + std::to_string(row) + "Pos"), k = Region("matrixT" + std::to_string(col) + "Pos");
  return {k.x, r.y, k.w, r.h};
}
// The same grid drawn small on the machine face.
Box MiniCell(int row, int col) {
  Box g = Ref(170, 650, 550, 1030);
  // The grid is 380 square, so a cell measures 76: cell (1, 1) starts at (170, 250) and cell (5,
  // 5) at (474, 554).
  double w = g.w / 5, h = g.h / 5;
  return {g.x + (col - 1) * w, g.y + (row - 1) * h, w, h};
}
Shape MeterShape(int k) { return k == 1 ? Shape::Square : k == 2 ? Shape::Triangle : Shape::Circle; }
Box MeterBox(int k) { return Region("meter" + std::to_string(k) + "Pos"); }
// Three boxes 120 wide with gaps of 10 fill x 170 to 550, the same width as the small grid above
// them.
Box MiniMeter(int k) { return Ref(170 + (k - 1) * 130, 1060, 290 + (k - 1) * 130, 1130); }

// A meter: the reading as a number over a scale of seven cells 0 .. 6 and a
// wide far cell at its end. A piece off the grid or 7 and more steps away
// reads far (kFar), so no meter is ever blank. Opaque, so that a reading laid
// over the resting meter replaces it.
constexpr int kFar = 7;
void Meter(Canvas& c, const Box& b, int reading, bool withPiece, int k) {
  c.Rounded(b, b.h * 0.15, Hex(0x101418), pal::kInk, 3);
  Box scale = b;
  if (withPiece) {
    Shape sh = MeterShape(k);
    Color col = sh == Shape::Square ? DoorColor('W') : sh == Shape::Triangle ? DoorColor('E') : DoorColor('S');
    c.Symbol(sh, b.x + b.h * 0.42, b.cy(), b.h * 0.5, col, pal::kInk, 2);
    // With a piece symbol the scale gives up 0.8 of the height at its left. Cells, number and
    // chevrons are all laid out from this box, so they shift together.
    scale = {b.x + b.h * 0.8, b.y, b.w - b.h * 0.8, b.h};
  }
  // Cells 0 to 6 take one unit each and the far cell one and a half, which makes 8.5 units between
  // margins of 8. A scale 600 wide gives units of about 68.7.
  double unit = (scale.w - 16) / 8.5;
  auto cell = [&](int i) {
    double x = scale.x + 8 + i * unit;
    return Box{x + 1.5, scale.y + scale.h * 0.58, (i == kFar ? unit * 1.5 : unit) - 3, scale.h * 0.28};
  };
  // Green means a reading of 0, red the far reading and amber everything between. The number above
  // the scale uses a lighter shade of the same colour.
  Color lit = reading == 0 ? pal::kGreen.Light(0.2) : reading == kFar ? Hex(0xe0503a) : Hex(0xffb020);
  for (int i = 0; i <= kFar; ++i) c.Rounded(cell(i), 3, i == reading ? lit : Hex(0x39424a));
  Box far = cell(kFar);
  for (int j = 0; j < 2; ++j) {  // the far cell's double chevron
    double x = far.x + far.w * (0.3 + 0.28 * j), y = far.cy(), h = far.h * 0.32;
    Color ink = reading == kFar ? Hex(0x101418) : Hex(0x59626a);
    c.Line(x, y - h, x + h, y, ink, std::max(1.5, far.h * 0.12));
    c.Line(x + h, y, x, y + h, ink, std::max(1.5, far.h * 0.12));
  }
  std::string text = reading == kFar ? "7+" : std::to_string(reading);
  c.Label(text, {scale.x, scale.y + 2, scale.w, scale.h * 0.55}, scale.h * 0.48, lit.Light(0.25), Align::Center, true);
}

void MatrixFace(Canvas& c) {
  c.Fill(c.All(), Hex(0x2a3138));
  c.MarkBackdrop();
  c.Rounded(Region("allMatrixPos").Inset(-14), 16, Hex(0x46525c), pal::kInk, 4);
  for (int row = 1; row <= 5; ++row)
    for (int col = 1; col <= 5; ++col) {
      // The sum of row and column decides the shade, so neighbours differ; WestMachine uses the
      // same rule and the small grid matches this one.
      Box cell = MatrixCell(row, col).Inset(5);
      c.Rounded(cell, 8, ((row + col) % 2) ? Hex(0xd6d0c0) : Hex(0xc2bba8), pal::kInk, 2);
    }
  for (int i = 1; i <= 5; ++i) {
    // Column numbers hang under row 5 and row numbers stand left of column 1, so the fifth row and
    // first column supply the positions.
    Box col = MatrixCell(5, i), row = MatrixCell(i, 1);
    c.Label(std::to_string(i), {col.x, col.b() + 6, col.w, 40}, 30, pal::kWhite, Align::Center, true);
    c.Label(std::to_string(i), {8, row.y, 52, row.h}, 30, pal::kWhite, Align::Center, true);
  }
  for (int k = 1; k <= 3; ++k) Meter(c, MeterBox(k).Inset(6, 4), kFar, true, k);
}

// The inset must be the one MatrixFace uses, since the opaque reading has to cover the resting far
// meter completely.
void MatrixMeterReading(Canvas& c, int k, int reading) { Meter(c, MeterBox(k).Inset(6, 4), reading, true, k); }

void WestMachine(Canvas& c) {
  c.VGradient(c.All(), kStone.Light(0.1), kStone.Dark(0.7));
  c.MarkBackdrop();
  Box face = Region("matrixPos");
  c.Rounded(face.Inset(-40), 30, kSteel, pal::kInk, 5);
  c.Rounded(face, 16, Hex(0x2a3138), pal::kInk, 3);
  for (int row = 1; row <= 5; ++row)
    for (int col = 1; col <= 5; ++col) c.Rounded(MiniCell(row, col).Inset(3), 4, ((row + col) % 2) ? Hex(0xd6d0c0) : Hex(0xc2bba8));
  // The meters rest at far, as on the close-up, until a reading is drawn over them.
  for (int k = 1; k <= 3; ++k) Meter(c, MiniMeter(k), kFar, true, k);
}

}  // namespace

bool DrawMachineCloseUp(const std::string& name, Canvas& c) {
  int n = 0;
  if (name == "DOMEBASE") DomeBase(c, false);
  else if (name == "DOMEBASE_EGG") DomeBase(c, true);
  else if (name == "DOMELUMP") DomeLamps(c, 0);
  else if (NumberAfter(name, "DOMELUMP", n)) DomeLamps(c, n);
  else if (name == "CONSOLE") Console(c, true);
  else if (name == "CONSOLE_OFF") Console(c, false);
  else if (NumberAfter(name, "CONSOLE_LUMP", n)) ConsoleLamps(c, n, false);
  else if (NumberAfter(name, "CONSOLE_LEVER", n)) {
    Box s = LeverSlot(n);
    c.Fill(s.Inset(4, -30), kPanel);
    Lever(c, n, true);
  } else if (name == "SIGNSTONE") SignStoneFace(c, 1);
  else if (name == "SIGNSTONE_PRE") SignStoneFace(c, 0);
  else if (NumberAfter(name, "SIGNSTONE", n)) SignStoneFace(c, n / 20.0);
  else if (name == "SOUTHMACHINE" || name == "SOUTHMACHINE_CIR") SouthMachine(c, false, true);
  else if (name == "SOUTHMACHINE_CORRECT") SouthMachine(c, true, false);
  else if (name == "SOUTHMACHINE_CORRECT_CIR") SouthMachine(c, true, true);
  else if (NumberAfter(name, "SOUTHMACHINE_ON", n)) SouthMachineLit(c, n);
  else if (name == "SOUTHBUTTON") SouthButtonsFace(c, false);
  else if (name == "SOUTHBUTTON_CIR") SouthButtonsFace(c, true);
  else if (NumberAfter(name, "SOUTHBUTTON_ON", n)) SouthButtonLit(c, n);
  else if (name == "SOUTHLEVER") SouthLeverFace(c, false);
  else if (name == "SOUTHLEVER_ON") SouthLeverFace(c, true);
  // The ones digit shows while the pump runs after a pull, and the amount
  // made stays with the machine solved: the lever stands down with both.
  else if (name == "SOUTHLEVER_NUMZ") {
    SouthLeverArm(c, true);
    Digit(c, OnesCell(), "0", pal::kGreen);
  }
  else if (name == "SOUTHLEVER_NUM2_Z") Digit(c, TensCell(), "0", pal::kGreen);
  else if (NumberAfter(name, "SOUTHLEVER_NUM2_", n)) Digit(c, TensCell(), std::to_string(n), pal::kGreen);
  else if (name == "SOUTHLEVER_NUM_BASIC") {
    Digit(c, TensCell(), "-", pal::kGreen.Dark(0.6));
    Digit(c, OnesCell(), "-", pal::kGreen.Dark(0.6));
  } else if (name == "SOUTHLEVER_NUM_CORRECT") {
    SouthLeverArm(c, true);
    Digit(c, TensCell(), "4", Hex(0x7dff9a));
    Digit(c, OnesCell(), "5", Hex(0x7dff9a));
    c.Glow(360, 1280 - 1010, 200, pal::kGreen.Alpha(0.35));
  } else if (NumberAfter(name, "SOUTHLEVER_NUM", n)) {
    SouthLeverArm(c, true);
    Digit(c, OnesCell(), std::to_string(n), pal::kGreen);
  }
  else if (name == "SOUTHBOTTOM") SouthBottomCentre(c);
  else if (name == "SOUTHBOTTOM_L") SouthBottomLeft(c);
  else if (name == "SOUTHBOTTOM_R") SouthBottomRight(c);
  else if (name == "SOUTHSOCKET") SocketRise(c, Shape::Circle, 0);
  else if (name == "SOUTHSOCKET_UP") SocketRise(c, Shape::Circle, 1);
  else if (name == "EASTSOCKET") SocketRise(c, Shape::Triangle, 0);
  else if (name == "EASTSOCKET_UP") SocketRise(c, Shape::Triangle, 1);
  else if (name == "EASTMACHINE") EastMachine(c, false, false);
  else if (name == "EASTMACHINE_TRI") EastMachine(c, true, false);
  else if (name == "EASTMACHINE_LIGHT") EastMachine(c, false, true);
  else if (name == "EASTMACHINE_NEW") EastCardNew(c);
  else if (name == "EASTMACHINE_TRI_FREE") {
    double x, y;
    EastRingCentre(x, y);
    PieceInSocket(c, Shape::Triangle, x, y, 64, true);
  }
  else if (name == "EASTBUTTON") EastPanel(c, false);
  else if (name == "EASTBUTTON_LEVERON") EastPanel(c, true);
  else if (name == "EASTBUTTON_NEXT") EastPanelNextRound(c);
  else if (name == "EASTBUTTON_TRI") {
    Box s = Region("eastSocketPos");
    PieceInSocket(c, Shape::Triangle, s.cx(), s.cy(), 80, false);
  } else if (name == "EASTBUTTON_TRI_FREE") {
    Box s = Region("eastSocketPos");
    PieceInSocket(c, Shape::Triangle, s.cx(), s.cy(), 80, true);
  } else if (NumberAfter(name, "EASTBUTTON_ROUND", n)) EastRounds(c, n);
  else if (NumberAfter(name, "EASTBUTTON_ON", n)) EastButtonShape(c, n, true);
  else if (name == "EASTBUTTON_SUCCESS" || name == "EASTBUTTON_FAIL") {
    bool ok = name == "EASTBUTTON_SUCCESS";
    Box s = Region("eastSocketPos");
    c.Circle(360, s.cy(), 200, ok ? pal::kGreen.Alpha(0.85) : pal::kRed.Alpha(0.85), pal::kWhite, 8);
    c.Label(ok ? "✔" : "✘", {160, s.cy() - 150, 400, 300}, 220, pal::kWhite, Align::Center, true);
  } else if (name == "WESTMACHINE") WestMachine(c);
  else if (name == "WESTMACHINE_SUCCESS") {
    Box face = Region("matrixPos");
    c.Rounded(face, 16, pal::kGreen.Alpha(0.55), pal::kWhite, 8);
    c.Label("✔", face, 260, pal::kWhite, Align::Center, true);
  } else if (name == "MATRIX") MatrixFace(c);
  else if (name == "METER") {
    c.Fill(c.All(), Hex(0x2a3138));
    c.MarkBackdrop();
    Meter(c, {60, 220, 600, 420}, kFar, false, 0);
  } else if (NumberAfter(name, "METER", n)) {
    c.Fill(c.All(), Hex(0x2a3138));
    c.MarkBackdrop();
    Meter(c, {60, 220, 600, 420}, n - 1, false, 0);
  } else {
    // Pieces and meter readings on the grid: PREFIX_SQU<row><col>, PREFIX_METER<k><reading+1>.
    bool west = name.rfind("WESTMACHINE_", 0) == 0, matrix = name.rfind("MATRIX_", 0) == 0;
    if (!west && !matrix) return false;
    std::string rest = name.substr(west ? 12 : 7);
    if (rest.size() == 5 && (rest.rfind("SQU", 0) == 0 || rest.rfind("TRI", 0) == 0 || rest.rfind("CIR", 0) == 0)) {
      int row = rest[3] - '0', col = rest[4] - '0';
      if (row < 1 || row > 5 || col < 1 || col > 5) return false;
      Shape s = rest[0] == 'S' ? Shape::Square : rest[0] == 'T' ? Shape::Triangle : Shape::Circle;
      Box cell = west ? MiniCell(row, col) : MatrixCell(row, col);
      Piece(c, s, cell.cx(), cell.cy(), std::min(cell.w, cell.h) * 0.7);
    } else if (rest.size() == 7 && rest.rfind("METER", 0) == 0) {
      int k = rest[5] - '0', v = rest[6] - '0';
      if (k < 1 || k > 3 || v < 1 || v > 7) return false;
      if (west) Meter(c, MiniMeter(k), v - 1, true, k);
      else MatrixMeterReading(c, k, v - 1);
    } else return false;
  }
  return true;
}

}  // namespace art
